// Barn: the red barn on the farm, where the honey is made into the product the farm sells; a
// tap opens the honey products page, as the silo's opens the silo page.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class Barn : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerRelease(bool endedDrag);

private:
    engine::ScopedConnection tap_;  // held while enabled
};
