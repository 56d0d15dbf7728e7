// A 24-hour time warp: CalculatedProgressionPerTick with 86,400 ticks, against a floor loop that
// does the same additions on plain doubles, timed in the same run. Reports ns per tick, the
// ratio to the floor (target <= 2) and the allocations made inside the batch (target 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "TickFarm.h"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Pairs with the malloc above; GCC cannot see that and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kTicks = 86400;

struct Floor {
    double honey = 0, bees = 0, beesAll = 0, honeyAll = 0, earned = 0, lastMax = 0, earnedAll = 0;
    double money = 0, perProduct = 0, allTime = 0, offline = 0;
};

// The tick's additions with nothing around them: no records, no lookup, no event.
__attribute__((noinline)) void FloorLoop(Floor& f, int n, double honey, double beesPerTick, double cap, double money) {
    for (int i = 0; i < n; ++i) {
        f.honey += honey;
        const double step = f.bees < cap ? beesPerTick : 0.0;
        f.bees += step;
        f.beesAll += step;
        f.honeyAll += honey;
        f.earned += honey;
        f.earnedAll += honey;
        if (f.earned > f.lastMax) f.lastMax = f.earned;
        f.money += money;
        f.perProduct += money;
        f.allTime += money;
        f.offline += money;
    }
}

void CalculatedProgressionPerTick(benchmark::State& state) {
    TickFarm farm;
    GameData& g = farm.g;
    GameManager& gm = farm.gm;

    Floor floor;
    double tickNs = 0, floorNs = 0;
    long allocations = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const long before = gAllocations.load();
        const auto t0 = Clock::now();
        gm.CalculatedProgressionPerTick(kTicks);
        const auto t1 = Clock::now();
        allocations += gAllocations.load() - before;
        FloorLoop(floor, kTicks, g.HoneyRatePerTick, g.produceBeesPerTick, g.MaxProduceBees, g.MoneyRatePerTick);
        const auto t2 = Clock::now();
        tickNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        floorNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(floor);
    }
    const double batches = static_cast<double>(state.iterations());
    state.counters["ns_per_tick"] = tickNs / batches / kTicks;
    state.counters["floor_ns_per_tick"] = floorNs / batches / kTicks;
    state.counters["ratio"] = tickNs / floorNs;
    state.counters["allocs_in_batch"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("the tick batch allocated");
}

BENCHMARK(CalculatedProgressionPerTick)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
