#include "ui/SilosPage.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "core/Purchases.h"
#include "core/SiloShop.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/GameManager.h"
#include "ui/NumberFormatter.h"
#include "ui/TextSlots.h"

void SilosPage::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &SilosPage::updateData);
    connections_ += SiloShop::OnBuyedSiloE.Subscribe(this, [this](int) { updateData(); });
    // A page opened between two ticks shows the diamonds of now, not of the last tick, and
    // its texts in the language of now.
    shownSilos_ = -1;
    updateData();
}

void SilosPage::OnDisable() { connections_.Clear(); }

void SilosPage::Start() { updateData(); }

void SilosPage::updateData() {
    if (!gameData) return;
    const std::optional<double> price = shop ? shop->NextPrice(*gameData) : std::nullopt;
    // The diamonds change every tick, the texts only with the count.
    if (engine::Button* b = BuyButton.Get()) b->interactable = shop && shop->CanBuy(*gameData);
    if (gameData->Silos == shownSilos_) return;
    shownSilos_ = gameData->Silos;
    const engine::Localization* loc = scene().platform().localization;
    auto tr = [loc](const char* term) { return loc ? loc->Translate(term) : std::string(term); };
    // Each silo holds two hours of offline earnings.
    if (engine::Text* t = lbl_SilosAktuel.Get()) t->text = std::to_string(gameData->Silos);
    if (engine::Text* t = lbl_silosName.Get()) {
        const std::string term = "silos on the farm";
        // A term, so a change of language shows the same form in the new language.
        t->SetTerm(loc, loc ? loc->PluralTerm(term, gameData->Silos) : term);
    }
    if (engine::Text* t = lbl_earnings.Get()) t->text = std::to_string(2LL * gameData->Silos);

    if (engine::Text* t = lbl_nextSilo.Get()) {
        const int most = shop ? shop->maxSilos : gameData->Silos;
        t->text = price ? FillSlots(tr("Silo {0} of {1}: two more hours while you are away"), {std::to_string(gameData->Silos + 1), std::to_string(most)})
                        : FillSlots(tr("Every silo is built: {0} of {0}"), {std::to_string(std::max(gameData->Silos, most))});
    }
    // Once every silo stands there is nothing to buy: the button goes.
    if (engine::Button* b = BuyButton.Get()) b->gameObject().SetActive(price.has_value());
    if (engine::Text* t = lbl_Preis.Get()) t->text = price ? NumberFormatter::IdleNumbers(*price) : "-";
}

void SilosPage::BuyButton_Clicked() {
    if (!gameData || !shop) {
        engine::Log::Warnf("SilosPage on {}: no game data or no silos for sale; nothing bought", gameObject().Path());
        return;
    }
    rules::BuySilo(*gameData, *shop, [this] {
        engine::Feedback* fb = scene().platform().feedback;
        if (feadback && fb) fb->Play(*feadback, &gameObject());
    });
    updateData();
}
