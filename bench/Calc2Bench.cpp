// Time of the document calculations on a full client file.
#include "answers/Answers.h"
#include "calc/CalcTable.h"
#include "calc/PowerArticles.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace arbor7;

namespace {

std::unique_ptr<TAnswer> fullFile()
{
    auto a = std::make_unique<TAnswer>();
    a->Put(2, 0, "John Q. Major");
    a->Put(2, 3, "X");
    a->Put(2, 2, "12 Elm Street");
    a->Put(2, 5, "Dayton");
    a->Put(2, 6, "Montgomery");
    a->Put(2, 7, "Ohio");
    a->Put(2, 15, "3/4/1950");
    a->Put(2, 25, "Mary R. Major");
    a->Put(2, 29, "X");
    a->Put(2, 30, "Dayton");
    for (int r = 0; r < 7; ++r) {
        a->Put(3, 15 * r, QStringLiteral("Child Number %1 Major").arg(r));
        a->Put(3, 15 * r + 2, "1 Oak Street");
        a->Put(3, 15 * r + 4, "Kent");
        a->Put(3, 15 * r + 11, QStringLiteral("%1/1/%2").arg(r + 1).arg(1975 + 3 * r));
        a->Put(3, 105 + 2 * r, "X");
    }
    for (int box = 100; box <= 129; ++box)
        a->Put(29, box, "X");
    for (int box : { 200, 202, 206, 211, 212, 213, 218, 220 })
        a->Put(29, box, "X");
    for (int page : { 33, 36 }) {
        for (int k = 0; k < 21; ++k) {
            const int b = 75 + 9 * k;
            a->Put(page, b, QStringLiteral("collection of item %1").arg(k));
            a->Put(page, b + 1, "Child Number 1 Major");
            a->Put(page, b + 2, "son");
            a->Put(page, b + 4, "absolutely and in fee simple");
            a->Put(page, b + 8, "Child Number 2 Major");
        }
        for (int box : { 383, 61, 392, 265, 266, 63, 64 })
            a->Put(page, box, "X");
    }
    for (int page : { 20, 21, 24, 25, 26, 27, 41, 43 })
        for (int g = 0; g < 10; ++g)
            a->Put(page,
                (page == 21 || page == 24 || page == 25 ? 200
                        : page == 41                    ? 70
                                                        : 100)
                    + 3 * g,
                QStringLiteral("Party %1").arg(g));
    a->Put(21, 69, "X");
    return a;
}

void BM_DocumentCalc(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    auto a = fullFile();
    const CalcRoutine calc = FindCalcRoutine(page);
    for (auto _ : state) {
        calc(*a, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DocumentCalc)
    ->ArgName("page")
    ->Arg(12)
    ->Arg(20)
    ->Arg(21)
    ->Arg(23)
    ->Arg(24)
    ->Arg(25)
    ->Arg(26)
    ->Arg(27)
    ->Arg(28)
    ->Arg(29)
    ->Arg(30)
    ->Arg(31)
    ->Arg(32)
    ->Arg(33)
    ->Arg(34)
    ->Arg(35)
    ->Arg(36)
    ->Arg(37)
    ->Arg(41)
    ->Arg(43)
    ->Arg(44)
    ->Arg(72)
    ->Unit(benchmark::kMicrosecond);

} // namespace
