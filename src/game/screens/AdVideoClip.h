// The clip the simulated video plays: a short scene of the farm made in the frame the ad
// service hands over (see AdService::clip and AdVideoClip).
#pragma once

#include "engine/GameObject.h"

namespace game {

void BuildAdVideoClip(engine::GameObject& frame);

}  // namespace game
