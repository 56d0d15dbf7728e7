/*
 * Plays two simulated runs on one content folder and turns their reports into a list of goals,
 * each met or missed with a line of evidence. CheckPacing loads the content, runs the active and
 * then the casual player through RunSimulation, and passes each report to CheckActive or
 * CheckCasual; PrintGoals writes the resulting list. The checks read the report and the content
 * without changing them, and compare times in seconds from the start of the run. Several loops
 * stop at the first match or at a time limit, so they need purchases and samples in time order.
 */
#include "sim/Pacing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include <fmt/format.h>


namespace sim {

namespace {

GoalResult Result(std::string goal, bool met, std::string detail) { return {std::move(goal), met, std::move(detail)}; }

// A negative level matches any level. The result is the earliest purchase because the list is in
// time order; it points into the report, so it must not outlive it, and it is null when nothing
// matches.
const Purchase* FirstPurchase(const Report& r, const std::string& kind, int level = -1) {
    for (const Purchase& p : r.purchases) {
        if (p.kind == kind && (level < 0 || p.level == level)) return &p;
    }
    return nullptr;
}

std::string Within(double from, double by) { return fmt::format("{} to {}", Clock(from), Clock(by)); }

// Days count from 1 and change exactly on the day's length: 86399 s is still day 1, 86400 s is day
// 2.
int Day(double t) { return static_cast<int>(t / 86400) + 1; }

std::string DayAndClock(double t) { return fmt::format("day {} ({})", Day(t), Clock(t)); }

// The top of the prestige ladder and when the run first reached it (-1: never).
std::pair<const PrestigeLevel*, double> TopPrestige(const Report& r, const game::Content& content) {
    // The top is the highest id, wherever it stands in the list, and a prestige purchase is
    // matched to it through its level. Empty content gives a null level, which callers must test
    // before using the name.
    const PrestigeLevel* top = nullptr;
    for (const PrestigeLevel& l : content.prestigeLevels) {
        if (!top || l.id > top->id) top = &l;
    }
    if (!top) return {nullptr, -1};
    const Purchase* p = FirstPurchase(r, "prestige", top->id);
    return {top, p ? p->t : -1};
}

// Days (from 1) of the run's `days` on which nothing `counts` was bought.
template <typename Counts>
std::vector<int> DaysWithout(const Report& r, int days, Counts counts) {
    std::vector<bool> seen(static_cast<size_t>(days), false);
    for (const Purchase& p : r.purchases) {
        const int d = Day(p.t);
        // The day is tested before it is used as an index: a run may hold purchases past the
        // judged days, and one at exactly days * 86400 s already belongs to day days + 1, outside
        // the vector.
        if (d <= days && counts(p)) seen[static_cast<size_t>(d - 1)] = true;
    }
    std::vector<int> out;
    for (int d = 1; d <= days; ++d) {
        if (!seen[static_cast<size_t>(d - 1)]) out.push_back(d);
    }
    return out;
}

std::string DayList(const std::vector<int>& days) {
    std::string s;
    // Twelve days are written out and the rest are counted, so 15 days end in "and 3 more" and the
    // detail stays on one readable line.
    for (size_t i = 0; i < days.size() && i < 12; ++i) s += (i ? ", " : "") + std::to_string(days[i]);
    if (days.size() > 12) s += fmt::format(" and {} more", days.size() - 12);
    return s;
}

}  // namespace

SimOptions PacingRun(const std::filesystem::path& contentDir, const std::string& strategy, const PacingGoals& goals) {
    SimOptions o;
    o.contentDir = contentDir;
    o.strategy = strategy;
    // Any strategy name other than "casual" gets the active hours and keeps the default sampling
    // interval.
    const bool casual = strategy == "casual";
    o.hours = casual ? goals.casualHours : goals.activeHours;
    if (casual) o.sampleEvery = 600;
    return o;
}

std::vector<std::pair<int, double>> FirstProductRuns(const Report& report) {
    std::vector<std::pair<int, double>> runs;
    std::map<int, bool> seen;
    double runStart = 0;  // the last product change or prestige: both start a run over
    for (const Purchase& p : report.purchases) {
        // For example, product 2 at 900 s, a prestige at 4000 s, product 2 again at 4600 s and
        // product 3 at 6000 s give runs of 900 s for product 2 and 1400 s for product 3. The
        // repeated product 2 adds no entry but still moves the start to 4600 s.
        if (p.kind != "product" && p.kind != "prestige") continue;
        if (p.kind == "product" && !seen[p.level]) {
            seen[p.level] = true;
            runs.emplace_back(p.level, p.t - runStart);
        }
        runStart = p.t;
    }
    return runs;
}

// Every goal adds a result whether it is met or not, so something the run never reached shows up
// as a miss with its reason rather than as a shorter list.
std::vector<GoalResult> CheckActive(const Report& r, const game::Content& content, const PacingGoals& g) {
    std::vector<GoalResult> out;

    const Purchase* first = r.purchases.empty() ? nullptr : &r.purchases.front();
    out.push_back(Result(fmt::format("active: the first purchase within {}", Clock(g.firstPurchaseBy)),
                         first && first->t <= g.firstPurchaseBy,
                         first ? fmt::format("{} {} at {}", first->kind, first->name, Clock(first->t)) : "nothing bought"));

    // A product purchase carries the product's id as its level, so level 2 picks the second
    // product. Both ends of the window are inclusive.
    const Purchase* second = FirstPurchase(r, "product", 2);
    out.push_back(Result(fmt::format("active: the second honey product {}", Within(g.secondProductFrom, g.secondProductBy)),
                         second && second->t >= g.secondProductFrom && second->t <= g.secondProductBy,
                         second ? fmt::format("{} at {}", second->name, Clock(second->t)) : "never reached"));

    const Purchase* prestige = FirstPurchase(r, "prestige");
    out.push_back(Result(fmt::format("active: the first prestige {}", Within(g.firstPrestigeFrom, g.firstPrestigeBy)),
                         prestige && prestige->t >= g.firstPrestigeFrom && prestige->t <= g.firstPrestigeBy,
                         prestige ? fmt::format("{} at {}", prestige->name, Clock(prestige->t)) : "never reached"));

    // Each product's run against the run of the one before it.
    const auto runs = FirstProductRuns(r);
    std::string worst = "no later product reached";
    bool growthMet = true;
    double worstRatio = 0;
    for (size_t i = 1; i < runs.size(); ++i) {
        // Only neighbouring ids are compared; if a product was skipped, the run after the gap has
        // no direct predecessor to be measured against.
        if (runs[i].first != runs[i - 1].first + 1) continue;
        // An earlier run of zero length cannot be divided by; an infinite ratio stands in, which
        // exceeds any finite limit and misses the goal.
        const double ratio = runs[i - 1].second > 0 ? runs[i].second / runs[i - 1].second : INFINITY;
        if (ratio > g.productRunGrowth) growthMet = false;
        // The detail names the largest ratio even when the goal is met, showing how close the
        // content comes to the limit. Runs of 900 s and 1400 s give 1.56, within a limit of 2.
        if (ratio > worstRatio) {
            worstRatio = ratio;
            worst = fmt::format("longest step: product {} took {}, {:.2f} times the {} of product {}", runs[i].first,
                                Clock(runs[i].second), ratio, Clock(runs[i - 1].second), runs[i - 1].first);
        }
    }
    out.push_back(Result(fmt::format("active: each later product at most {} times the run of the one before", g.productRunGrowth),
                         growthMet, worst));

    std::string ends = "none";
    // The first dead end is described and the others are just counted.
    if (!r.deadEnds.empty()) {
        const DeadEnd& d = r.deadEnds.front();
        ends = fmt::format("{} dead end(s); the first {} to {}: {}", r.deadEnds.size(), Clock(d.start), Clock(d.end), d.reason);
    }
    out.push_back(Result(fmt::format("active: no dead end in {}", Clock(r.hours * 3600)), r.deadEnds.empty(), ends));

    // A level that was never reached has the time -1, which would pass the upper limit by itself;
    // the test for topAt >= 0 keeps it a miss.
    const auto [top, topAt] = TopPrestige(r, content);
    out.push_back(Result(fmt::format("active: the last prestige level within {}", Clock(g.lastPrestigeBy)),
                         top && topAt >= 0 && topAt <= g.lastPrestigeBy,
                         !top        ? "the content has no prestige levels"
                         : topAt < 0 ? fmt::format("{} never reached (level {} at the end)", top->levelName, r.totals.prestige)
                                     : fmt::format("{} at {}", top->levelName, Clock(topAt))));
    return out;
}

std::vector<GoalResult> CheckCasual(const Report& r, const game::Content& content, const PacingGoals& g) {
    std::vector<GoalResult> out;
    // A run shorter than the goal's hours is judged on the time it really played. The default 720
    // hours come to 2592000 s.
    const double by = std::min(g.casualHours, r.hours) * 3600;

    // Everything a player can buy with money or step up to: the gold upgrades, every pump and
    // stock above the empty one, every product after the first, every prestige level above 0.
    std::vector<std::pair<std::string, std::string>> catalogue;
    // The kinds and names collected here are compared as exact text with the report's milestones
    // below, so both spellings have to stay the same as the ones the simulator records.
    for (const game::GeneratorEntry& e : content.generators) {
        if (e.generator.currency == IdleEngine::Generators::Currency::Gold) catalogue.emplace_back("generator", e.generator.name);
    }
    for (const HoneyPump& p : content.honeyPumps) {
        if (p.id > 0) catalogue.emplace_back("pump", p.pumpName);
    }
    for (const BeeStock& s : content.beeStocks) {
        if (s.level > 0) catalogue.emplace_back("stock", s.stockName);
    }
    for (const HoneyProduct& p : content.honeyProducts) {
        if (p.id > 1) catalogue.emplace_back("product", p.productName);
    }
    for (const PrestigeLevel& l : content.prestigeLevels) {
        if (l.id > 0) catalogue.emplace_back("prestige", l.levelName);
    }
    std::vector<std::string> missing;
    double last = 0;
    std::string lastName;
    for (const auto& [kind, name] : catalogue) {
        double at = -1;
        for (const Milestone& m : r.milestones) {
            if (m.kind == kind && m.name == name) at = m.firstBought;
        }
        // A negative time means no milestone, or one without a first purchase; an item first
        // bought after the limit is listed as missing as well.
        if (at < 0 || at > by) {
            missing.push_back(kind + " " + name);
        } else if (at >= last) {
            // With >= an item bought at time 0 can still set the name, and of several bought at
            // the same moment the later one in the catalogue is reported.
            last = at;
            lastName = kind + " " + name;
        }
    }
    std::string detail;
    if (missing.empty()) {
        detail = fmt::format("the last, {}, at {} (day {})", lastName, Clock(last), static_cast<int>(last / 86400) + 1);
    } else {
        detail = fmt::format("{} never bought:", missing.size());
        for (size_t i = 0; i < missing.size(); ++i) detail += (i ? ", " : " ") + missing[i];
    }
    out.push_back(Result(fmt::format("casual: every upgrade, pump, stock, product and prestige level bought within {}", Clock(by)),
                         missing.empty(), detail));

    // The cheapest booster the diamonds page sells.
    double cheapest = INFINITY;
    // Starting at infinity lets the minimum work without a special first case. It stays infinite
    // when there are no boosters, so no amount reaches it and the detail below can tell that case
    // apart.
    for (const auto& w : content.boosters.timeWarps) cheapest = std::min(cheapest, w.price);
    for (const auto& c : content.boosters.speedCars) cheapest = std::min(cheapest, c.price);
    // Diamonds that came in: in hand, plus what was spent of them by then.
    double when = -1, most = 0, spent = 0;
    // The index carries on from one sample to the next, so each diamond purchase is added once, at
    // the first sample not earlier than it. A player with 30 in hand who has spent 50 counts as
    // having received 80, so early spending does not delay the goal.
    size_t next = 0;
    for (const Sample& s : r.samples) {
        if (s.t > g.boosterDiamondsBy) break;
        for (; next < r.purchases.size() && r.purchases[next].t <= s.t; ++next) {
            if (r.purchases[next].diamonds) spent += r.purchases[next].price;
        }
        most = std::max(most, s.diamonds + spent);
        // The time is that of the first sample with enough diamonds, so it is no finer than the
        // sampling interval. The loop goes on afterwards, and the highest amount is used when the
        // goal is missed.
        if (when < 0 && s.diamonds + spent >= cheapest) when = s.t;
    }
    out.push_back(Result(fmt::format("casual: diamonds for a booster within {}", Clock(g.boosterDiamondsBy)), when >= 0,
                         std::isfinite(cheapest)
                             ? (when >= 0 ? fmt::format("{} diamonds (the cheapest booster) at {}", cheapest, Clock(when))
                                          : fmt::format("at most {} diamonds of the {} needed", most, cheapest))
                             : "the content sells no boosters"));

    // A begun day counts as a whole one: 36 hours are judged as 2 days, and the second needs its
    // purchase too.
    const int days = static_cast<int>(std::ceil(by / 86400));
    const auto flat = DaysWithout(r, days, [](const Purchase& p) { return p.addsIncome; });
    out.push_back(Result(fmt::format("casual: a purchase that adds to the income on each of the {} days", days), flat.empty(),
                         flat.empty() ? "every day" : fmt::format("none on day(s) {}", DayList(flat))));

    const Purchase* prestige = FirstPurchase(r, "prestige");
    out.push_back(Result(fmt::format("casual: the first prestige within {} days", g.casualFirstPrestigeBy / 86400),
                         prestige && prestige->t <= g.casualFirstPrestigeBy,
                         prestige ? fmt::format("{} on {}", prestige->name, DayAndClock(prestige->t)) : "never reached"));

    const auto [top, topAt] = TopPrestige(r, content);
    // This goal is a lower bound, so reaching the top too early misses it, and so does never
    // reaching it, since -1 lies below any positive limit. The default of 24 * 86400 s prints as
    // day 25.
    out.push_back(Result(fmt::format("casual: the last prestige level no earlier than day {}", Day(g.casualLastPrestigeFrom)),
                         top && topAt >= g.casualLastPrestigeFrom,
                         !top        ? "the content has no prestige levels"
                         : topAt < 0 ? fmt::format("{} never reached", top->levelName)
                                     : fmt::format("{} on {}", top->levelName, DayAndClock(topAt))));

    double away = 0, lost = 0;
    for (const Absence& a : r.absences) {
        // An absence belongs to the period by its start; one that began before the limit is left
        // out whole, even if it runs past it.
        if (a.start < g.awayLostFrom) continue;
        away += a.seconds;
        lost += a.seconds - a.kept;
    }
    // The share is weighted by time, not averaged over absences: 8 hours with 6 kept and 16 hours
    // with 6 kept lose 12 of 24 hours, or 50 %. Without any time away it is 0, which also avoids
    // dividing by zero.
    const double share = away > 0 ? lost / away : 0;
    out.push_back(Result(fmt::format("casual: from day {} at most {:.0f} % of the time away lost past the silos", Day(g.awayLostFrom),
                                     g.awayLostShare * 100),
                         share <= g.awayLostShare,
                         fmt::format("{:.0f} % lost ({} of {})", share * 100, Clock(lost), Clock(away))));

    // Diamonds as a choice: spent often, never hoarded.
    const auto dry = DaysWithout(r, days, [](const Purchase& p) { return p.diamonds; });
    std::vector<int> longDry;  // the first day of each stretch without diamond spending that is too long
    for (size_t i = 0, run = 0; i < dry.size(); ++i) {
        run = i > 0 && dry[i] == dry[i - 1] + 1 ? run + 1 : 1;
        // Testing for equality lists each stretch once, at the moment it becomes too long. With a
        // limit of 2, dry days 3, 4, 5 and 9 give a run of 2 on day 4, so day 3 is listed; day 5
        // makes it 3 and adds nothing, and day 9 starts again at 1.
        if (static_cast<int>(run) == g.diamondSpendingDays) longDry.push_back(dry[i] - g.diamondSpendingDays + 1);
    }
    out.push_back(Result(fmt::format("casual: diamonds spent at least once in every {} days", g.diamondSpendingDays), longDry.empty(),
                         longDry.empty() ? fmt::format("no diamonds spent on {} day(s) of {}", dry.size(), days)
                                         : fmt::format("{} days or more in a row without, from day(s) {}", g.diamondSpendingDays, DayList(longDry))));

    const Sample* worst = nullptr;
    double worstRatio = 0;
    for (const Sample& s : r.samples) {
        if (s.t > by) break;
        const double unspent = s.diamonds + s.piggyBank;
        // With nothing on offer, any unspent diamonds count as infinitely too many and none as 0.
        // Otherwise 250 in hand and 50 in the piggy bank against an offer of 100 give 3, which
        // just meets the default limit.
        const double ratio = s.dearestDiamondOffer > 0 ? unspent / s.dearestDiamondOffer : (unspent > 0 ? INFINITY : 0);
        // The first sample is taken even at a ratio of 0, so the detail has figures to show; of
        // equal ratios the earliest sample stays.
        if (!worst || ratio > worstRatio) worst = &s, worstRatio = ratio;
    }
    out.push_back(Result(fmt::format("casual: unspent diamonds at most {} times the dearest diamond purchase on offer", g.unspentDiamondsTimes),
                         worstRatio <= g.unspentDiamondsTimes,
                         worst ? fmt::format("at most {:.2f} times: {:.0f} in hand and {:.0f} in the piggy bank against {:.0f} on {}", worstRatio,
                                             worst->diamonds, worst->piggyBank, worst->dearestDiamondOffer, DayAndClock(worst->t))
                               : "no samples"));
    return out;
}

// Results and both output reports are written after both runs have succeeded, so a failure leaves
// them as the caller passed them. The output pointers may be null.
bool CheckPacing(const std::filesystem::path& contentDir, std::vector<GoalResult>& results, std::string& error,
                 const PacingGoals& goals, const std::function<void(double)>& progress, Report* activeOut, Report* casualOut) {
    game::Content content;
    if (!game::LoadContent(contentDir / "farm.json", content, error)) return false;
    // Progress: the casual month replays most of its time offline and runs about as long as
    // the active hours.
    auto part = [&progress](double from, double share) -> std::function<void(double)> {
        // Without a callback the run gets an empty function instead of a wrapper that would call
        // one. The wrapper keeps a reference to the caller's function, which holds because both
        // runs end before this method returns. In the second half, 0.4 done is passed on as 0.5 +
        // 0.5 * 0.4 = 0.7.
        if (!progress) return {};
        return [&progress, from, share](double done) { progress(from + share * done); };
    };
    Report active, casual;
    SimOptions a = PacingRun(contentDir, "active", goals);
    a.progress = part(0, 0.5);
    if (!RunSimulation(a, active, error)) return false;
    SimOptions c = PacingRun(contentDir, "casual", goals);
    c.progress = part(0.5, 0.5);
    if (!RunSimulation(c, casual, error)) return false;
    // The assignment discards whatever the caller's list held; the casual goals then follow the
    // active ones.
    results = CheckActive(active, content, goals);
    for (GoalResult& r : CheckCasual(casual, content, goals)) results.push_back(std::move(r));
    // The reports are moved out last, because the checks above still read them.
    if (activeOut) *activeOut = std::move(active);
    if (casualOut) *casualOut = std::move(casual);
    return true;
}

void PrintGoals(const std::vector<GoalResult>& results, std::ostream& out) {
    int met = 0;
    for (const GoalResult& r : results) {
        // The trailing space in "met " makes it as wide as "MISS", so the goal texts line up.
        out << fmt::format("{}  {}\n      {}\n", r.met ? "met " : "MISS", r.goal, r.detail);
        met += r.met ? 1 : 0;
    }
    out << fmt::format("{} of {} pacing goals met\n", met, results.size());
}

}  // namespace sim
