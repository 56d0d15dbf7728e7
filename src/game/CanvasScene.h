// Assembles the screens under the object named "Canvas": the screen controller and its helpers,
// the production button, every page and popup of the screen registry, and the two bars.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameContext.h"
#include "game/screens/Binder.h"

namespace game {

// `canvas` is the "Canvas" root (with its RectTransform and Canvas). Call it before the scene
// begins, after the managers: the screen controller then closes everything before the clock's
// first frame, so an offline report opened there stays open. With `wiring`, every field a
// builder binds is remembered there, for a check after assembly.
void BuildCanvas(engine::Scene& scene, GameContext& context, engine::GameObject& canvas, ui::Wiring* wiring = nullptr);

}  // namespace game
