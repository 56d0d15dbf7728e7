// Assembles the farm scene and the canvas.
#pragma once

#include "engine/Scene.h"
#include "game/GameContext.h"

namespace game {

void BuildFarmScene(engine::Scene& scene, GameContext& context);

}  // namespace game
