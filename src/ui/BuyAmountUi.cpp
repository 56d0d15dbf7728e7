/*
 * Redraws on every choice but raises the event only when the amount changed, after storing it, so
 * listeners read the new one.
 */
#include "ui/BuyAmountUi.h"

#include "engine/Ui.h"

void BuyAmountUi::Choose(BuyAmount amount) {
    const bool changed = amount != amount_;
    amount_ = amount;
    Redraw();
    if (changed && OnBuyAmountChangedE.HasSubscribers()) OnBuyAmountChangedE.Raise();
}

void BuyAmountUi::Redraw() {
    for (int i = 0; i < 3; ++i) {
        if (engine::Image* p = plates[i].Get()) p->color = i == static_cast<int>(amount_) ? chosenColor : otherColor;
    }
}
