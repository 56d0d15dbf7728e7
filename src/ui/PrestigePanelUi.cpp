#include "ui/PrestigePanelUi.h"

#include <string>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/PrestigeData.h"
#include "ui/NumberFormatter.h"
#include "ui/ProductPanelUi.h"

namespace {

void Show(engine::ObjectHandle h, bool show) {
    if (engine::GameObject* o = h.Get()) o->SetActive(show);
}

template <class T>
void Show(const engine::Ref<T>& r, bool show) {
    if (T* c = r.Get()) c->gameObject().SetActive(show);
}

}  // namespace

void PrestigePanelUi::OnEnable() { connections_ += GameManager::OnUpdateUiE.Subscribe(this, &PrestigePanelUi::UpdateButton); }

void PrestigePanelUi::OnDisable() { connections_.Clear(); }

void PrestigePanelUi::Init(const PrestigeLevel& level) {
    prestigeLevel = level;
    // Only the six bees of the translation table have names; any other keeps the template's.
    if (level.id >= 0 && level.id <= 5) {
        const std::string term = "prestigeBee" + std::to_string(level.id);
        const engine::Localization* loc = scene().platform().localization;
        if (engine::Text* t = lbl_Title.Get()) t->SetTerm(loc, term);
    }
    if (engine::Text* o = lbl_overlayBeeName.Get()) o->text = lbl_Title ? lbl_Title->text : std::string();
    const std::string bonus = "Goldbonus: x" + PlainNumber(level.prestigeFaktor);
    // The breed of a level past the named bees, when the texts name it.
    std::string breed;
    if (const engine::Localization* loc = scene().platform().localization; loc && level.id > 5) {
        const std::string term = "prestigeBee" + std::to_string(level.id);
        if (std::string name = loc->Translate(term); name != term) breed = std::move(name);
    }
    if (engine::Text* t = lbl_BreedName.Get()) t->text = breed;
    if (engine::Text* t = lbl_overlayBreedName.Get()) t->text = breed;
    if (engine::Text* t = lbl_RewardPreis.Get()) t->text = bonus;
    if (engine::Text* t = lbl_overlayBonus.Get()) t->text = bonus;
    const std::string price = NumberFormatter::IdleNumbers(level.preisToUpgrade);
    if (engine::Text* t = lbl_PreisToUpgrade.Get()) t->text = price;
    if (engine::Text* t = lbl_overlayPreis.Get()) t->text = price;
    if (engine::Image* i = image.Get()) i->sprite = level.sprite;
    Show(lbl_Last, _prestigeData && !_prestigeData->FindLevel(level.id + 1));
    UpdateButton();
}

void PrestigePanelUi::UpdateButton() {
    if (!_gameData || !_prestigeData) return;
    Show(button, false);
    Show(okImage, false);
    Show(BgOverlay, false);
    Show(lbl_Current, false);
    const int current = _prestigeData->prestigeIdInSlott;
    if (prestigeLevel.id < current) {
        Show(okImage, true);
    } else if (prestigeLevel.id == current) {
        Show(lbl_Current, true);
    } else if (prestigeLevel.preisToUpgrade <= _gameData->ProducedMoneyPerProduct) {
        Show(button, true);
    } else {
        Show(BgOverlay, true);
    }
}

void PrestigePanelUi::Button_Click() {
    if (!_gameData || !_prestigeData || !_records) {
        engine::Log::Warn("PrestigePanelUi: no game records; nothing changed");
        return;
    }
    // A tap under a cover that has not yet followed the money restarts nothing.
    if (!rules::UpgradePrestige(*_records, prestigeLevel)) {
        UpdateButton();
        return;
    }

    if (prestigeUpgradeAnimation) {
        engine::GameObject* layer = scene().Find("POPUPS");
        if (!layer) {
            engine::Log::Warn("PrestigePanelUi: no \"POPUPS\" object; the animation plays on the canvas");
            layer = scene().Find("Canvas");
        }
        if (layer) scene().Instantiate(prestigeUpgradeAnimation, *layer);
    }
    if (engine::GameObject* page = scene().Find("Prestige_Page")) {
        page->SetActive(false);
    } else {
        engine::Log::Warn("PrestigePanelUi: no \"Prestige_Page\" object to close");
    }
}
