#include "ui/SpeeCarBoosterPanelUi.h"

#include "ui/GuiController.h"

SpeeCarBoosterPanelUi::SpeeCarBoosterPanelUi(GameData& data, GuiController& gui)
    : DiamondBoosterPanel(&data, "SpeeCarBoosterPanelUi"), _guiController(&gui) {}

// Every screen closes, so the convoy is in view.
void SpeeCarBoosterPanelUi::OnPaid() {
    if (GuiController* gui = _guiController.Get()) {
        gui->DeselectAllPannels();
        gui->DeselectAllModals();
    }
}
