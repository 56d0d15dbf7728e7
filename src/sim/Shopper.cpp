/*
 * Decides what a simulated player buys, with money or with diamonds. The two Shop functions loop:
 * they read the offers anew, take an affordable step if there is one, otherwise choose by price or
 * by payback, and stop at the first refused purchase or when nothing fits. PaybackSeconds and
 * DiamondWorth judge single offers by asking the player for trial outlooks with and without the
 * offer. No state is kept here between calls; money, bees and spending are read from the player
 * and the game's data.
 */
#include "sim/Shopper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameData.h"

namespace sim {

namespace {

// Infinity loses each "p < best" comparison, so an offer that never pays back is never picked,
// with no extra test.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Steps stay out of the price and payback comparisons; AffordableStep deals with them first.
bool IsStep(const Offer& o) { return o.kind == OfferKind::Product || o.kind == OfferKind::Prestige; }

// The bees a player expects by `horizon` seconds from now: what the farm breeds and the taps
// add, held at the cap (the tick and the button both stop there).
double BeesAhead(const Outlook& o, double bees, double horizon, bool tapping) {
    // A count already above the cap is kept, where the min below would cut it down.
    if (bees >= o.beeCap) return bees;
    // The floor of 1/64 s avoids a division by zero and matches the finest frame the simulator
    // plays. A cooldown of 10 s over 600 s gives 60 taps.
    const double taps = tapping ? horizon / std::max(1.0 / 64, o.tapCooldown) : 0;
    // With 100 bees, 1 a tick, 60 taps of 5 and a cap of 900, 100 + 600 + 300 = 1000 is held at
    // 900.
    return std::min(o.beeCap, bees + o.beesPerTick * horizon + taps * o.beesPerTap);
}

// Pumps and the upgrades that add pump room raise the honey capacity, not the income. A player
// buys them when the game warns that the pumps are nearly full, with small change only.
constexpr double kPumpAlert = 0.85;
// With 1000 in hand, pump room may cost at most 250.
constexpr double kPumpShareOfMoney = 0.25;

// The kind must be tested before the lookup, as only a generator offer's id is used as an index
// into the generators.
bool AddsPumpRoom(Player& player, const Offer& o) {
    if (o.kind == OfferKind::Pump) return true;
    if (o.kind != OfferKind::Generator) return false;
    const auto type = player.game().context().generators[static_cast<size_t>(o.id)]->generatorType;
    return type == IdleEngine::Generators::GeneratorType::Honeypump || type == IdleEngine::Generators::GeneratorType::PumpenSlott;
}

// Gives the cheapest small purchase that adds pump room, or null while the honey rate is at or
// below the alert: at a maximum of 1000 a minute it takes more than 850. The result points into
// `offers`, so it lasts only as long as that vector.
const Offer* PumpRoomWanted(Player& player, const std::vector<Offer>& offers) {
    const GameData& g = player.game().context().gameData;
    if (!(g.HoneyRatePerMinute > kPumpAlert * g.MaxProduceHoneyPerMinute)) return nullptr;
    const Offer* pick = nullptr;
    for (const Offer& o : offers) {
        if (o.affordable && o.price <= kPumpShareOfMoney * g.Money && AddsPumpRoom(player, o) && (!pick || o.price < pick->price))
            pick = &o;
    }
    return pick;
}

}  // namespace

// Compares the income at the bees expected after `horizon`, each side growing under its own
// outlook. This way an offer that only speeds up breeding or lifts the cap still shows a gain,
// which a comparison at today's bees would miss. A price of 600 for a gain of 2 a second gives 300
// s. Steps and pumps are never judged this way.
double PaybackSeconds(Player& player, const Offer& offer, double horizon, bool tapping) {
    if (IsStep(offer) || offer.kind == OfferKind::Pump) return kNever;
    const double bees = player.game().context().gameData.producedBees;
    const Outlook now = player.Now();
    const Outlook with = player.Trial(&offer, bees);
    const double without = player.Trial(nullptr, BeesAhead(now, bees, horizon, tapping)).moneyPerTick;
    const double gain = player.Trial(&offer, BeesAhead(with, bees, horizon, tapping)).moneyPerTick - without;
    // Written as a negation so that a NaN gain also counts as none.
    if (!(gain > 0)) return kNever;
    return offer.price / gain;
}

// Returns a copy, which outlives the offers it came from.
std::optional<Offer> AffordableStep(const std::vector<Offer>& offers) {
    std::optional<Offer> step;
    for (const Offer& o : offers) {
        if (!o.affordable || !IsStep(o)) continue;
        // A product fills the place only while it is empty; a prestige offer replaces whatever is
        // there, wherever it stands in the list.
        if (!step || o.kind == OfferKind::Prestige) step = o;
    }
    return step;
}

// Prices and affordability may change with each purchase, so the offers are fetched again every
// time round.
int ShopCheapest(Player& player, int most) {
    int bought = 0;
    while (bought < most) {
        const std::vector<Offer> offers = player.Offers();
        if (auto step = AffordableStep(offers)) {
            if (!player.Buy(*step)) break;
            ++bought;
            continue;
        }
        const Offer* pick = nullptr;
        for (const Offer& o : offers) {
            if (o.affordable && !IsStep(o) && (!pick || o.price < pick->price)) pick = &o;
        }
        // A refused purchase must end the loop: the same offer would be picked again without end.
        if (!pick || !player.Buy(*pick)) break;
        ++bought;
    }
    return bought;
}

int ShopBestPayback(Player& player, int most, bool tapping) {
    constexpr double kHorizon = 600;
    int bought = 0;
    while (bought < most) {
        const std::vector<Offer> offers = player.Offers();
        if (auto step = AffordableStep(offers)) {
            if (!player.Buy(*step)) break;
            ++bought;
            continue;
        }
        // Comes before the payback choice, because PaybackSeconds rates pumps as never paying
        // back.
        if (const Offer* room = PumpRoomWanted(player, offers)) {
            if (!player.Buy(*room)) break;
            ++bought;
            continue;
        }
        // With nothing affordable there is nothing to choose yet.
        if (std::none_of(offers.begin(), offers.end(), [](const Offer& o) { return o.affordable; })) break;
        // The best offer overall; when it is out of reach, the player saves for it unless
        // something affordable pays back before the money for it is there.
        const Offer* best = nullptr;
        double bestPayback = kNever;
        const Offer* bestAffordable = nullptr;
        double bestAffordablePayback = kNever;
        for (const Offer& o : offers) {
            if (IsStep(o)) continue;
            const double p = PaybackSeconds(player, o, kHorizon, tapping);
            if (p < bestPayback) best = &o, bestPayback = p;
            if (o.affordable && p < bestAffordablePayback) bestAffordable = &o, bestAffordablePayback = p;
        }
        if (!best) break;
        const Offer* pick = best->affordable ? best : nullptr;
        if (!pick && bestAffordable) {
            const double rate = player.Now().moneyPerTick;
            const double money = player.game().context().gameData.Money;
            // If the best costs 1000 with 400 in hand and 2 a second coming in, the wait is 300 s:
            // an affordable offer paying back in 250 s is bought first, one needing 350 s is not.
            // With no income the wait is infinite, so any affordable offer that pays back wins.
            const double wait = rate > 0 ? (best->price - money) / rate : kNever;
            if (bestAffordablePayback < wait) pick = bestAffordable;
        }
        if (!pick || !player.Buy(*pick)) break;
        ++bought;
    }
    return bought;
}

bool SomethingUsefulAffordable(Player& player, bool tapping) {
    for (const Offer& o : player.Offers()) {
        if (!o.affordable) continue;
        // Uses the same 600 s horizon as ShopBestPayback, so both agree on what helps. A pump
        // alone does not count.
        if (IsStep(o) || PaybackSeconds(player, o, 600, tapping) < kNever) return true;
    }
    return false;
}

double DiamondWorth(Player& player, const Offer& offer, double horizon, double now, const std::vector<double>& absences) {
    const double income = player.Now().moneyPerTick;
    switch (offer.kind) {
        // The id of a time warp is its length in hours.
        case OfferKind::TimeWarp: return offer.id * 3600.0;
        case OfferKind::Generator: {
            if (!(income > 0)) return 0;
            const double bees = player.game().context().gameData.producedBees;
            // Both trials use today's bees. A gain of 5 on an income of 10 over a horizon of 86400
            // s is worth 43200 s.
            const double gain = player.Trial(&offer, bees).moneyPerTick - player.Trial(nullptr, bees).moneyPerTick;
            return gain > 0 ? gain / income * horizon : 0;
        }
        case OfferKind::Reducer: {
            if (!(income > 0) || !(now > 0)) return 0;
            // Each halves the prices of one kind; what that kind cost so far says what it saves.
            OfferKind kind = OfferKind::Generator;
            if (offer.id == 1) kind = OfferKind::Pump;
            if (offer.id == 2) kind = OfferKind::Stock;
            // Having spent 7200 in 3600 s is 2 a second, of which half is saved; at an income of 4
            // over 86400 s that is worth 21600 s.
            return 0.5 * player.spent(kind) / now * horizon / income;
        }
        case OfferKind::Silo: {
            const double kept = player.game().context().gameData.Silos * 7200.0;
            double more = 0;
            // Each silo keeps 7200 s. With one silo, an absence of 10000 s gains 2800 s from a
            // second one, and an absence of 7200 s or less gains nothing.
            for (double away : absences) more += std::min(away, kept + 7200) - std::min(away, kept);
            // The absences are those of one day, so they are scaled by the horizon in days.
            return more * horizon / 86400;
        }
        default: return 0;
    }
}

std::optional<Offer> ChooseDiamondOffer(Player& player, double horizon, double now, double saveDays,
                                        const std::vector<double>& absences) {
    const std::vector<Offer> offers = player.DiamondOffers();
    const GameData& g = player.game().context().gameData;
    const Offer* best = nullptr;
    const Offer* bestAffordable = nullptr;
    double bestValue = 0, bestAffordableValue = 0;
    for (const Offer& o : offers) {
        // The worth is divided by the price below, so a price of 0 has to be skipped.
        if (!(o.price > 0)) continue;
        const double value = DiamondWorth(player, o, horizon, now, absences) / o.price;
        // Starting from 0, this leaves out offers that are worth nothing.
        if (value > bestValue) best = &o, bestValue = value;
        if (o.affordable && value > bestAffordableValue) bestAffordable = &o, bestAffordableValue = value;
    }
    if (!best) return std::nullopt;
    if (best->affordable) return *best;
    // Diamonds come in from the videos and the piggy bank: at the rate so far, at least a day's.
    const double days = std::max(1.0, now / 86400);
    const double perDay = (g.ProducedDiamondsAllTime + g.DiamondPiggyBank) / days;
    // After two days with 40 diamonds made or in the piggy bank, 20 come in a day; with `saveDays`
    // at 3 the player waits while at most 60 are missing.
    if (best->price - g.Diamonds <= saveDays * perDay) return std::nullopt;
    if (bestAffordable) return *bestAffordable;
    return std::nullopt;
}

}  // namespace sim
