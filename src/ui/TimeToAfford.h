// TimeToAfford: how long a steady income takes to pay a price, and the words a buy button shows
// for it ("in 2 m 15 s", "—" when nothing comes in). Pure: any panel can ask on its refresh.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Localization;
}

// Seconds until `have` reaches `price` at `perSecond`: 0 when it already does; nullopt when it
// never will at this rate (no income, or a value that is not a number). A wait too long for a
// double is +infinity.
std::optional<double> TimeToAfford(double price, double have, double perSecond);

// The wait in words: the two largest units, rounded up so the player is never told too little
// ("in 45 s", "in 2 m 15 s", "in 3 h 5 m", "in 2 d 4 h"), "in over a year" beyond a year, "—" for
// nullopt and "" for 0. Texts in the current language of `loc` (English without one).
std::string TimeToAffordText(std::optional<double> seconds, const engine::Localization* loc);
