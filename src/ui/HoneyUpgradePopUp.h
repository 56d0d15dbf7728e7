// HoneyUpgradePopUp: the honey product in production beside the next one on the ladder, with
// what each sells for, so the player sees what moving on is worth.
#pragma once

#include <string>

#include "engine/GameObject.h"

class ProductData;
namespace engine {
class Image;
class Text;
}  // namespace engine

// What a unit of honey sells for, as the popup writes it: as the catalogue gives it below a
// thousand ("0.3", "720"), from there on in the money format every price uses ("1.700 M").
std::string HoneyPrice(double preis);

class HoneyUpgradePopUp : public engine::Component {
public:
    HoneyUpgradePopUp() = default;
    explicit HoneyUpgradePopUp(ProductData& products) : _productData(&products) {}

    ProductData* _productData = nullptr;
    engine::Ref<engine::Image> image1;
    engine::Ref<engine::Image> image2;
    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Text> nextProductText;
    // Beside the prices: the two names, how much more the next one sells for, the side of the
    // next product, and the line shown instead of it at the top of the ladder.
    engine::Ref<engine::Text> lbl_Product;
    engine::Ref<engine::Text> lbl_NextProduct;
    engine::Ref<engine::Text> lbl_Gain;
    engine::ObjectHandle nextPanel;
    engine::ObjectHandle lastPanel;

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init();

    int ProductId() const { return productId; }
    int NextProductId() const { return nextProductId; }

private:
    int productId = 0;
    int nextProductId = 0;
};
