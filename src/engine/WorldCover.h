// WorldCover: put on a screen element that hides the world while it is active (a page over the
// farm), so the world's decorative motion lets the scene sleep instead of drawing unseen frames.
#pragma once

#include "engine/Scene.h"

namespace engine {

class WorldCover : public Component {
public:
    void OnEnable() override { scene().AddWorldCover(); }
    void OnDisable() override { scene().RemoveWorldCover(); }
};

}  // namespace engine
