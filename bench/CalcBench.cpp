// How long one calculation of the busiest pages takes on a full client file.
#include "answers/Answers.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "text/Clock.h"
#include "text/Locale.h"

#include <benchmark/benchmark.h>

namespace {

using namespace arbor7;

std::unique_ptr<TAnswer> FullClient()
{
    auto a = std::make_unique<TAnswer>();
    a->Put(2, 0, "John Q. Public");
    a->Put(2, 3, "X");
    a->Put(2, 25, "Mary R. Public");
    a->Put(2, 29, "X");
    a->Put(2, 17, "6/1/1990");
    a->Put(2, 50, "City of Columbus");
    a->Put(2, 5, "Columbus");
    a->Put(2, 6, "Franklin");
    for (int r = 0; r < 7; ++r) {
        a->Put(3, 15 * r, QStringLiteral("Child Number %1 Public").arg(r + 1));
        a->Put(3, 15 * r + 11, QStringLiteral("%1/15/%2").arg(r + 1).arg(1985 + 3 * r));
        a->Put(3, 105 + 2 * r + (r % 2), "X");
        if (r == 6)
            a->Put(3, 15 * r + 9, "X");
    }
    for (int k = 0; k < 5; ++k) {
        a->Put(5, 9 * k, QStringLiteral("Parcel %1").arg(k));
        a->Put(5, 9 * k + 1, QStringLiteral("%1 Main Street").arg(100 + k));
        a->Put(5, 9 * k + 8, "Situated in the City of Columbus, being Lot 12 of the Subdivision");
        a->Put(5, 9 * k + 5, "250,000.00");
    }
    TAnswerList& will = a->AnswerList(15);
    will.Put(82, "X");
    will.Put(85, "X");
    will.Put(86, "X");
    will.Put(87, "X");
    will.Put(73, "\\b Guardian One\\b0 ");
    for (int page : { 22, 42 })
        for (int c = 0; c <= 4; ++c) {
            TAnswerList& deed = a->AnswerList(page, c);
            deed.Put(7, "$125,000.50");
            deed.Put(69, "X");
            for (int g = 0; g < 4; ++g)
                deed.Put(70 + 3 * g, QStringLiteral("Grantor %1").arg(g));
        }
    return a;
}

void RunPage(benchmark::State& state, CalcRoutine calc, int cont)
{
    SetAppLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FixedClock clock(QDate(2026, 12, 12));
    SetClock(&clock);
    auto a = FullClient();
    for (auto _ : state) {
        calc(*a, cont);
        benchmark::DoNotOptimize(a->Get(15, 7));
    }
    SetClock(nullptr);
}

void BM_Calc3(benchmark::State& s)
{
    RunPage(s, Calc3, 0);
}
void BM_Calc5(benchmark::State& s)
{
    RunPage(s, Calc5, 0);
}
void BM_Calc8(benchmark::State& s)
{
    RunPage(s, Calc8, 0);
}
void BM_Calc15(benchmark::State& s)
{
    RunPage(s, Calc15, 0);
}
void BM_calc22(benchmark::State& s)
{
    RunPage(s, calc22, 3);
}
void BM_Calc39(benchmark::State& s)
{
    RunPage(s, Calc39, 0);
}
void BM_Calc42(benchmark::State& s)
{
    RunPage(s, Calc42, 4);
}

BENCHMARK(BM_Calc3);
BENCHMARK(BM_Calc5);
BENCHMARK(BM_Calc8);
BENCHMARK(BM_Calc15);
BENCHMARK(BM_calc22);
BENCHMARK(BM_Calc39);
BENCHMARK(BM_Calc42);

} // namespace
