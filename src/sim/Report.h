// Report: what one simulated run found, as JSON for tools and as a table for people.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace sim {

struct Sample {
    double t = 0;  // seconds since the run began
    double money = 0;
    double bees = 0;
    double beeCap = 0;
    double moneyPerSecond = 0;
    double beesPerSecond = 0;
    double honeyPerMinute = 0;
    int product = 0;
    int prestige = 0;
    bool online = true;
    double diamonds = 0;
    double piggyBank = 0;  // diamonds in the piggy bank, the player's once it is opened
    // The dearest diamond purchase the game offers now (0 when none): what unspent diamonds
    // are measured against.
    double dearestDiamondOffer = 0;
};

struct Purchase {
    double t = 0;
    std::string kind;  // generator, pump, stock, product, prestige, warp, convoy, reducer, silo
    std::string name;
    int level = 0;  // the generator level, pump id, stock level, product or prestige id reached
    int slot = 0;
    double price = 0;
    double moneyAfter = 0;
    bool diamonds = false;    // paid in diamonds
    bool addsIncome = false;  // more money, bees, bee room or taps, or a step up the ladder
};

// One stretch away from the game, and how much of it the silos kept.
struct Absence {
    double start = 0;
    double seconds = 0;
    double kept = 0;
};

// First moments of one catalogue entry; -1 when it never happened.
struct Milestone {
    std::string kind;
    std::string name;
    double firstAffordable = -1;
    double firstBought = -1;
};

struct DeadEnd {
    double start = 0;
    double end = 0;
    double playSeconds = 0;  // of it spent in the game (the rest was away)
    std::string reason;
};

struct Totals {
    double moneyNow = 0;
    double moneyMadeAllTime = 0;
    double beesNow = 0;
    double beesMadeAllTime = 0;
    double moneyPerSecond = 0;
    int product = 0;
    std::string productName;
    int prestige = 0;
    int purchases = 0;
    int productChanges = 0;
    int prestigeUpgrades = 0;
    int taps = 0;
    double secondsPlayed = 0;
    double secondsAway = 0;
    double secondsAwayPastSilos = 0;  // away time the silos did not keep
    int buttonPurchases = 0;
    int operationPurchases = 0;
};

struct Report {
    std::string strategy;
    unsigned seed = 0;
    double hours = 0;
    std::string content;
    double frameSeconds = 1;
    double wallSeconds = 0;  // not part of the comparable content
    std::vector<Milestone> milestones;
    std::vector<Purchase> purchases;
    std::vector<Sample> samples;
    std::vector<DeadEnd> deadEnds;
    std::vector<Absence> absences;
    std::vector<std::pair<std::string, std::string>> howBought;  // kind, "button"/"operation"
    Totals totals;
};

// The report as JSON text. With `timing` false the wall-clock figures are left out, so two runs
// of the same seed give the same text.
std::string ReportJson(const Report& report, bool timing = true);
void PrintTable(const Report& report, std::ostream& out);
// "1 h 02 min 05 s"-style time of a run.
std::string Clock(double seconds);

}  // namespace sim
