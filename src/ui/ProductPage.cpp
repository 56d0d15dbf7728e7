/*
 * Builds the list of honey products and keeps the earned-money line above it current. Init may be
 * called repeatedly: it empties the list before adding a row for each catalogue product, then sets
 * the list's height and scroll position. The money line follows the UI update event between
 * OnEnable and OnDisable.
 */
#include "ui/ProductPage.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/ProductData.h"
#include "core/HelperClass.h"
#include "ui/NumberFormatter.h"
#include "ui/ProductPanelUi.h"

void ProductPage::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &ProductPage::ShowEarned);
    ShowEarned();
}

void ProductPage::OnDisable() { connections_.Clear(); }

void ProductPage::ShowEarned() {
    if (!_gameData) return;
    if (engine::Text* t = lbl_Earned.Get()) t->text = NumberFormatter::IdleNumbers(_gameData->ProducedMoneyPerProduct);
}

void ProductPage::Init() {
    engine::GameObject* list = content.Get();
    // Checked before the list is cleared, so a missing record or template leaves the existing rows
    // standing.
    if (!list || !productData || !productRow) {
        engine::Log::Warn("ProductPage: no list, records or row template; nothing to show");
        return;
    }
    HelperClass::CleanChildren(*list);
    // Rows compare ids, so a product the catalogue lacks only leaves no row marked current.
    if (!productData->FindProduct(productData->ProductIdInSlott)) {
        engine::Log::Warnf("ProductPage: product {} in production is not in the catalogue", productData->ProductIdInSlott);
    }
    float h = kListTop;
    float currentAt = 0;
    for (const HoneyProduct& p : productData->honeyProductList) {
        // Measured before h advances, so it is this row's own offset: 0 for the first, 2 *
        // kRowStep for the third.
        if (p.id == productData->ProductIdInSlott) currentAt = h - kListTop;
        engine::GameObject& row = scene().Instantiate(productRow, *list);
        row.SetName("Product" + std::to_string(p.id));
        if (auto* ui = row.GetComponentInChildren<ProductPanelUi>(true)) {
            ui->Init(p);
        } else {
            engine::Log::Warn("ProductPage: the row template has no ProductPanelUi");
        }
        h += kRowStep;
    }
    if (engine::RectTransform* r = list->rect()) r->sizeDelta.y = h;
    // Opened where the player stands on the ladder: the row before the current one on top.
    if (engine::GameObject* view = list->parent()) {
        // One step less than the current row's offset keeps the previous product in view; the
        // clamp covers the first row, where this would be negative.
        if (auto* scroll = view->GetComponent<engine::ScrollView>()) scroll->scrollPosition = std::max(0.f, currentAt - kRowStep);
    }
    ShowEarned();
}
