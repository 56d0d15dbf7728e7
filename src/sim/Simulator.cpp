/*
 * Plays one run of the game without a screen and fills a Report from it. RunSimulation checks the
 * options, sets up a Strategy and a Game on a temporary data folder, and hands them to Run. Run
 * moves a simulated clock forward by whole played seconds or by whole absences; after each, the
 * strategy's purchases are recorded, the offers are searched for milestones and dead ends, and
 * samples are taken when due. At the end the open stretches are closed and the totals worked out,
 * in that order.
 */
#include "sim/Simulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <system_error>

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/TempFolder.h"
#include "game/Game.h"
#include "sim/Player.h"
#include "sim/ScriptWriter.h"
#include "sim/Shopper.h"
#include "sim/Strategy.h"
#include "ui/ProduceButtonUi.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

constexpr double kDeadEndSeconds = 600;  // of play
constexpr int kSteps = 64;               // the finest cut of a second
constexpr float kWorldStep = 1;          // the longest physics step the scene takes

// A stretch of play that may turn into a dead end once it lasts long enough.
struct Stretch {
    bool open = false;
    double start = 0;
    // Counts played seconds only, while `start` keeps the moment the stretch opened, even if an
    // absence lies in between.
    double play = 0;
    std::string reason;
};

// Holds references to the options, game, strategy and report, so all four must outlive it. It is
// meant for a single call of Go, as the clock, counters and milestone index are never reset.
class Run {
public:
    Run(const SimOptions& o, game::Game& g, Strategy& s, Report& r) : options_(o), game_(g), strategy_(s), player_(g), report_(r) {
        player_.WriteScript(o.script);
    }

    // An absence is cut at the end of the run: one of 8 h begun at 3000 s of a 3600 s run lasts
    // 600 s. Played seconds are not cut, so an end at 3.6 s stops the clock at 4. With 0 hours the
    // loop is skipped, but one sample and the totals are still written.
    void Go() {
        const double end = options_.hours * 3600;
        // The first frame starts the scene; the player looks at it afterwards, as every frame.
        while (now_ < end && !game_.failed()) {
            const double away = strategy_.AwayFor(now_);
            if (away > 0) {
                GoAway(std::min(away, end - now_));
            } else {
                PlaySecond();
            }
            // Absences count as one step like a played second, so this is a rate of calls, not of
            // simulated time.
            if (options_.progress && ++steps_ % 32 == 0) options_.progress(now_ / end);
        }
        // A stretch still open at the end is only kept if it is closed here, before Finish sorts
        // the dead ends.
        Close(stuck_, now_);
        Close(capped_, now_);
        Sample(true);
        Finish();
    }

private:
    const SimOptions& options_;
    game::Game& game_;
    Strategy& strategy_;
    Player player_;
    Report& report_;
    // Simulated seconds since the run began. It moves only at the end of a played second or of an
    // absence; moments inside a second are passed around as `t`.
    double now_ = 0;
    long steps_ = 0;
    double nextSample_ = 0;
    double played_ = 0, away_ = 0, pastSilos_ = 0;
    int productChanges_ = 0, prestigeUpgrades_ = 0;
    // From an offer's key to its place in the report's milestones. Indices are kept because
    // references would break when the vector grows; they hold until Finish sorts it.
    std::map<std::string, size_t> milestoneAt_;
    Stretch stuck_, capped_;

    GameData& data() { return game_.context().gameData; }

    void PlaySecond() {
        // A second is one frame, or for an eager tapper cut where the button lights up, in
        // 64ths: binary fractions that add up to exactly one second on the tick's countdown
        // and on the clock.
        int used = 0;
        while (used < kSteps) {
            int step = kSteps - used;
            if (strategy_.TapsEagerly()) {
                // Looked up again for each slice, as the frame or the strategy may have changed
                // the scene. Without a button the rest of the second is one frame.
                const ProduceButtonUi* button = player_.ProduceButton();
                if (button && !button->buttonIsActive()) {
                    const double need = static_cast<double>(button->ProductionTime) - button->ProductionTimeTmp;
                    // Rounds up so that the button is ready when the slice ends: 0.3 s left gives
                    // 19.2, so 20 steps or 0.3125 s, and 44 steps remain. The lower bound of 1
                    // keeps the loop moving when no time is left, the upper keeps the frame inside
                    // this second.
                    step = std::clamp(static_cast<int>(std::ceil(need * kSteps)), 1, step);
                }
            }
            player_.RunFrame(static_cast<double>(step) / kSteps);
            used += step;
            const double t = now_ + static_cast<double>(used) / kSteps;
            strategy_.Play(player_, t);
            player_.CloseScreens();
            Record(t);
        }
        // The clock must move before Observe, because Extend dates a new stretch one second back
        // from it.
        now_ += 1;
        played_ += 1;
        Observe(true);
        if (now_ >= nextSample_) Sample(true);
    }

    // One sample before and one after frame the gap, the second marked as not online. The silos
    // are read before leaving, as they decide what this absence keeps.
    void GoAway(double seconds) {
        Sample(true);
        const double keeps = static_cast<double>(data().Silos) * 7200;
        player_.GoAway(seconds);
        now_ += seconds;
        away_ += seconds;
        report_.absences.push_back({now_ - seconds, seconds, std::min(seconds, keeps)});
        // Two silos keep 14400 s, so after 36000 s away 21600 are past them and the dead end
        // starts 4 h into the absence. It is reported at once, without the minimum length that
        // Close asks for, and with no play in it.
        if (seconds > keeps) {
            pastSilos_ += seconds - keeps;
            report_.deadEnds.push_back({now_ - seconds + keeps, now_, 0,
                                        fmt::format("away past what the silos keep ({} silo(s), {} kept of {})", data().Silos,
                                                    Clock(keeps), Clock(seconds))});
        }
        Sample(false);
        // The strategy may buy on its return, so Record and Observe come after it and see the
        // result.
        strategy_.Returned(player_, now_);
        player_.CloseScreens();
        Record(now_);
        Observe(false);
    }

    void Record(double t) {
        for (const Offer& o : player_.TakeBought()) {
            Milestone& m = MilestoneFor(o);
            if (m.firstBought < 0) m.firstBought = t;
            // An offer can become affordable and be bought before Observe ever sees it; the
            // purchase then sets both times.
            if (m.firstAffordable < 0) m.firstAffordable = t;
            int level = o.id;
            // A generator's id says which one it is, not how far it is, so the level is read from
            // the game.
            if (o.kind == OfferKind::Generator) level = game_.context().generators[static_cast<size_t>(o.id)]->Owned;
            // Buying something that helps is progress, even if the money is gone again at once.
            if (o.addedSomething) Close(stuck_, t);
            if (o.kind == OfferKind::Product) ++productChanges_;
            if (o.kind == OfferKind::Prestige) ++prestigeUpgrades_;
            report_.purchases.push_back({t, KindName(o.kind), o.name, level, o.slot, o.price, data().Money, o.diamonds, o.addsIncome});
        }
    }

    // Finds the entry of an offer or appends a new one with both times at -1. The reference is
    // good only until the next call, which may grow the vector.
    Milestone& MilestoneFor(const Offer& o) {
        auto [it, added] = milestoneAt_.try_emplace(o.Key(), report_.milestones.size());
        if (added) report_.milestones.push_back({KindName(o.kind), o.name});
        return report_.milestones[it->second];
    }

    void Observe(bool online) {
        const std::vector<Offer> offers = player_.Offers();
        bool stockAffordable = false, anyStock = false;
        for (const Offer& o : offers) {
            // Called for unaffordable offers as well, so that they appear in the report even if
            // they never come within reach.
            Milestone& m = MilestoneFor(o);
            if (o.affordable && m.firstAffordable < 0) m.firstAffordable = now_;
            if (o.kind == OfferKind::Stock) {
                anyStock = true;
                stockAffordable = stockAffordable || o.affordable;
            }
            // An upgrade that widens every stock lifts the cap as well as a bigger stock does.
            if (o.kind == OfferKind::Generator && o.affordable &&
                game_.context().generators[static_cast<size_t>(o.id)]->generatorType ==
                    IdleEngine::Generators::GeneratorType::BeestockMultiplier)
                stockAffordable = true;
        }
        const bool tapping = strategy_.TapsEagerly();
        // Being stuck and being capped are tracked apart and may overlap: a farm at its bee cap
        // can still have something useful to buy.
        if (SomethingUsefulAffordable(player_, tapping)) {
            Close(stuck_, now_);
        } else {
            Extend(stuck_, online, "nothing affordable that adds to the income");
        }
        const GameData& g = data();
        if (g.producedBees >= g.MaxProduceBees && !stockAffordable) {
            // No stock offer at all means the slots are full with the biggest; offers that cost
            // too much give the other reason.
            Extend(capped_, online, anyStock ? "bees at the cap, nothing affordable lifts it" : "bees at the cap, every stock slot holds the biggest stock and nothing affordable lifts it");
        } else {
            Close(capped_, now_);
        }
    }

    // Opens the stretch on the first call and keeps that first reason. A played second has already
    // passed, so at a clock of 100 it starts at 99; after an absence it starts at the return and
    // gains no play.
    void Extend(Stretch& s, bool online, const char* reason) {
        if (!s.open) s = {true, online ? now_ - 1 : now_, 0, reason};
        if (online) s.play += 1;
    }

    // Ends a stretch, keeping it as a dead end if it lasted.
    void Close(Stretch& s, double t) {
        // Exactly 600 s of play is still dropped. Closing a stretch that is not open does nothing.
        if (s.open && s.play > kDeadEndSeconds) report_.deadEnds.push_back({s.start, t, s.play, s.reason});
        s.open = false;
    }

    // Also moves the next sample time past the clock, so a long absence leaves no backlog: at one
    // sample every 60 s, a clock of 10000 sets the next to 10020. The interval must be above 0 for
    // that loop to end.
    void Sample(bool online) {
        const GameData& g = data();
        const game::GameContext& c = game_.context();
        double dearest = 0;
        for (const Offer& o : player_.DiamondOffers()) dearest = std::max(dearest, o.price);
        report_.samples.push_back({now_, g.Money, g.producedBees, g.MaxProduceBees, g.MoneyRatePerTick, g.produceBeesPerTick,
                                   g.HoneyRatePerMinute, c.productData.ProductIdInSlott, c.prestigeData.prestigeIdInSlott, online,
                                   g.Diamonds, g.DiamondPiggyBank, dearest});
        while (nextSample_ <= now_) nextSample_ += options_.sampleEvery;
    }

    void Finish() {
        const GameData& g = data();
        const game::GameContext& c = game_.context();
        Totals& t = report_.totals;
        t.moneyNow = g.Money;
        t.moneyMadeAllTime = g.ProducedMoneyAllTime;
        t.beesNow = g.producedBees;
        t.beesMadeAllTime = g.producedBeesAllTimes;
        t.moneyPerSecond = g.MoneyRatePerTick;
        t.product = c.productData.ProductIdInSlott;
        // The name stays empty when no product in the list has the id.
        for (const HoneyProduct& p : c.productData.honeyProductList) {
            if (p.id == t.product) t.productName = p.productName;
        }
        t.prestige = c.prestigeData.prestigeIdInSlott;
        t.purchases = static_cast<int>(report_.purchases.size());
        t.productChanges = productChanges_;
        t.prestigeUpgrades = prestigeUpgrades_;
        t.taps = player_.taps();
        t.secondsPlayed = played_;
        t.secondsAway = away_;
        t.secondsAwayPastSilos = pastSilos_;
        t.buttonPurchases = player_.buttonPurchases();
        t.operationPurchases = player_.operationPurchases();
        for (int i = 0; i < kOfferKinds; ++i) {
            const auto k = static_cast<OfferKind>(i);
            const std::string way = player_.HowBought(k);
            if (!way.empty()) report_.howBought.emplace_back(KindName(k), way);
        }
        // In the order the player met them; what never came within reach last.
        std::stable_sort(report_.milestones.begin(), report_.milestones.end(), [](const Milestone& a, const Milestone& b) {
            // A time of -1 would sort first, so it is compared as infinity. Being stable, the sort
            // leaves equal times in the order the offers were met.
            return (a.firstAffordable < 0 ? INFINITY : a.firstAffordable) < (b.firstAffordable < 0 ? INFINITY : b.firstAffordable);
        });
        // The sort has moved the entries, so the stored indices no longer fit.
        milestoneAt_.clear();
        // Dead ends are added when they end, and two kinds can overlap, so they are not yet in
        // order of start.
        std::stable_sort(report_.deadEnds.begin(), report_.deadEnds.end(),
                         [](const DeadEnd& a, const DeadEnd& b) { return a.start < b.start; });
    }
};

}  // namespace

// Returns false with `error` set when the options are bad or the game fails. The report is left
// alone until the options and the folder have been checked; after a failure in the game it may be
// partly filled.
bool RunSimulation(const SimOptions& options, Report& report, std::string& error) {
    std::unique_ptr<Strategy> strategy = MakeStrategy(options.strategy, options.visitHours);
    if (!strategy) {
        // Trying the name again without the visit hours tells a bad list of hours from an unknown
        // strategy.
        error = MakeStrategy(options.strategy) ? "the visits must be hours of a day, rising, each five minutes before the next and the last before midnight"
                                               : "unknown strategy \"" + options.strategy + "\"";
        return false;
    }
    // The negated comparison also turns away NaN, and isfinite an endless run.
    if (!(options.hours >= 0) || !std::isfinite(options.hours)) {
        error = "the hours must be a number of 0 or more";
        return false;
    }
    // Declared before the game's block, so the folder is still there while the game shuts down.
    engine::TempFolder folder("beefarm-sim");
    if (folder.path().empty()) {
        error = "cannot make a temporary data folder";
        return false;
    }
    const auto started = std::chrono::steady_clock::now();
    report = {};
    report.strategy = strategy->Name();
    report.seed = options.seed;
    report.hours = options.hours;
    report.content = options.contentDir.string();
    {
        // Clock, seed and start time are all given, so the run does not hang on the real time of
        // day.
        game::Game game({.dataDir = folder.path(),
                         .nowTicks = options.startTicks,
                         .seed = options.seed,
                         .fixedClock = true,
                         .contentDir = options.contentDir});
        if (!game.Init(error)) return false;
        // The farm's motion (bees in flight, barrels on the belts, cars) is decoration that no
        // record depends on and a headless player never sees: one physics step a frame instead of
        // fifty a second. The driver runs the game's own step; the agreement test plays both.
        game.scene().time().fixedDeltaTime = kWorldStep;
        if (options.script) {
            options.script->Comment(fmt::format(
                "beefarm sim --strategy {} --hours {} --seed {}, as driver commands; the same game on a new data folder:\n"
                "  beefarm --headless --content {} --seed {} --now {} --data-dir NEW_FOLDER --script THIS_FILE",
                strategy->Name(), options.hours, options.seed, options.contentDir.string(), options.seed, options.startTicks));
        }
        Run(options, game, *strategy, report).Go();
        // A fault only ends the loop in Go, so it has to be asked for here. The script then gets
        // no closing `state`.
        if (game.failed()) {
            error = "the game stopped: " + (game.fault() ? game.fault()->what : std::string("a fault"));
            return false;
        }
        if (options.script) options.script->Finish();
        // Called while the game still exists; it is destroyed at the end of this block, and that
        // time counts in the wall time below.
        if (options.finished) options.finished(game);
    }
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return true;
}

}  // namespace sim
