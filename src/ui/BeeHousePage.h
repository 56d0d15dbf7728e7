// BeeHousePage: the bee-house page. Opened from a bee-stock pedestal in the farm it shows that
// one slot in its panel (stockUi); opened from the bottom menu it shows the farm's four slots
// side by side, each in its own panel. Every panel leads to the bigger stocks.
#pragma once

#include <array>

#include "engine/GameObject.h"

class BeeStockSlotUi;
class UiPage;
namespace engine {
class Text;
}

class BeeHousePage : public engine::Component {
public:
    // The panel that shows the slot of the tapped pedestal.
    engine::Ref<BeeStockSlotUi> stockUi;
    // Its caption: which slot it shows.
    engine::Ref<engine::Text> lbl_Slot;
    // The page's entrance: its fade-in, then its panels pop in.
    engine::Ref<UiPage> _uiPage;
    // The panels of slots 1 to 4, in order, for the view of every slot.
    std::array<engine::Ref<BeeStockSlotUi>, 4> stockUis;

    // Fades the page in and shows slot `slotId` in stockUi. A closed page is opened through the
    // screen controller, which closes the others; becoming active plays the fade-in.
    void Init(int slotId);
    // Shows every slot as it is now (the bottom menu's view). The controller has opened the
    // page, and its fade-in is running.
    void Init();

private:
    // Which panels the page shows and pops in after its fade-in: stockUi alone, or the four.
    void ShowPanels(bool single);
};
