/*
 * Decides what a ladder row shows and carries out the player's choice. TakeStep stores the row's
 * step and draws it; while the row is enabled, OnUpdateUiE draws it again from the step in effect
 * and the money made. Button_Click hands the step to K::Climb, and only a successful climb plays
 * the animation and closes the page.
 */
#include "ui/LadderPanel.h"

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/GameManager.h"
#include "ui/PrestigePage.h"
#include "ui/PrestigePanelUi.h"
#include "ui/ProductPage.h"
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

template <class K>
void LadderPanel<K>::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &LadderPanel::UpdateButton);
}

template <class K>
void LadderPanel<K>::OnDisable() {
    connections_.Clear();
}

template <class K>
void LadderPanel<K>::TakeStep(const Step& step) {
    step_ = step;
    // The ladder runs without gaps, so a step without a successor is its top.
    Show(lbl_Last, ladderData && !K::Find(*ladderData, step.id + 1));
    UpdateButton();
}

template <class K>
void LadderPanel<K>::HideAll() {
    Show(button, false);
    Show(okImage, false);
    Show(BgOverlay, false);
    Show(lbl_Current, false);
}

template <class K>
void LadderPanel<K>::UpdateButton() {
    if (!_gameData || !ladderData) return;
    // Starting from everything hidden, each branch below switches on only what its state needs.
    HideAll();
    const int current = K::Current(*ladderData);
    const double made = _gameData->ProducedMoneyPerProduct;
    if (step_.id < current) {
        Show(okImage, true);
    } else if (step_.id == current) {
        Show(lbl_Current, true);
    } else if (K::kCoverOverButton) {
        Show(button, true);
        // Strict, so a price of 500 is reached at exactly 500 made, in line with the <= of the
        // other kind below.
        if (made < K::Price(step_)) Show(BgOverlay, true);
    } else if (K::Price(step_) <= made) {
        Show(button, true);
    } else {
        Show(BgOverlay, true);
    }
}

template <class K>
void LadderPanel<K>::Button_Click() {
    if (!_gameData || !ladderData || !_records) {
        engine::Log::Warnf("{}: no game records; nothing changed", K::kPanel);
        return;
    }
    // A tap under a cover that has not yet followed the money climbs nothing.
    if (!K::Climb(*_records, step_)) {
        UpdateButton();
        return;
    }
    if (upgradeAnimation) {
        engine::GameObject* layer = scene().Find("POPUPS");
        if (!layer) {
            engine::Log::Warnf("{}: no \"POPUPS\" object; the animation plays on the canvas", K::kPanel);
            layer = scene().Find("Canvas");
        }
        if (layer) scene().Instantiate(upgradeAnimation, *layer);
    }
    // The page is sought among the row's parents first; the lookup by name is only the fallback.
    auto* page = gameObject().template GetComponentInParent<typename K::Page>();
    if (engine::GameObject* o = page ? &page->gameObject() : scene().Find(K::kPageObject)) {
        o->SetActive(false);
    } else {
        engine::Log::Warnf("{}: no \"{}\" object to close", K::kPanel, K::kPageObject);
    }
}

// The members are defined in this file and the header declares both instantiations extern, so a
// further ladder kind needs its own line here to link.
template class LadderPanel<ProductKind>;
template class LadderPanel<PrestigeKind>;
