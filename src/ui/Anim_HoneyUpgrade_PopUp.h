// Anim_HoneyUpgrade_PopUp: the picture (and name) of the product-upgrade animation: the honey
// product now in production. Filled when the animation starts playing.
#pragma once

#include <optional>

#include "engine/Feedback.h"
#include "engine/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ProductData;

class Anim_HoneyUpgrade_PopUp : public engine::Component {
public:
    Anim_HoneyUpgrade_PopUp() = default;
    explicit Anim_HoneyUpgrade_PopUp(ProductData& productData) : _productData(&productData) {}

    ProductData* _productData = nullptr;
    engine::Ref<engine::Image> image1;
    engine::Ref<engine::Text> lbl_productName;
    std::optional<engine::FeedbackEffect> feedbacks;

    void Init();
    void Start() override { Init(); }
};
