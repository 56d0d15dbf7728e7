// Shopper: the two ways the strategies choose what to buy. Both take a new honey product or
// prestige level as soon as the money made allows it (the higher step first); otherwise the
// cheapest affordable offer, or the offer that pays for itself soonest.
#pragma once

#include <optional>

#include "sim/Player.h"

namespace sim {

// How long an offer takes to pay for itself, in seconds, judged `horizon` seconds ahead: the
// money rate the game's calculators give with the offer against without it, each at the bees
// the farm would have by then (kept under the bee cap). Infinite when it adds nothing.
double PaybackSeconds(Player& player, const Offer& offer, double horizon, bool tapping);

// The next reset step that is affordable (prestige before product).
std::optional<Offer> AffordableStep(const std::vector<Offer>& offers);

// Buys at most `most` offers, one choice at a time; returns how many were bought.
int ShopCheapest(Player& player, int most);
int ShopBestPayback(Player& player, int most, bool tapping);

// Whether anything affordable would help now: a step, or an offer that pays back at all.
bool SomethingUsefulAffordable(Player& player, bool tapping);

// What a diamond offer is worth to a player who thinks `horizon` seconds ahead, in seconds of
// the farm's income now: a time warp its hours, a diamond upgrade what it adds over the
// horizon, a price reducer the share of the spending so far (over `now` seconds) it saves, a
// silo the time it keeps more of the player's daily `absences` (seconds each).
double DiamondWorth(Player& player, const Offer& offer, double horizon, double now, const std::vector<double>& absences);

// The diamond offer a player takes now: the one worth most for its price when affordable;
// when it is not, nothing while the diamonds coming in reach it within `saveDays` days (the
// player saves for it), else the best affordable one. None when nothing is worth buying.
std::optional<Offer> ChooseDiamondOffer(Player& player, double horizon, double now, double saveDays,
                                        const std::vector<double>& absences);

}  // namespace sim
