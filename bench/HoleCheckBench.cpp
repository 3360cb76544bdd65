// What the hole check adds to a client's batch: the same documents merged with and without it.
#include "answers/AnswerFile.h"
#include "assembly/Document.h"
#include "assembly/Holes.h"
#include "assembly/Merge.h"
#include "cli/DocumentChecks.h"
#include "BuildPaths.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

const QString kTemplates = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates");

struct Batch {
    arbor7::TAnswer answers;
    std::vector<arbor7::cli::PlannedDocument> documents;
};

Batch& batch(const char* file)
{
    static std::map<std::string, std::unique_ptr<Batch>> loaded;
    auto& b = loaded[file];
    if (!b) {
        b = std::make_unique<Batch>();
        arbor7::LoadAnswerFile(b->answers, QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/") + QString::fromUtf8(file));
        for (const auto& d : arbor7::cli::PlanDocuments(b->answers).calledFor)
            if (QFileInfo::exists(QDir(kTemplates).filePath(arbor7::TemplateFileName(d.doc.page))))
                b->documents.push_back(d);
    }
    return *b;
}

// The batch's work per document: the calculation and the merge, and with check the holes too.
void runBatch(benchmark::State& state, const char* file, bool check)
{
    Batch& b = batch(file);
    size_t holes = 0;
    for (auto _ : state) {
        for (const auto& d : b.documents) {
            b.answers.CalculatePage(d.doc.page, d.parcel);
            arbor7::AssembleRequest request;
            request.page = d.doc.page;
            request.cont = d.parcel;
            request.templateDir = kTemplates;
            request.quickPrint = true;
            const arbor7::AssembleResult r = arbor7::AssembleDocument(b.answers, request);
            if (check)
                holes += arbor7::cli::CheckDocument(b.answers, d.doc.page, d.parcel, r.rtf,
                    QDir(kTemplates).filePath(arbor7::TemplateFileName(d.doc.page)))
                             .size();
            benchmark::DoNotOptimize(r.rtf.data());
        }
    }
    state.counters["documents"] = static_cast<double>(b.documents.size());
    benchmark::DoNotOptimize(holes);
}

void BM_SampleBatchMergeOnly(benchmark::State& state) { runBatch(state, "Whitfield, Robert and Margaret.qv7", false); }
void BM_SampleBatchWithHoleCheck(benchmark::State& state) { runBatch(state, "Whitfield, Robert and Margaret.qv7", true); }
void BM_SecondSampleBatchMergeOnly(benchmark::State& state) { runBatch(state, "Lindqvist, Marta.qv7", false); }
void BM_SecondSampleBatchWithHoleCheck(benchmark::State& state) { runBatch(state, "Lindqvist, Marta.qv7", true); }
// Deciding which documents the answers call for runs each page's calculation once more.
void BM_PlanDocuments(benchmark::State& state)
{
    Batch& b = batch("Whitfield, Robert and Margaret.qv7");
    for (auto _ : state)
        benchmark::DoNotOptimize(arbor7::cli::PlanDocuments(b.answers).calledFor.size());
}

} // namespace

BENCHMARK(BM_SampleBatchMergeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleBatchWithHoleCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondSampleBatchMergeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondSampleBatchWithHoleCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanDocuments)->Unit(benchmark::kMillisecond);

namespace {
// The two halves of the check on the largest document of the sample: reading it, and the patterns.
QByteArray largestDocument()
{
    Batch& b = batch("Whitfield, Robert and Margaret.qv7");
    QByteArray largest;
    for (const auto& d : b.documents) {
        b.answers.CalculatePage(d.doc.page, d.parcel);
        arbor7::AssembleRequest request;
        request.page = d.doc.page;
        request.cont = d.parcel;
        request.templateDir = kTemplates;
        request.quickPrint = true;
        const QByteArray rtf = arbor7::AssembleDocument(b.answers, request).rtf;
        if (rtf.size() > largest.size())
            largest = rtf;
    }
    return largest;
}

void BM_PlainTextOfLargestDocument(benchmark::State& state)
{
    const QByteArray rtf = largestDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(arbor7::RtfPlainText(QByteArrayView(rtf)).size());
    state.counters["bytes"] = static_cast<double>(rtf.size());
}

void BM_TextHolesOfLargestDocument(benchmark::State& state)
{
    const QString text = arbor7::RtfPlainText(QByteArrayView(largestDocument()));
    for (auto _ : state)
        benchmark::DoNotOptimize(arbor7::FindTextHoles(text).size());
}
} // namespace

BENCHMARK(BM_PlainTextOfLargestDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextHolesOfLargestDocument)->Unit(benchmark::kMicrosecond);
