// The parts of the canvas that stay while pages come and go: the production button over the
// farm, the top bar with the counters and the bottom menu of the pages.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameContext.h"
#include "game/screens/Binder.h"

namespace game {

struct CanvasKit;

// The big round button near the bottom of `parent` (the canvas or a part spanning it), above
// the bottom menu. Object "ProduceButtonUi" with the children named after its fields.
void BuildProduceButton(engine::Scene& scene, GameContext& context, engine::GameObject& parent, ui::Wiring* wiring = nullptr);

// "NextGoalUi": the card beside the production button with the way to the next honey or
// prestige level; a tap opens that ladder's page.
void BuildNextGoal(const CanvasKit& kit);

// "TopPannelUi" along the top of the canvas.
void BuildTopBar(const CanvasKit& kit);

// "BottomMenu" along the bottom of the canvas: a button for each screen of the registry that
// names one, opening it.
void BuildBottomMenu(const CanvasKit& kit);

// "SaveNotice": the banner under the top bar telling the player what became of their save.
void BuildSaveNotice(const CanvasKit& kit);

// "Toasts": the alerts stacked above the production button, with the rules, watchers and bonus
// timer that post them; over the pages and bars, under the popups.
void BuildToasts(const CanvasKit& kit);

}  // namespace game
