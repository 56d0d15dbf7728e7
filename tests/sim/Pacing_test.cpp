// The pacing goals: judged right on small hand-made runs, and met by the shipped content when
// the simulator plays it (a content change that breaks the pacing fails here).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "game/Content.h"
#include "sim/Pacing.h"
#include "sim/Simulator.h"

namespace {

// Takes minutes and stores seconds, so Step(0.5, ...) is bought at t = 30. The income and diamond
// marks and the price keep their defaults; a caller that needs them sets them afterwards.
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
    // The order matters twice: the entries rise in time, and the spoiling cases below reach them
    // by index. 0 is the first purchase, 1 the second product, 5 the prestige and 8 product 6, so
    // a new entry in between shifts those cases.
    r.purchases = {Step(0.5, "generator", 1, "BeeWorker"), Step(12, "product", 2), Step(24, "product", 3),
                   Step(40, "product", 4),                  Step(70, "product", 5), Step(90, "prestige", 1),
                   Step(100, "product", 2),                 Step(130, "product", 5), Step(180, "product", 6)};
    return r;
}

// A ladder of three bees, the top one at level 2, and one time warp on sale.
game::Content SmallLadder() {
    game::Content c;
    // Generators, pumps, stocks and products stay empty, so these levels are the only upgrades a
    // run on this ladder can be asked for. The good month lists milestones for Bee1 and Bee2 alone
    // and must still pass, so level 0 needs no purchase.
    c.prestigeLevels = {{0, "Bee0", 1, 0, ""}, {1, "Bee1", 2, 1e6, ""}, {2, "Bee2", 4, 1e9, ""}};
    c.boosters.timeWarps = {{2, 40}};
    return c;
}

constexpr double kDay = 86400;

// A casual month that meets every goal on the small ladder: something for the income every
// day, diamonds spent on every other day, the first prestige on day 2 and the top on day 26,
// 40 % of the time away lost from day 8 on, diamonds never hoarded.
sim::Report GoodCasual() {
    sim::Report r;
    r.hours = 720;
    for (int d = 0; d < 30; ++d) {
        // One purchase an hour into each day: d = 12 gives 17340 minutes, inside the window from
        // 12 to 13 days that a case below empties.
        sim::Purchase p = Step(d * 1440 + 60, "generator", 1, "BeeWorker");
        p.addsIncome = true;
        r.purchases.push_back(p);
        // Days 0, 2, 4 and so on spend diamonds, which leaves single days without. Taking out the
        // warp of d = 10 joins d = 9 to 11 into a gap of three.
        if (d % 2 == 0) {
            sim::Purchase warp = Step(d * 1440 + 61, "warp", 2, "TimeWarp2h");
            warp.diamonds = true;
            warp.price = 40;
            r.purchases.push_back(warp);
        }
        // d = 7 is the eighth day. Each absence lasts 10 hours and keeps the honey of 6, so 4 of
        // 10 hours are lost, the 40 % above.
        if (d >= 7) r.absences.push_back({d * kDay + 3600, 10 * 3600, 6 * 3600});
    }
    sim::Purchase first = Step(1.5 * 1440, "prestige", 1, "Bee1"), top = Step(25.5 * 1440, "prestige", 2, "Bee2");
    first.addsIncome = top.addsIncome = true;
    r.purchases.push_back(first);
    r.purchases.push_back(top);
    // The prestiges were appended after all thirty days and have to move to their place in time:
    // Bee1 at 1.5 days belongs between the purchases of d = 1 and d = 2.
    std::stable_sort(r.purchases.begin(), r.purchases.end(), [](const sim::Purchase& a, const sim::Purchase& b) { return a.t < b.t; });
    // Milestones hold their own copy of the times. Cases that move or drop a prestige purchase
    // leave them alone, so the goal about every upgrade stays met while the prestige goal is
    // missed.
    r.milestones = {{"prestige", "Bee1", first.t, first.t}, {"prestige", "Bee2", top.t, top.t}};
    sim::Sample s;
    s.t = 3000;  // the first warp's 40 diamonds, before it was bought
    s.diamonds = 40;
    // The piggy bank counts as unspent too: the hoarding case raises only this number, from 20 to
    // 81, and has to miss its goal.
    s.piggyBank = 20;
    s.dearestDiamondOffer = 40;
    r.samples = {s};
    return r;
}

// Hands back a reference into r.purchases so that a case can move the purchase in time. Use it
// before anything adds to or erases from the list. The list is not sorted again after such a move.
sim::Purchase& Prestige(sim::Report& r, int level) {
    auto it = std::find_if(r.purchases.begin(), r.purchases.end(), [level](const sim::Purchase& p) { return p.kind == "prestige" && p.level == level; });
    EXPECT_NE(it, r.purchases.end());
    return *it;
}

// Finds a goal by a piece of its text, and the first match wins, so the piece must be specific
// enough. The reference points into the caller's vector and lasts only as long as that vector's
// contents.
const sim::GoalResult& Goal(const std::vector<sim::GoalResult>& results, const std::string& part) {
    auto it = std::find_if(results.begin(), results.end(), [&](const sim::GoalResult& g) { return g.goal.find(part) != std::string::npos; });
    EXPECT_NE(it, results.end()) << part;
    return *it;
}

}  // namespace

TEST(Pacing, ProductRunsStartAtTheLastProductChangeOrPrestige) {
    // Product 6's first run starts when product 5 was taken again after the prestige.
    const auto runs = sim::FirstProductRuns(GoodActive());
    // Each pair is a product and the seconds its first run took: product 5 came at 70 minutes
    // after product 4 at 40, so 30. Products 2 and 5 bought again at 100 and 130 add no pair, but
    // 130 starts product 6's run: 180 - 130 = 50, not 180 - 70 = 110.
    const std::vector<std::pair<int, double>> expected{{2, 12 * 60}, {3, 12 * 60}, {4, 16 * 60}, {5, 30 * 60}, {6, 50 * 60}};
    EXPECT_EQ(runs, expected);
}

TEST(Pacing, EachActiveGoalIsMissedByTheRunThatBreaksIt) {
    // The small ladder's top is the good run's one prestige.
    game::Content ladder = SmallLadder();
    // With Bee2 gone, the prestige at 90 minutes is both the first and the last, so one purchase
    // answers both goals.
    ladder.prestigeLevels.pop_back();
    for (const sim::GoalResult& g : sim::CheckActive(GoodActive(), ladder)) EXPECT_TRUE(g.met) << g.goal << ": " << g.detail;
    struct Case {
        const char* name;
        // A case may spoil the run or tighten the goals. Tightening leaves the run whole: buying
        // product 2 later would also shorten product 3's run, while a limit of 11 minutes makes
        // the purchase at 12 late and touches nothing else.
        void (*spoil)(sim::Report&, sim::PacingGoals&);
        const char* goal;
    };
    const Case cases[] = {
        {"first purchase after a minute", [](sim::Report& r, sim::PacingGoals&) { r.purchases[0].t = 61; }, "first purchase"},
        {"second product too soon", [](sim::Report& r, sim::PacingGoals&) { r.purchases[1].t = 9 * 60; }, "second honey product"},
        {"second product too late", [](sim::Report&, sim::PacingGoals& g) { g.secondProductBy = 11 * 60; }, "second honey product"},
        {"no prestige", [](sim::Report& r, sim::PacingGoals&) { r.purchases.erase(r.purchases.begin() + 5, r.purchases.end()); }, "prestige"},
        // The same run judged by goals that want the prestige later.
        {"prestige too soon", [](sim::Report&, sim::PacingGoals& g) { g.firstPrestigeFrom = 91 * 60; }, "first prestige"},
        // Product 6 takes 81 minutes after product 5's 30.
        {"a run more than twice the one before", [](sim::Report& r, sim::PacingGoals&) { r.purchases[8].t = 211 * 60; }, "each later product"},
        {"a dead end", [](sim::Report& r, sim::PacingGoals&) { r.deadEnds.push_back({600, 1300, 700, "nothing affordable"}); }, "no dead end"},
        {"the top of the ladder too late", [](sim::Report&, sim::PacingGoals& g) { g.lastPrestigeBy = 89 * 60; }, "last prestige"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run and fresh goals for each case, so no damage carries over to the next.
        sim::Report r = GoodActive();
        sim::PacingGoals goals;
        c.spoil(r, goals);
        const auto results = sim::CheckActive(r, ladder, goals);
        // Checks both directions: goals whose text contains the case's piece must be missed, and
        // the others must still be met. The piece "prestige" covers the first and the last one
        // together, since a run without any misses both.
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
    // Kind and name must be those of the content, because the check matches milestones to upgrades
    // by them and names a missing one as "pump " plus its name.
    for (const auto& g : content.generators) add("generator", g.generator.name);
    for (const auto& p : content.honeyPumps) {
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

    auto results = sim::CheckCasual(r, content);
    const sim::GoalResult& all = Goal(results, "every upgrade");
    EXPECT_FALSE(all.met);
    EXPECT_NE(all.detail.find("pump " + content.honeyPumps.back().pumpName), std::string::npos) << all.detail;
    EXPECT_FALSE(Goal(results, "diamonds").met);

    add("pump", content.honeyPumps.back().pumpName);
    // 20 hours falls within day 1, so the same 1000 diamonds now count in time.
    r.samples[1].t = 20 * 3600;
    // The new vector replaces the one that the reference all points into, so the goals are looked
    // up again from here on.
    results = sim::CheckCasual(r, content);
    EXPECT_TRUE(Goal(results, "every upgrade").met) << Goal(results, "every upgrade").detail;
    EXPECT_TRUE(Goal(results, "diamonds").met);
}

TEST(Pacing, EachCasualGoalIsMissedByTheMonthThatBreaksIt) {
    const game::Content ladder = SmallLadder();
    for (const sim::GoalResult& g : sim::CheckCasual(GoodCasual(), ladder)) EXPECT_TRUE(g.met) << g.goal << ": " << g.detail;
    // Erases the purchases that match and keeps the rest in order. Predicates have to be narrow:
    // warps carry level 2 just like the top prestige, so that case tests the kind as well.
    auto drop = [](sim::Report& r, auto which) { r.purchases.erase(std::remove_if(r.purchases.begin(), r.purchases.end(), which), r.purchases.end()); };
    struct Case {
        const char* name;
        // std::function rather than a plain function pointer, because some cases capture drop.
        // They hold it by reference, so it has to outlive the table.
        std::function<void(sim::Report&)> spoil;
        const char* goal;
    };
    const Case cases[] = {
        {"a day with nothing for the income",
         [&](sim::Report& r) { drop(r, [](const sim::Purchase& p) { return p.kind == "generator" && p.t >= 12 * kDay && p.t < 13 * kDay; }); },
         "adds to the income"},
        {"the first prestige on day 4", [](sim::Report& r) { Prestige(r, 1).t = 3.5 * kDay; }, "first prestige"},
        {"the top on day 24", [](sim::Report& r) { Prestige(r, 2).t = 24 * kDay - 1; }, "last prestige"},
        {"the top never reached", [&](sim::Report& r) { drop(r, [](const sim::Purchase& p) { return p.level == 2 && p.kind == "prestige"; }); },
         "last prestige"},
        {"60 % of the time away lost",
         [](sim::Report& r) {
             // Keeping 4 of the 10 hours loses 6, which is 60 %.
             for (sim::Absence& a : r.absences) a.kept = 4 * 3600;
         },
         "lost past the silos"},
        {"two days in a row without diamonds spent",
         [&](sim::Report& r) { drop(r, [](const sim::Purchase& p) { return p.diamonds && p.t >= 10 * kDay && p.t < 11 * kDay; }); },
         "diamonds spent"},
        {"diamonds hoarded", [](sim::Report& r) { r.samples.front().piggyBank = 81; }, "unspent diamonds"},
        {"the diamonds for a booster on day 2", [](sim::Report& r) { r.samples.front().t = 25 * 3600; }, "diamonds for a booster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Report r = GoodCasual();
        c.spoil(r);
        for (const sim::GoalResult& g : sim::CheckCasual(r, ladder)) EXPECT_EQ(g.met, g.goal.find(c.goal) == std::string::npos) << g.goal << ": " << g.detail;
    }
}

namespace {

// The two players run as two tests, side by side.
void ExpectAllMet(const std::vector<sim::GoalResult>& results) {
    std::ostringstream table;
    sim::PrintGoals(results, table);
    // Any missed goal prints the whole table, so the failure shows how the other goals fared in
    // the same run.
    for (const sim::GoalResult& g : results) EXPECT_TRUE(g.met) << table.str();
}

sim::Report PlayShipped(const char* strategy, const sim::PacingGoals& goals) {
    sim::Report report;
    std::string error;
    // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns a report.
    EXPECT_TRUE(sim::RunSimulation(sim::PacingRun(BEEFARM_CONTENT_DIR, strategy, goals), report, error)) << error;
    return report;
}

}  // namespace

TEST(Pacing, TheShippedContentPacesAnActivePlayer) {
    const sim::PacingGoals goals;
    game::Content content;
    std::string error;
    ASSERT_TRUE(game::LoadContent(std::filesystem::path(BEEFARM_CONTENT_DIR) / "farm.json", content, error)) << error;
    // The same goals object sets up the run and judges it, and the content is loaded from the
    // folder the simulator plays, so the limits and names on both sides agree.
    ExpectAllMet(sim::CheckActive(PlayShipped("active", goals), content, goals));
}

TEST(Pacing, TheShippedContentPacesACasualMonth) {
    const sim::PacingGoals goals;
    game::Content content;
    std::string error;
    // Stops here if the content does not load, before the month is simulated.
    ASSERT_TRUE(game::LoadContent(std::filesystem::path(BEEFARM_CONTENT_DIR) / "farm.json", content, error)) << error;
    ExpectAllMet(sim::CheckCasual(PlayShipped("casual", goals), content, goals));
}
