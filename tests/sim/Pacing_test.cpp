// The pacing goals: judged right on small hand-made runs, and met by the shipped content when
// the simulator plays it (a content change that breaks the pacing fails here).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "game/Content.h"
#include "sim/Pacing.h"
#include "sim/Simulator.h"

namespace {

// Builds small reports from purchases given in minutes, kept in seconds, and judges them with the
// pacing checks without running a simulation. One good active run is the base: each case spoils a
// fresh copy in one way and expects only the matching goal to be missed. The casual test fills a
// report with names taken from the loaded content, so its milestones match what the check looks
// for. The last two tests let the simulator play the shipped content and pass its report to the
// same checks.
sim::Purchase Step(double minutes, const char* kind, int level, const char* name = "") {
    sim::Purchase p;
    p.t = minutes * 60;
    p.kind = kind;
    p.level = level;
    p.name = name;
    return p;
}

// An active player who meets every goal: a first purchase at 30 s, products every 12 to 20
// minutes, the first prestige at 90 minutes.
sim::Report GoodActive() {
    sim::Report r;
    r.hours = 8;
    // The order matters, because the cases below change entries by index: 0 is the first purchase,
    // 1 product 2, 5 the prestige and 8 product 6.
    r.purchases = {Step(0.5, "generator", 1, "BeeWorker"), Step(12, "product", 2), Step(24, "product", 3),
                   Step(40, "product", 4),                  Step(70, "product", 5), Step(90, "prestige", 1),
                   Step(100, "product", 2),                 Step(130, "product", 5), Step(180, "product", 6)};
    return r;
}

// Finds the first goal whose text contains the given part. The reference points into the results
// passed in, so it must not be used once that vector is reassigned or gone.
const sim::GoalResult& Goal(const std::vector<sim::GoalResult>& results, const std::string& part) {
    auto it = std::find_if(results.begin(), results.end(), [&](const sim::GoalResult& g) { return g.goal.find(part) != std::string::npos; });
    EXPECT_NE(it, results.end()) << part;
    return *it;
}

}  // namespace

TEST(Pacing, ProductRunsStartAtTheLastProductChangeOrPrestige) {
    // Product 6's first run starts when product 5 was taken again after the prestige.
    const auto runs = sim::FirstProductRuns(GoodActive());
    // Each pair is a product level and the length of its first run in seconds. Product 4 came at
    // 40 minutes and product 3 at 24, which gives 16; product 6 came at 180 and product 5 again at
    // 130, which gives 50. Products 2 and 5 bought again after the prestige add no second entry.
    const std::vector<std::pair<int, double>> expected{{2, 12 * 60}, {3, 12 * 60}, {4, 16 * 60}, {5, 30 * 60}, {6, 50 * 60}};
    EXPECT_EQ(runs, expected);
}

TEST(Pacing, EachActiveGoalIsMissedByTheRunThatBreaksIt) {
    EXPECT_TRUE(std::all_of(sim::CheckActive(GoodActive()).begin(), sim::CheckActive(GoodActive()).end(),
                            [](const sim::GoalResult& g) { return g.met; }));
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so a case can change
        // the report, the goals or both.
        void (*spoil)(sim::Report&, sim::PacingGoals&);
        const char* goal;
    };
    // A spoiled run must still meet the other goals. Moving product 2 to 9 minutes makes product
    // 3's run 15 minutes, still under twice 9. Erasing from index 5 on drops the prestige and all
    // that follows it, leaving products 2 to 5 with their good runs.
    const Case cases[] = {
        {"first purchase after a minute", [](sim::Report& r, sim::PacingGoals&) { r.purchases[0].t = 61; }, "first purchase"},
        {"second product too soon", [](sim::Report& r, sim::PacingGoals&) { r.purchases[1].t = 9 * 60; }, "second honey product"},
        {"second product too late", [](sim::Report&, sim::PacingGoals& g) { g.secondProductBy = 11 * 60; }, "second honey product"},
        {"no prestige", [](sim::Report& r, sim::PacingGoals&) { r.purchases.erase(r.purchases.begin() + 5, r.purchases.end()); }, "first prestige"},
        // The same run judged by goals that want the prestige later.
        {"prestige too soon", [](sim::Report&, sim::PacingGoals& g) { g.firstPrestigeFrom = 91 * 60; }, "first prestige"},
        // Product 6 takes 81 minutes after product 5's 30.
        {"a run more than twice the one before", [](sim::Report& r, sim::PacingGoals&) { r.purchases[8].t = 211 * 60; }, "each later product"},
        {"a dead end", [](sim::Report& r, sim::PacingGoals&) { r.deadEnds.push_back({600, 1300, 700, "nothing affordable"}); }, "no dead end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Report r = GoodActive();
        sim::PacingGoals goals;
        c.spoil(r, goals);
        const auto results = sim::CheckActive(r, goals);
        // Checks both directions: a goal whose text contains the case's part must be missed, and
        // each other goal must be met.
        for (const sim::GoalResult& g : results) EXPECT_EQ(g.met, g.goal.find(c.goal) == std::string::npos) << g.goal << ": " << g.detail;
    }
}

TEST(Pacing, CasualGoalsNameWhatWasNeverBoughtAndCountDiamonds) {
    game::Content content;
    std::string error;
    ASSERT_TRUE(game::LoadContent(game::DefaultContentFile(), content, error)) << error;
    sim::Report r;
    r.hours = 720;
    // Every milestone bought on day 2, except the last pump.
    auto add = [&r](const char* kind, const std::string& name) { r.milestones.push_back({kind, name, 3600, 90000}); };
    for (const auto& g : content.generators) add("generator", g.generator.name);
    for (const auto& p : content.honeyPumps) {
        // Compared by id, so just the last pump in the content is left out.
        if (p.id != content.honeyPumps.back().id) add("pump", p.pumpName);
    }
    for (const auto& s : content.beeStocks) add("stock", s.stockName);
    for (const auto& p : content.honeyProducts) add("product", p.productName);
    for (const auto& l : content.prestigeLevels) add("prestige", l.levelName);
    sim::Sample poor, rich;
    poor.t = 3600;
    poor.diamonds = 5;
    rich.t = 25 * 3600;  // enough, but a day too late
    rich.diamonds = 1000;
    r.samples = {poor, rich};

    // Two goals fail here for separate reasons: the last pump has no milestone, and the 1000
    // diamonds come at 25 hours.
    auto results = sim::CheckCasual(r, content);
    const sim::GoalResult& all = Goal(results, "every upgrade");
    EXPECT_FALSE(all.met);
    EXPECT_NE(all.detail.find("pump " + content.honeyPumps.back().pumpName), std::string::npos) << all.detail;
    EXPECT_FALSE(Goal(results, "diamonds").met);

    add("pump", content.honeyPumps.back().pumpName);
    // The report holds its own copies of the samples, so the time is changed there and not in
    // rich. At 20 hours the same 1000 diamonds are early enough.
    r.samples[1].t = 20 * 3600;
    results = sim::CheckCasual(r, content);
    EXPECT_TRUE(Goal(results, "every upgrade").met) << Goal(results, "every upgrade").detail;
    EXPECT_TRUE(Goal(results, "diamonds").met);
}

namespace {

// The two players run as two tests, side by side.
void ExpectAllMet(const std::vector<sim::GoalResult>& results) {
    std::ostringstream table;
    sim::PrintGoals(results, table);
    for (const sim::GoalResult& g : results) EXPECT_TRUE(g.met) << table.str();
}

sim::Report PlayShipped(const char* strategy, const sim::PacingGoals& goals) {
    sim::Report report;
    std::string error;
    // EXPECT and not ASSERT, since gtest's ASSERT macros can't be used in a function that returns
    // a value. After a failed run the report is still returned and judged.
    EXPECT_TRUE(sim::RunSimulation(sim::PacingRun(BEEFARM_CONTENT_DIR, strategy, goals), report, error)) << error;
    return report;
}

}  // namespace

TEST(Pacing, TheShippedContentPacesAnActivePlayer) {
    const sim::PacingGoals goals;
    // The same goals set up the run and judge it, so the two can't drift apart.
    ExpectAllMet(sim::CheckActive(PlayShipped("active", goals), goals));
}

TEST(Pacing, TheShippedContentPacesACasualMonth) {
    const sim::PacingGoals goals;
    game::Content content;
    std::string error;
    // Loaded from the folder the simulator plays, so the names the check looks for are those in
    // the report.
    ASSERT_TRUE(game::LoadContent(std::filesystem::path(BEEFARM_CONTENT_DIR) / "farm.json", content, error)) << error;
    ExpectAllMet(sim::CheckCasual(PlayShipped("casual", goals), content, goals));
}
