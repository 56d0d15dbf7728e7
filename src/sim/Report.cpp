/*
 * Writes one finished run in two forms from the same Report. ReportJson builds a JSON tree whose
 * keys come out in the order they are set here, and PrintTable prints the milestones, the first
 * purchase, the dead ends and the totals as text. Both only read the report, so neither depends on
 * the other having run. Clock makes readable times for the table, while the JSON keeps plain
 * seconds; Finite stands between the money, bee and price figures and the JSON.
 */
#include "sim/Report.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sim {

namespace {

// JSON has no infinity or NaN; the game never makes them, but a report must still parse.
double Finite(double v) { return std::isfinite(v) ? v : 0; }

}  // namespace

// Rounds to whole seconds before choosing the unit, so 59.6 gives "1 min 00 s" and not "60 s".
// From an hour up the seconds are dropped: 3725 gives 3725 / 3600 = 1 and 62 % 60 = 2, "1 h 02
// min". Anything negative prints as "-", which is how a milestone's -1 for "never happened" shows
// in the table.
std::string Clock(double seconds) {
    if (seconds < 0) return "-";
    const long s = std::lround(seconds);
    if (s < 60) return fmt::format("{} s", s);
    if (s < 3600) return fmt::format("{} min {:02} s", s / 60, s % 60);
    return fmt::format("{} h {:02} min", s / 3600, (s / 60) % 60);
}

std::string ReportJson(const Report& r, bool timing) {
    using nlohmann::ordered_json;
    ordered_json j;
    j["strategy"] = r.strategy;
    j["seed"] = r.seed;
    j["hours"] = r.hours;
    j["content"] = r.content;
    j["frameSeconds"] = r.frameSeconds;
    // These two depend on the speed of the machine, so they must stay behind the flag for two
    // equal runs to compare as equal text.
    if (timing) {
        j["wallSeconds"] = r.wallSeconds;
        // A wall time of 0 gives a speed of 0 instead of a division by zero.
        j["simulatedHoursPerSecond"] = r.wallSeconds > 0 ? r.hours / r.wallSeconds : 0;
    }
    const Totals& t = r.totals;
    j["totals"] = {{"money", Finite(t.moneyNow)},
                   {"moneyMadeAllTime", Finite(t.moneyMadeAllTime)},
                   {"bees", Finite(t.beesNow)},
                   {"beesMadeAllTime", Finite(t.beesMadeAllTime)},
                   {"moneyPerSecond", Finite(t.moneyPerSecond)},
                   {"product", t.product},
                   {"productName", t.productName},
                   {"prestige", t.prestige},
                   {"purchases", t.purchases},
                   {"productChanges", t.productChanges},
                   {"prestigeUpgrades", t.prestigeUpgrades},
                   {"taps", t.taps},
                   {"secondsPlayed", t.secondsPlayed},
                   {"secondsAway", t.secondsAway},
                   {"secondsAwayPastSilos", t.secondsAwayPastSilos},
                   {"buttonPurchases", t.buttonPurchases},
                   {"operationPurchases", t.operationPurchases}};
    // Starts as an object, not null, so a run that bought nothing still writes {}. Should a kind
    // appear twice in the list, the later entry replaces the earlier.
    ordered_json how = ordered_json::object();
    for (const auto& [kind, way] : r.howBought) how[kind] = way;
    j["boughtThrough"] = how;
    // The lists are made arrays before they are filled for the same reason: an empty one must come
    // out as [] and not as null.
    j["milestones"] = ordered_json::array();
    for (const Milestone& m : r.milestones) {
        // A time of -1 goes out as it is, so a reader of the JSON must take negative as "never".
        j["milestones"].push_back({{"kind", m.kind},
                                   {"name", m.name},
                                   {"firstAffordable", m.firstAffordable},
                                   {"firstBought", m.firstBought}});
    }
    j["deadEnds"] = ordered_json::array();
    for (const DeadEnd& d : r.deadEnds) {
        j["deadEnds"].push_back({{"start", d.start}, {"end", d.end}, {"playSeconds", d.playSeconds}, {"reason", d.reason}});
    }
    j["purchases"] = ordered_json::array();
    for (const Purchase& p : r.purchases) {
        j["purchases"].push_back({{"t", p.t},
                                  {"kind", p.kind},
                                  {"name", p.name},
                                  {"level", p.level},
                                  {"slot", p.slot},
                                  {"price", Finite(p.price)},
                                  {"moneyAfter", Finite(p.moneyAfter)},
                                  {"diamonds", p.diamonds},
                                  {"addsIncome", p.addsIncome}});
    }
    j["samples"] = ordered_json::array();
    for (const Sample& s : r.samples) {
        j["samples"].push_back({{"t", s.t},
                                {"money", Finite(s.money)},
                                {"bees", Finite(s.bees)},
                                {"beeCap", Finite(s.beeCap)},
                                {"moneyPerSecond", Finite(s.moneyPerSecond)},
                                {"beesPerSecond", Finite(s.beesPerSecond)},
                                {"honeyPerMinute", Finite(s.honeyPerMinute)},
                                {"product", s.product},
                                {"prestige", s.prestige},
                                {"online", s.online},
                                {"diamonds", s.diamonds},
                                {"piggyBank", s.piggyBank},
                                {"dearestDiamondOffer", s.dearestDiamondOffer}});
    }
    j["absences"] = ordered_json::array();
    for (const Absence& a : r.absences) j["absences"].push_back({{"start", a.start}, {"seconds", a.seconds}, {"kept", a.kept}});
    // Indents by one space, which keeps long sample lists small but still easy to compare line by
    // line. dump throws when a string is not valid UTF-8.
    return j.dump(1) + "\n";
}

void PrintTable(const Report& r, std::ostream& out) {
    const Totals& t = r.totals;
    out << fmt::format("Strategy {} for {} h (seed {}), content {}\n", r.strategy, r.hours, r.seed, r.content);
    out << fmt::format("{:<10} {:<28} {:>16} {:>16}\n", "kind", "name", "first affordable", "first bought");
    for (const Milestone& m : r.milestones) {
        out << fmt::format("{:<10} {:<28} {:>16} {:>16}\n", m.kind, m.name, Clock(m.firstAffordable), Clock(m.firstBought));
    }
    if (!r.purchases.empty()) {
        // The list is in the order of buying, as the run appends to it while its clock moves
        // forward, so the front is the earliest purchase.
        const Purchase& p = r.purchases.front();
        out << fmt::format("\nFirst purchase: {} {} at {}\n", p.kind, p.name, Clock(p.t));
    }
    out << "\nDead ends:\n";
    if (r.deadEnds.empty()) out << "  none\n";
    for (const DeadEnd& d : r.deadEnds) {
        // A stretch away past the silos has no play in it and shows "0 s of play".
        out << fmt::format("  {} to {} ({} of play): {}\n", Clock(d.start), Clock(d.end), Clock(d.playSeconds), d.reason);
    }
    // A run has no end of its own: it stops at its length, wherever the player stands.
    out << fmt::format("\nStopped at the run's length, {}:\n", Clock(r.hours * 3600));
    // Six significant digits: large sums switch to an exponent, so 1234567 prints as 1.23457e+06
    // and the line stays short.
    out << fmt::format("  money {:.6g}, made in all {:.6g}, {:.6g}/s\n", t.moneyNow, t.moneyMadeAllTime, t.moneyPerSecond);
    out << fmt::format("  bees {:.6g}, bred in all {:.6g}\n", t.beesNow, t.beesMadeAllTime);
    out << fmt::format("  honey product {} ({}), prestige level {}; {} product changes, {} prestige upgrades\n", t.product,
                       t.productName, t.prestige, t.productChanges, t.prestigeUpgrades);
    out << fmt::format("  {} purchases ({} through buttons, {} through operations), {} taps\n", t.purchases, t.buttonPurchases,
                       t.operationPurchases, t.taps);
    out << fmt::format("  played {}, away {} (of it {} past what the silos keep)\n", Clock(t.secondsPlayed), Clock(t.secondsAway),
                       Clock(t.secondsAwayPastSilos));
    // Without a wall time there is no speed to work out, and the line is left out.
    if (r.wallSeconds > 0) {
        out << fmt::format("  ran in {:.2f} s: {:.1f} simulated hours per second\n", r.wallSeconds, r.hours / r.wallSeconds);
    }
}

}  // namespace sim
