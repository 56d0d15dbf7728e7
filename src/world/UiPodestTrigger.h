// UiPodestTrigger: a bee-stock pedestal in the farm; a tap opens the bee house offers for its slot.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class UiPodestTrigger : public engine::Component {
public:
    int slottId = 1;  // bee-stock slots count from 1

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerRelease(bool endedDrag);

private:
    engine::ScopedConnection tap_;  // held while enabled
};
