#include "ui/ProductPanelUi.h"

#include <fmt/format.h>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/ProductData.h"
#include "ui/NumberFormatter.h"
#include "ui/ProductPage.h"

namespace {

void Show(engine::ObjectHandle h, bool show) {
    if (engine::GameObject* o = h.Get()) o->SetActive(show);
}

template <class T>
void Show(const engine::Ref<T>& r, bool show) {
    if (T* c = r.Get()) c->gameObject().SetActive(show);
}

}  // namespace

std::string PlainNumber(double value) { return fmt::format("{}", value); }

void ProductPanelUi::OnEnable() { connections_ += GameManager::OnUpdateUiE.Subscribe(this, &ProductPanelUi::UpdateButton); }

void ProductPanelUi::OnDisable() { connections_.Clear(); }

void ProductPanelUi::Init(const HoneyProduct& prod) {
    Show(button, false);
    Show(okImage, false);
    Show(BgOverlay, false);
    Show(lbl_Current, false);
    honeyProduct = prod;
    const std::string term = "Products/" + prod.productName;
    const engine::Localization* loc = scene().platform().localization;
    if (engine::Text* t = lbl_Title.Get()) t->SetTerm(loc, term);
    if (engine::Text* t = lbl_RewardPreis.Get()) t->text = PlainNumber(prod.preis);
    if (engine::Text* t = lbl_PreisToUpgrade.Get()) t->text = NumberFormatter::IdleNumbers(prod.upgradePrice);
    if (engine::Image* i = image.Get()) i->sprite = prod.sprite;
    priceToUpgrade = prod.upgradePrice;
    // The ladder runs without gaps, so a product without a successor is its top.
    Show(lbl_Last, _productData && !_productData->FindProduct(prod.id + 1));
    UpdateButton();
}

void ProductPanelUi::UpdateButton() {
    if (!_gameData || !_productData) return;
    Show(button, false);
    Show(okImage, false);
    Show(BgOverlay, false);
    Show(lbl_Current, false);
    const int current = _productData->ProductIdInSlott;
    if (honeyProduct.id < current) {
        Show(okImage, true);
    } else if (honeyProduct.id == current) {
        Show(lbl_Current, true);
    } else {
        Show(button, true);
        if (_gameData->ProducedMoneyPerProduct < priceToUpgrade) Show(BgOverlay, true);
    }
}

void ProductPanelUi::Button_Click() {
    if (!_gameData || !_productData || !_records) {
        engine::Log::Warn("ProductPanelUi: no game records; nothing changed");
        return;
    }
    // A tap under a cover that has not yet followed the money changes nothing.
    if (!rules::ChangeProduct(*_records, honeyProduct)) {
        UpdateButton();
        return;
    }

    if (productUpgradeAnimation) {
        engine::GameObject* layer = scene().Find("POPUPS");
        if (!layer) {
            engine::Log::Warn("ProductPanelUi: no \"POPUPS\" object; the animation plays on the canvas");
            layer = scene().Find("Canvas");
        }
        if (layer) scene().Instantiate(productUpgradeAnimation, *layer);
    }
    ProductPage* page = gameObject().GetComponentInParent<ProductPage>();
    if (engine::GameObject* o = page ? &page->gameObject() : scene().Find("ProductPage")) o->SetActive(false);
}
