// ProductPanelUi: one row of the product page: a honey product behind the player (a tick), in
// production (a label), within reach (a switch button) or out of reach (the button under a
// cover). Picking it calls rules::ChangeProduct, which resets the run and raises
// OnChangeProductE. The row itself is the ladder row of ui/LadderPanel.h.
#pragma once

#include <string>

#include "engine/Event.h"
#include "production/HoneyProduct.h"
#include "production/ProductionPurchases.h"
#include "ui/LadderPanel.h"

// A catalogue value (a honey price, a prestige factor) in its plain default form: "0.3", "2.5".
std::string PlainNumber(double value);
// What a unit of honey sells for, as the page and the popup write it: as the catalogue gives it
// below a thousand ("0.3", "720"), from there on in the money format every price uses ("1.700 M").
std::string HoneyPrice(double preis);

class ProductPanelUi : public LadderPanel<ProductKind> {
public:
    using ChangeProduct = void();
    static inline engine::Event<>& OnChangeProductE = rules::OnChangeProductE;

    using LadderPanel::LadderPanel;

    // The design's names for the row's record and animation.
    ProductData*& _productData = ladderData;
    engine::Template& productUpgradeAnimation = upgradeAnimation;

    void Init(const HoneyProduct& prod);

    const HoneyProduct& product() const { return step(); }
};
