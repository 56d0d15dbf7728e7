// The simulator and the headless driver play one game: the script the simulator writes of its
// player, run through the driver on a new data folder with the same content, seed and start,
// presses what the simulator pressed and ends in the records the simulator ended with, field by
// field. Nothing here depends on the content's numbers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "game/StateAccess.h"
#include "sim/ScriptWriter.h"
#include "sim/Simulator.h"

namespace fs = std::filesystem;

namespace {

struct Played {
    std::string script;
    std::string state;  // the simulator's records at the end, as the driver's `state` prints them
    int unrepeatable = 0;
    sim::Report report;
};

Played Simulate(const std::string& strategy, double hours, uint32_t seed) {
    Played played;
    std::ostringstream script;
    sim::ScriptWriter writer(script);
    sim::SimOptions options;
    options.contentDir = BEEFARM_CONTENT_DIR;
    options.strategy = strategy;
    options.hours = hours;
    options.seed = seed;
    options.script = &writer;
    options.finished = [&played](game::Game& game) { played.state = game::StateJson(game.context()); };
    std::string error;
    EXPECT_TRUE(sim::RunSimulation(options, played.report, error)) << error;
    played.script = script.str();
    played.unrepeatable = writer.unrepeatable();
    return played;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every leaf where the two records differ, by its driver path.
void Differences(const nlohmann::json& sim, const nlohmann::json& driver, const std::string& path, std::vector<std::string>& out) {
    if (sim.is_structured() && sim.type() == driver.type() && sim.size() == driver.size()) {
        if (sim.is_object()) {
            for (auto it = sim.begin(); it != sim.end(); ++it) {
                if (!driver.contains(it.key())) {
                    out.push_back(path + it.key() + ": missing in the driver's state");
                    continue;
                }
                Differences(it.value(), driver[it.key()], path + it.key() + ".", out);
            }
        } else {
            for (size_t i = 0; i < sim.size(); ++i) Differences(sim[i], driver[i], path + std::to_string(i) + ".", out);
        }
        return;
    }
    if (sim != driver) out.push_back(path.substr(0, path.size() - 1) + ": simulator " + sim.dump() + ", driver " + driver.dump());
}

struct Case {
    const char* strategy;
    double hours;
};

}  // namespace

TEST(SimulatorAndDriver, PlayTheSameGame) {
    // The eager tapper's half hour of cut seconds and purchases, and the casual player's day of
    // short sessions with the time away replayed on return.
    const Case cases[] = {{"active", 0.5}, {"casual", 24}};
    const fs::path dir = fs::temp_directory_path() / ("beefarm-sim-agreement-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        const uint32_t seed = 5;
        const Played played = Simulate(c.strategy, c.hours, seed);
        ASSERT_EQ(played.unrepeatable, 0) << "the script cannot repeat the run:\n" << played.script;
        ASSERT_GT(played.report.totals.purchases, 0);

        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "script.txt", std::ios::binary) << played.script;
        const sim::SimOptions defaults;
        const std::string command = std::string(BEEFARM_BINARY) + " --headless --content " + BEEFARM_CONTENT_DIR + " --seed " +
                                    std::to_string(seed) + " --now " + std::to_string(defaults.startTicks) + " --data-dir " +
                                    (dir / "data").string() + " --script " + (dir / "script.txt").string() + " > " +
                                    (dir / "out.txt").string() + " 2> " + (dir / "err.txt").string();
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(dir / "err.txt");
        const std::vector<std::string> out = Lines(ReadAll(dir / "out.txt"));
        ASSERT_FALSE(out.empty());

        // Each tap reached the button the simulator pressed: the driver prints the name of what
        // got the click, the last name of the tap's path.
        std::vector<std::string> taps;
        for (const std::string& line : Lines(played.script)) {
            if (line.rfind("tap ", 0) != 0) continue;
            const std::string name = line.substr(4);
            taps.push_back(name.substr(name.find_last_of('/') + 1));
        }
        ASSERT_EQ(out.size(), taps.size() + 1);
        for (size_t i = 0; i < taps.size(); ++i) ASSERT_EQ(out[i], taps[i]) << "tap " << i + 1 << " of " << taps.size();

        std::vector<std::string> differences;
        Differences(nlohmann::json::parse(played.state), nlohmann::json::parse(out.back()), "", differences);
        EXPECT_TRUE(differences.empty()) << ::testing::PrintToString(differences);
    }
    fs::remove_all(dir);
}
