// Assembles the screens under the object named "Canvas": the top bar, the bottom menu, every
// page and popup the screen controller opens, their transitions, and the wiring between them.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameContext.h"

namespace game {

// `canvas` is the "Canvas" root (with its RectTransform and Canvas). Call it before the scene
// begins, after the managers: the screen controller then closes everything before the clock's
// first frame, so an offline report opened there stays open.
void BuildCanvas(engine::Scene& scene, GameContext& context, engine::GameObject& canvas);

}  // namespace game
