// Simulator: plays the real game for a number of simulated hours with one strategy, without a
// window, and reports what happened. The game runs on the driver's fixed clock in frames of one
// second (the tick is a one-second countdown that fires at most once a frame, so a longer frame
// would drop ticks); an eager tapper's seconds are cut where the production button lights up,
// to a 64th of a second. Time away is skipped on the clock and replayed by the game itself when
// it regains focus, capped by its silos.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sim/Report.h"

namespace game {
class Game;
}

namespace sim {

class ScriptWriter;

struct SimOptions {
    std::filesystem::path contentDir;
    std::string strategy = "active";
    // The casual player's visits, hours of its day (empty: 8, 13 and 20).
    std::vector<double> visitHours;
    double hours = 4;
    uint32_t seed = 1;
    // 2026-01-01 00:00 UTC: runs do not depend on when they are made.
    int64_t startTicks = 639'028'224'000'000'000;
    double sampleEvery = 60;  // seconds of simulated time between samples
    // Called now and then with the share of the run done (0..1).
    std::function<void(double)> progress;
    // Writes what the player did as a driver script (none when null): played by the headless
    // driver on a new data folder with the same content, seed and start, it is the same game.
    ScriptWriter* script = nullptr;
    // Called at the end of a run that did not fail, with the game as it ended.
    std::function<void(game::Game&)> finished;
};

// False with a message when the content does not load or the strategy is unknown.
bool RunSimulation(const SimOptions& options, Report& report, std::string& error);

}  // namespace sim
