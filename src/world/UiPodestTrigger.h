// UiPodestTrigger: a bee-stock pedestal in the farm; a tap opens the bee house page on its slot.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class BeeHousePage;

class UiPodestTrigger : public engine::Component {
public:
    int slottId = 1;  // bee-stock slots count from 1

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerRelease(bool endedDrag);

private:
    // The page a tap opens, found through the screen controller at the first tap (the page is
    // closed, so no search by name finds it).
    engine::Ref<BeeHousePage> _Page;
    engine::ScopedConnection tap_;  // held while enabled
};
