// The two upgrade animations that play over everything after a product change or a prestige:
// the new honey or the new bee springs in with a word on the fresh run, holds a moment, fades
// and goes. A tap anywhere ends one early.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameContext.h"

namespace game {

// "POPUPS", the layer the animations play in, under `canvas`: made the first time, so call it
// once every screen is built and it lies above them all.
engine::GameObject& PopUpsLayer(engine::GameObject& canvas);

// The animation of a product change: the product now in production (Anim_HoneyUpgrade_PopUp).
engine::Template ProductUpgradeAnimation(GameContext& context);
// The animation of a prestige upgrade: the bee of the level now in effect (AnimatedPrestigeUpgradeUi).
engine::Template PrestigeUpgradeAnimation(GameContext& context);

}  // namespace game
