// ProductPanelUi: a product row; raises its event after the player changed the product.
// Only its static event lives here so far; the component itself comes with its panel.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class ProductPanelUi : public engine::Component {
public:
    using ChangeProduct = void();
    static inline engine::Event<> OnChangeProductE{"ProductPanelUi.OnChangeProductE"};
};
