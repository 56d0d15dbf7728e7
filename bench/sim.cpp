// The balancing simulator's speed: simulated game seconds per wall second for a 30-day casual run
// (its time away replayed by the game in batches on return) and for a one-hour active run, each
// against the tick's own cost per game second measured in the same run (the batch bench_tick
// times: CalculatedProgressionPerTick over a day of ticks, one tick a game second), as game
// seconds per wall second and as microseconds per game second, whose ratio to the floor says how
// many times the bare tick the simulator costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "TickFarm.h"
#include "engine/Log.h"
#include "sim/Simulator.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTicks = 86400;

// Wall seconds per game second of the tick alone, set up as bench_tick sets it up.
double TickSecondsPerGameSecond() {
    TickFarm farm;
    GameData& g = farm.g;
    GameManager& gm = farm.gm;
    double best = 0;
    // The fastest of a few batches: the floor, not the noise.
    for (int round = 0; round < 5; ++round) {
        const auto t0 = Clock::now();
        gm.CalculatedProgressionPerTick(kTicks);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        benchmark::DoNotOptimize(g);
        if (round == 0 || s < best) best = s;
    }
    return best / kTicks;
}

void Simulate(benchmark::State& state, const char* strategy, double hours) {
    engine::Log::SetConsole(false);
    sim::SimOptions options;
    options.contentDir = BEEFARM_CONTENT_DIR;
    options.strategy = strategy;
    options.hours = hours;
    double simWall = 0, tickWall = 0;
    for (auto _ : state) {
        sim::Report report;
        std::string error;
        const auto t0 = Clock::now();
        if (!sim::RunSimulation(options, report, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        simWall += std::chrono::duration<double>(Clock::now() - t0).count();
        benchmark::DoNotOptimize(report);
        tickWall += TickSecondsPerGameSecond() * hours * 3600;
    }
    const double gameSeconds = hours * 3600 * static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = gameSeconds / simWall;
    state.counters["tick_game_s_per_wall_s"] = gameSeconds / tickWall;
    // The cost of a game second beside the tick's: their ratio is how many ticks' worth it is.
    state.counters["us_per_game_s"] = simWall / gameSeconds * 1e6;
    state.counters["floor_us_per_game_s"] = tickWall / gameSeconds * 1e6;
    state.counters["ratio"] = simWall / tickWall;
}

void CasualMonth(benchmark::State& state) { Simulate(state, "casual", 30 * 24); }
void ActiveHour(benchmark::State& state) { Simulate(state, "active", 1); }

BENCHMARK(CasualMonth)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(ActiveHour)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
