// The simulator plays the shipped game: each strategy finishes a short run the same way twice,
// the report names the first purchase as the game made it, a farm built to stall is reported
// as a dead end, and the command writes what it is asked for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "sim/Simulator.h"
#include "sim/Strategy.h"

namespace fs = std::filesystem;

namespace {

sim::Report Simulate(const std::string& strategy, double hours, const fs::path& content = BEEFARM_CONTENT_DIR) {
    sim::SimOptions options;
    options.contentDir = content;
    options.strategy = strategy;
    options.hours = hours;
    options.seed = 7;
    sim::Report report;
    std::string error;
    EXPECT_TRUE(sim::RunSimulation(options, report, error)) << error;
    return report;
}

// The shipped content with every price out of reach: the farm can only breed by tapping until
// the hives are full, and nothing can ever be bought.
fs::path StallingContent(const fs::path& where) {
    fs::remove_all(where);
    fs::copy(BEEFARM_CONTENT_DIR, where, fs::copy_options::recursive);
    nlohmann::json farm = nlohmann::json::parse(std::ifstream(where / "farm.json"));
    for (auto& g : farm["generators"]) g["BaseCost"] = 1e15;
    for (auto& s : farm["beeStocks"]) {
        if (s["level"].get<int>() > 0) s["price"] = 1e15;
    }
    for (auto& p : farm["honeyPumps"]) {
        if (p["id"].get<int>() > 0) p["price"] = 1e15;
    }
    for (auto& p : farm["honeyProducts"]) p["upgradePrice"] = 1e15;
    for (auto& l : farm["prestigeLevels"]) l["preisToUpgrade"] = 1e15;
    std::ofstream(where / "farm.json") << farm.dump();
    return where;
}

}  // namespace

TEST(Simulator, EveryStrategyFinishesAShortRunTheSameWayTwice) {
    for (const std::string& name : sim::StrategyNames()) {
        SCOPED_TRACE(name);
        // Long enough for the casual and idle players to leave and come back.
        const sim::Report first = Simulate(name, 0.25);
        const sim::Report second = Simulate(name, 0.25);
        EXPECT_EQ(first.strategy, name);
        EXPECT_DOUBLE_EQ(first.totals.secondsPlayed + first.totals.secondsAway, 900);
        EXPECT_GT(first.totals.moneyMadeAllTime, 0);
        // The idle player's one tap in its first minute buys nothing yet.
        if (name != "idle") { EXPECT_FALSE(first.purchases.empty()); }
        EXPECT_EQ(sim::ReportJson(first, false), sim::ReportJson(second, false));
    }
    EXPECT_GT(Simulate("casual", 0.25).totals.secondsAway, 0);
    EXPECT_EQ(sim::MakeStrategy("sometimes"), nullptr);
}

TEST(Simulator, TheCasualPlayerVisitsThreeTimesADayAndSpendsTheDiamondsOfItsVideos) {
    const sim::Report report = Simulate("casual", 24);
    EXPECT_DOUBLE_EQ(report.totals.secondsPlayed, 3 * 300);
    ASSERT_EQ(report.absences.size(), 3u);
    EXPECT_DOUBLE_EQ(report.absences[0].seconds, 5 * 3600 - 300);  // 08:05 to 13:00
    EXPECT_DOUBLE_EQ(report.absences[0].kept, 7200);               // one silo
    // The diamond videos and the piggy bank pay for Royal Jelly and a second silo on day 1.
    bool jelly = false, silo = false;
    for (const sim::Purchase& p : report.purchases) {
        jelly = jelly || (p.diamonds && p.name == "RoyalJelly");
        silo = silo || (p.diamonds && p.kind == "silo");
    }
    EXPECT_TRUE(jelly);
    EXPECT_TRUE(silo);
    EXPECT_DOUBLE_EQ(report.absences[2].kept, 4 * 3600);  // the night, with two silos
}

TEST(Simulator, ReportsTheFirstPurchaseAsTheGameMadeIt) {
    const sim::Report report = Simulate("greedy", 0.1);
    ASSERT_FALSE(report.purchases.empty());
    const sim::Purchase& first = report.purchases.front();
    // The cheapest thing on a new farm is the first worker bee; the purchase reached level 1.
    EXPECT_EQ(first.kind, "generator");
    EXPECT_EQ(first.name, "BeeWorker");
    EXPECT_EQ(first.level, 1);
    EXPECT_GT(first.t, 0);
    bool listed = false;
    for (const sim::Milestone& m : report.milestones) {
        if (m.kind != "generator" || m.name != "BeeWorker") continue;
        listed = true;
        EXPECT_DOUBLE_EQ(m.firstBought, first.t);
        EXPECT_LE(m.firstAffordable, m.firstBought);
        EXPECT_GE(m.firstAffordable, 0);
    }
    EXPECT_TRUE(listed);
    const nlohmann::json json = nlohmann::json::parse(sim::ReportJson(report));
    EXPECT_EQ(json["purchases"][0]["name"], "BeeWorker");
    EXPECT_EQ(json["milestones"].size(), report.milestones.size());
}

TEST(Simulator, FindsTheDeadEndsOfAFarmThatStalls) {
    const fs::path content = StallingContent(fs::temp_directory_path() / ("beefarm-sim-stalling-" + std::to_string(::getpid())));
    const sim::Report report = Simulate("active", 1, content);
    EXPECT_TRUE(report.purchases.empty());
    bool nothing = false, capped = false;
    for (const sim::DeadEnd& d : report.deadEnds) {
        EXPECT_GT(d.playSeconds, 600);
        EXPECT_LE(d.start, d.end);
        nothing = nothing || d.reason.find("nothing affordable") != std::string::npos;
        capped = capped || d.reason.find("bees at the cap") != std::string::npos;
    }
    EXPECT_TRUE(nothing);
    EXPECT_TRUE(capped);
    fs::remove_all(content);
}

TEST(Simulator, TheCommandPrintsItsTableAndWritesTheReportAndThePlot) {
    const fs::path dir = fs::temp_directory_path() / ("beefarm-sim-command-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string command = std::string(BEEFARM_BINARY) + " sim --strategy greedy --hours 0.1 --seed 3 --report " +
                                (dir / "r.json").string() + " --plot " + (dir / "p.png").string() + " > " +
                                (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream out(dir / "out.txt");
    const std::string table((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(table.find("Strategy greedy for 0.1 h (seed 3)"), std::string::npos) << table;
    EXPECT_NE(table.find("First purchase: generator BeeWorker at "), std::string::npos);
    const nlohmann::json report = nlohmann::json::parse(std::ifstream(dir / "r.json"));
    EXPECT_EQ(report["strategy"], "greedy");
    EXPECT_FALSE(report["samples"].empty());
    std::ifstream png(dir / "p.png", std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // An unknown strategy is refused before anything runs.
    EXPECT_NE(std::system((std::string(BEEFARM_BINARY) + " sim --strategy sometimes > /dev/null 2>&1").c_str()), 0);
    fs::remove_all(dir);
}
