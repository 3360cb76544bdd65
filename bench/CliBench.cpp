// A client's whole set of documents from the command line, as an office script runs it.
#include "cli/Commands.h"
#include "BuildPaths.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kSample = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Whitfield, Robert and Margaret.qv7");
const QString kTemplates = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates");

// The progress lines would drown the figures.
class QuietStandardError {
public:
    QuietStandardError()
        : saved_(dup(2))
    {
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~QuietStandardError()
    {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }

private:
    int saved_;
};

void ensureApp()
{
    static int argc = 1;
    static char name[] = "arbor7_bench";
    static char* argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

int assembleAll(bool pdf)
{
    QTemporaryDir out;
    QStringList args
        = { kSample, "--all", "--out-dir", out.path(), "--templates", kTemplates, "--today", "2026-12-13" };
    if (pdf)
        args << "--pdf";
    QuietStandardError quiet;
    return arbor7::cli::RunAssemble(args);
}

// Reading the answer file, every page's calculation and merge, and the files written.
void BM_AssembleAllRtf(benchmark::State& state)
{
    ensureApp();
    for (auto _ : state)
        if (assembleAll(false) != 0)
            state.SkipWithError("assemble --all failed");
}
BENCHMARK(BM_AssembleAllRtf)->Unit(benchmark::kMillisecond);

// The same with the whole batch converted by one LibreOffice process.
void BM_AssembleAllPdf(benchmark::State& state)
{
    ensureApp();
    for (auto _ : state)
        if (assembleAll(true) != 0)
            state.SkipWithError("assemble --all --pdf failed");
}
BENCHMARK(BM_AssembleAllPdf)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace
