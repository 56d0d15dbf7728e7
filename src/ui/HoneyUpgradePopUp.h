// HoneyUpgradePopUp: the honey product in production beside the next one on the ladder, with
// what each sells for and how much more the next one brings, so the player sees what moving on
// is worth. The popup itself is the ladder comparison of ui/LadderComparePopUp.h.
#pragma once

#include <string>

#include "production/ProductData.h"
#include "ui/LadderComparePopUp.h"
#include "ui/ProductPanelUi.h"

class HoneyUpgradePopUp : public LadderComparePopUp<ProductKind> {
public:
    HoneyUpgradePopUp() : LadderComparePopUp(nullptr, "HoneyUpgradePopUp") {}
    explicit HoneyUpgradePopUp(ProductData& products) : LadderComparePopUp(&products, "HoneyUpgradePopUp") {}

    // The design's names for the popup's record and sides.
    ProductData*& _productData = ladderData;
    engine::Ref<engine::Text>& lbl_Product = currentName;
    engine::Ref<engine::Text>& lbl_NextProduct = nextName;
    engine::ObjectHandle& nextPanel = nextSide;
    engine::ObjectHandle& lastPanel = lastSide;
    // Under the two sides: how much more the next honey sells for.
    engine::Ref<engine::Text> lbl_Gain;

    int ProductId() const { return currentId_; }
    int NextProductId() const { return nextId_; }

protected:
    std::string Worth(const HoneyProduct& product) const override { return HoneyPrice(product.preis); }
    void Name(const engine::Ref<engine::Text>& label, const HoneyProduct& product) const override;
    void Compared(const HoneyProduct* current, const HoneyProduct* next) override;
};
