// The parts the two ladder pages share: the strip with the money made with the product in
// production, which gates both ladders, the list of rows under it, and the frame of a row.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "game/screens/Layout.h"
#include "game/screens/ScreenRegistry.h"

namespace game {

struct LadderPageParts {
    engine::GameObject& strip;  // holds the amount's label
    ui::Area amount;            // where the amount goes, in the strip's units
    engine::GameObject& list;   // the rows go here
    float rowWidth;
};
// The strip under the page's hint and the scrolling list under it, spaced so that a ladder of
// n rows is 60 + 280 n units high.
LadderPageParts BuildLadderPage(const ScreenBody& b);

// One row of a ladder, `width` wide, as a list row: a card with its shadow, the picture plate
// on the left, the text column and the action column on the right, in the row's units.
struct LadderRowFrame {
    engine::GameObject& row;
    engine::GameObject& plate;
    ui::Area card;
    ui::Area text;
    ui::Area action;
};
LadderRowFrame BuildLadderRow(engine::GameObject& list, float width);

// A caption and a coin across `at` under `parent`, named after the value `name`; returns where
// the value goes.
inline constexpr const char* kWidestAmount = "888.888 Qa";  // what amount labels are sized for
ui::Area PriceLine(engine::GameObject& parent, const std::string& name, const ui::Area& at, const std::string& caption);

// The parts of the action column: the tick of an entry behind the player, the label of the
// current one, the tag of the ladder's top, each bound to its field by the caller.
ui::Area TickArea(const ui::Area& action);
ui::Area CurrentArea(const ui::Area& action);
ui::Area ButtonArea(const ui::Area& action);
ui::Area TagArea(const ui::Area& action);

// The text with the most characters: the one a label set later at run time is sized for.
std::string Longest(const std::vector<std::string>& texts);

}  // namespace game
