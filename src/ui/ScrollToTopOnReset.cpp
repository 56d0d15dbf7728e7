/*
 * Two static events, the product change and the prestige upgrade, lead to the same method, which
 * sets the view's scroll position to 0.
 */
#include "ui/ScrollToTopOnReset.h"

#include "engine/Ui.h"
#include "ui/PrestigePanelUi.h"
#include "ui/ProductPanelUi.h"

void ScrollToTopOnReset::OnEnable() {
    connections_ += ProductPanelUi::OnChangeProductE.Subscribe(this, &ScrollToTopOnReset::ToTop);
    connections_ += PrestigePanelUi::OnUpgradePrestigeE.Subscribe(this, &ScrollToTopOnReset::ToTop);
}

void ScrollToTopOnReset::OnDisable() { connections_.Clear(); }

void ScrollToTopOnReset::ToTop() {
    if (engine::ScrollView* v = scrollView.Get()) v->scrollPosition = 0;
}
