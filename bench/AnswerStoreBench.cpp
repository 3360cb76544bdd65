#include "answers/AnswerFile.h"

#include <benchmark/benchmark.h>

using namespace arbor7;

namespace {
// Every slot of every list holds a short text, every tenth is overridden.
std::unique_ptr<TAnswer> filledStore()
{
    auto a = std::make_unique<TAnswer>();
    a->ForEachList([](int page, int cont, TAnswerList& list) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            list.Put(slot, QStringLiteral("Answer %1.%2.%3").arg(page).arg(cont).arg(slot));
            list.GetObject(slot).OvRide = slot % 10 == 0;
        }
    });
    return a;
}
} // namespace

static void BM_CreateStore(benchmark::State& state)
{
    for (auto _ : state) {
        TAnswer a;
        benchmark::DoNotOptimize(a.PAnsw.get());
    }
}
BENCHMARK(BM_CreateStore)->Unit(benchmark::kMillisecond);

static void BM_WriteFullAnswerFile(benchmark::State& state)
{
    auto a = filledStore();
    for (auto _ : state) {
        QByteArray bytes = WriteAnswerFile(*a, "client.qv7", 5);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_WriteFullAnswerFile)->Unit(benchmark::kMillisecond);

// The read alone; creating the fresh store it reads into is BM_CreateStore.
static void BM_ReadFullAnswerFile(benchmark::State& state)
{
    auto a = filledStore();
    const QByteArray bytes = WriteAnswerFile(*a, "client.qv7", 5);
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<TAnswer>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReadAnswerFile(*b, bytes).ok());
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadFullAnswerFile)->Unit(benchmark::kMillisecond);

static void BM_ReadFreshAnswerFile(benchmark::State& state)
{
    TAnswer a;
    const QByteArray bytes = WriteAnswerFile(a, "client.qv7", 5);
    auto b = std::make_unique<TAnswer>();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAnswerFile(*b, bytes).ok());
}
BENCHMARK(BM_ReadFreshAnswerFile)->Unit(benchmark::kMillisecond);
