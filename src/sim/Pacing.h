// Pacing goals: what the shipped content promises a player, checked on simulated runs. An
// active player (always in the game) and a casual one (a few short sessions a day) are played
// on a content folder and each goal is judged from their reports.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/Content.h"
#include "sim/Report.h"
#include "sim/Simulator.h"

namespace sim {

struct PacingGoals {
    double firstPurchaseBy = 60;        // seconds
    double secondProductFrom = 10 * 60;  // the second honey product, no sooner ...
    double secondProductBy = 20 * 60;    // ... and no later
    double firstPrestigeFrom = 3600;
    double firstPrestigeBy = 3 * 3600;
    // A product's run (from taking the one before into production to reaching it) at most this
    // many times the run of the product before, each the first time it is reached.
    double productRunGrowth = 2;
    double activeHours = 12;           // how long the active player is watched for dead ends
    double lastPrestigeBy = 12 * 3600;  // the active player at the top of the prestige ladder
    double casualHours = 30 * 24;      // everything in the catalogue bought by then
    double boosterDiamondsBy = 24 * 3600;  // diamonds enough for the cheapest booster come in
    // The casual month, in days of 24 hours from its first visit:
    double casualFirstPrestigeBy = 3 * 86400;
    double casualLastPrestigeFrom = 24 * 86400;  // the top of the ladder no earlier than day 25
    double awayLostFrom = 7 * 86400;             // from then on, of the time away ...
    double awayLostShare = 0.5;                  // ... at most this share lost past the silos
    int diamondSpendingDays = 2;                 // a diamond purchase in every stretch of this many days
    // Unspent diamonds (in hand and in the piggy bank) at most this many times the dearest
    // diamond purchase on offer.
    double unspentDiamondsTimes = 3;
};

struct GoalResult {
    std::string goal;
    bool met = false;
    std::string detail;
};

// The goals judged on an active run and on a casual run of the same content.
std::vector<GoalResult> CheckActive(const Report& active, const game::Content& content, const PacingGoals& goals = {});
std::vector<GoalResult> CheckCasual(const Report& casual, const game::Content& content, const PacingGoals& goals = {});

// How a goal run is played: `strategy` ("active" or "casual") for its hours of the goals, the
// casual month sampled every ten minutes.
SimOptions PacingRun(const std::filesystem::path& contentDir, const std::string& strategy, const PacingGoals& goals = {});

// A product's run, each product the first time it was reached: (product id, seconds).
std::vector<std::pair<int, double>> FirstProductRuns(const Report& report);

// Plays both runs on `contentDir` and judges every goal. False with a message when the content
// does not load.
bool CheckPacing(const std::filesystem::path& contentDir, std::vector<GoalResult>& results, std::string& error,
                 const PacingGoals& goals = {}, const std::function<void(double)>& progress = {},
                 Report* active = nullptr, Report* casual = nullptr);

void PrintGoals(const std::vector<GoalResult>& results, std::ostream& out);

}  // namespace sim
