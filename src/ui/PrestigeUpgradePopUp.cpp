#include "ui/PrestigeUpgradePopUp.h"

#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/GuiController.h"
#include "ui/ProductPanelUi.h"

void PrestigeUpgradePopUp::OnEnable() {
    // Filled once on its own, so that it never shows the template's pictures; the controller
    // calls Init again on every opening.
    if (filled_) return;
    filled_ = true;
    LadderComparePopUp::Init();
}

std::string PrestigeUpgradePopUp::Worth(const PrestigeLevel& level) const { return "Bonus:  x" + PlainNumber(level.prestigeFaktor); }

void PrestigeUpgradePopUp::Name(const engine::Ref<engine::Text>& label, const PrestigeLevel& level) const {
    engine::Text* t = label.Get();
    if (!t || level.id < 0 || level.id > 5) return;
    t->SetTerm(scene().platform().localization, "prestigeBee" + std::to_string(level.id));
}

void PrestigeUpgradePopUp::Upgrade_Click() {
    if (_guiController) {
        _guiController->ShowPrestigePage();
    } else {
        engine::Log::Warn("PrestigeUpgradePopUp: no screen controller; the prestige page stays closed");
    }
    gameObject().SetActive(false);
}
