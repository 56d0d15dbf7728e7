// BuyAmountUi: the ×1 / ×10 / Max switch of the upgrades page. The generator panels read the
// chosen amount from it and redraw when it changes. Starts at ×1, and is not saved.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "core/BuyAmount.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class BuyAmountUi : public engine::Component {
public:
    static inline engine::Event<> OnBuyAmountChangedE{"BuyAmountUi.OnBuyAmountChangedE"};

    // One button per amount, in the order of the enumeration; the chosen one's plate is lit.
    engine::Ref<engine::Button> buttons[3];
    engine::Ref<engine::Image> plates[3];
    engine::Color chosenColor = engine::Color::White();
    engine::Color otherColor = engine::Color::White();

    BuyAmount amount() const { return amount_; }
    void Choose(BuyAmount amount);

    void Start() override { Redraw(); }

private:
    void Redraw();
    BuyAmount amount_ = BuyAmount::One;
};
