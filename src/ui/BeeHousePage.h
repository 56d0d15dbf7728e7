// BeeHousePage: the bee-house page: the farm's four bee stock slots side by side, each in its
// BeeStockSlotUi, so the player sees every hive and the way to a bigger one.
#pragma once

#include <array>

#include "engine/GameObject.h"

class BeeStockSlotUi;

class BeeHousePage : public engine::Component {
public:
    // The panels of slots 1 to 4, in order.
    std::array<engine::Ref<BeeStockSlotUi>, 4> stockUis;

    // Shows every slot as it is now. The page's fade-in is its ScreenTransition's, run when the
    // screen controller makes it active.
    void Init();
};
