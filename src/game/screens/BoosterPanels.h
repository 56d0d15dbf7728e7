// The diamond boosters' cards, for the boosters page and the price-reducer page: a picture on
// its plate, what the booster does, and the diamond buy button that dims while it is out of
// reach (or, for a reducer already owned, its marker).
#pragma once

#include "engine/GameObject.h"
#include "game/screens/ScreenRegistry.h"

namespace game {

// A card per time warp and per convoy of the content, in that order, appended to `list`.
void BuildTimeWarpAndConvoyPanels(const ScreenBody& b, engine::GameObject& list);
// A card per reducer, appended to `list`.
void BuildReducerPanels(const ScreenBody& b, engine::GameObject& list);

}  // namespace game
