// Merging a large template: about 100 KB of RTF with 1,000 placeholders per block, 100 of them
// check boxes, some answers holding further placeholders; the block repeated to show the growth.
#include "answers/Answers.h"
#include "assembly/Document.h"
#include "assembly/Merge.h"
#include "errors/ErrorMessages.h"
#include "text/Locale.h"

#include <benchmark/benchmark.h>

namespace {

using namespace arbor7;

constexpr int kPage = 30;

class SilentReporter : public IErrorReporter {
public:
    void Show(int, const QString&) override { }
};

void FillAnswers(TAnswer& answers)
{
    TAnswerList& list = answers.AnswerList(kPage);
    for (int slot = 0; slot < 1000; ++slot)
        list.Put(slot, QStringLiteral("answer %1 with some ordinary wording").arg(slot));
    // Check boxes.
    for (int slot = 900; slot < 1000; ++slot)
        list.Put(slot, slot % 2 ? QStringLiteral("X") : QString());
    // Amounts and dates.
    for (int slot = 800; slot < 850; ++slot)
        list.Put(slot, QStringLiteral("$%1,234.5").arg(slot));
    for (int slot = 850; slot < 900; ++slot)
        list.Put(slot, QStringLiteral("1/%1/2018").arg(slot % 28 + 1));
    // Fragments naming further slots, as the calculations write them.
    for (int slot = 0; slot < 100; ++slot)
        list.Put(slot,
            QStringLiteral("\\b Article %1\\b0 : /*%2/ and /*%3/.\\par ").arg(slot).arg(slot + 200).arg(slot + 300));
    list.GetObject(250).OvRide = true;
}

QString Block()
{
    // 1,000 placeholders, each in about 100 characters of RTF.
    QString text;
    for (int k = 0; k < 1000; ++k) {
        text += QStringLiteral(
            "\\pard\\f0\\fs22 The quick brown fox jumps over the lazy dog, clause %1 of this instrument: ")
                    .arg(k);
        if (k % 10 == 0)
            text += QStringLiteral("/&%1/").arg(900 + k / 10);
        else if (k % 10 == 1)
            text += QStringLiteral("/%%1/").arg(800 + k % 50);
        else if (k % 10 == 2)
            text += QStringLiteral("/^%1/").arg(850 + k % 50);
        else
            text += QStringLiteral("/*%1/").arg(k % 400);
        text += QStringLiteral("\\par\r\n");
    }
    return text;
}

QString Template(int blocks)
{
    QString text = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fnil\\fcharset2 "
                                  "Wingdings;}}\r\n{\\colortbl ;\\red0\\green0\\blue255;}\r\n");
    const QString block = Block();
    for (int b = 0; b < blocks; ++b)
        text += block;
    return text + QStringLiteral("}\r\n");
}

void BM_TransferAnswers(benchmark::State& state)
{
    SetAppLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    SilentReporter silent;
    ScopedErrorReporter scope(&silent);
    TAnswer answers;
    FillAnswers(answers);
    const QString doc = Template(int(state.range(0)));
    qsizetype merged = 0;
    for (auto _ : state) {
        MergeState().DocumentText = doc;
        if (!TransferAnswers(answers, kPage, 0))
            state.SkipWithError("merge failed");
        merged = MergeState().DocumentText.size();
    }
    state.counters["template_KB"] = double(doc.size()) / 1024.0;
    state.counters["merged_KB"] = double(merged) / 1024.0;
    state.SetBytesProcessed(state.iterations() * doc.size());
}
BENCHMARK(BM_TransferAnswers)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_MergeAndEncode(benchmark::State& state)
{
    SetAppLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    SilentReporter silent;
    ScopedErrorReporter scope(&silent);
    TAnswer answers;
    FillAnswers(answers);
    const QStringList lines = SplitLines(Template(int(state.range(0))));
    for (auto _ : state) {
        QStringList work = lines;
        MergeTemplate(answers, work, kPage, 0);
        benchmark::DoNotOptimize(ToRtfAscii(JoinLinesCrLf(work)));
    }
}
BENCHMARK(BM_MergeAndEncode)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace
