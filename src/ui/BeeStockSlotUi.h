// BeeStockSlotUi: the panel of one bee stock slot on the bee-house page: the stock's picture and
// name, the bees it holds with the generator bonus, and the button to the bigger stocks.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "production/BeeStock.h"

class BeestockData;
class GuiController;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class BeeStockSlotUi : public engine::Component {
public:
    BeeStockSlotUi() = default;
    BeeStockSlotUi(BeestockData& stocks, GuiController& gui);

    BeestockData* _beeStockData = nullptr;
    engine::Ref<GuiController> guiController;
    int SlottNr = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> lbl_Amount;
    BeeStock beeStock;
    std::string fallback = "stock_0";
    // The stock's name, or that the slot is empty.
    engine::Ref<engine::Text> lbl_Name;
    // Under the amount: "bees", and how many of them the upgrades add.
    engine::Ref<engine::Text> lbl_Bonus;
    // The way to the bigger stocks: "Build" on an empty slot, "Upgrade" on a filled one; the
    // biggest stock shows the max plate instead.
    engine::Ref<engine::Button> btnUpdate;
    engine::Ref<engine::Text> lbl_Button;
    engine::ObjectHandle maxPanel;

    void Init(int slottId);
    void Calculate();
    void BtnUpdate_OnClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
