#include "ui/PrestigeUpgradePopUp.h"

#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/PrestigeData.h"
#include "ui/GuiController.h"
#include "ui/ProductPanelUi.h"

namespace {

// Only the six bees of the translation table have names; any other label keeps its text.
void SetBeeName(const engine::Scene& scene, const engine::Ref<engine::Text>& label, int id) {
    engine::Text* t = label.Get();
    if (!t || id < 0 || id > 5) return;
    const std::string term = "prestigeBee" + std::to_string(id);
    const engine::Localization* loc = scene.platform().localization;
    t->SetTerm(loc, term);
}

}  // namespace

void PrestigeUpgradePopUp::OnEnable() {
    // Filled once on its own, so that it never shows the template's pictures; the controller
    // calls Init again on every opening.
    if (filled_) return;
    filled_ = true;
    PrestigeUpgradePopUp::Init();
}

void PrestigeUpgradePopUp::Init() {
    if (!_prestigeData) {
        engine::Log::Warn("PrestigeUpgradePopUp: no PrestigeData; nothing to compare");
        return;
    }
    prestigeId = _prestigeData->prestigeIdInSlott;
    NextPrestigeId = prestigeId + 1;
    const PrestigeLevel* current = _prestigeData->FindLevel(prestigeId);
    const PrestigeLevel* next = _prestigeData->FindLevel(NextPrestigeId);
    if (current) {
        if (engine::Image* i = image1.Get()) i->sprite = current->sprite;
        if (engine::Text* t = productText.Get()) t->text = "Bonus:  x" + PlainNumber(current->prestigeFaktor);
        SetBeeName(scene(), lbl_Name1, current->id);
    } else {
        engine::Log::Warnf("PrestigeUpgradePopUp: level {} in effect is not in the catalogue", prestigeId);
    }
    if (next) {
        if (engine::Image* i = image2.Get()) i->sprite = next->sprite;
        if (engine::Text* t = nextProductText.Get()) t->text = "Bonus:  x" + PlainNumber(next->prestigeFaktor);
        SetBeeName(scene(), lbl_Name2, next->id);
    }
    if (engine::GameObject* o = nextGO.Get()) o->SetActive(next != nullptr);
    if (engine::GameObject* o = lastGO.Get()) o->SetActive(next == nullptr);
}

void PrestigeUpgradePopUp::Upgrade_Click() {
    if (_guiController) {
        _guiController->ShowPrestigePage();
    } else {
        engine::Log::Warn("PrestigeUpgradePopUp: no screen controller; the prestige page stays closed");
    }
    gameObject().SetActive(false);
}
