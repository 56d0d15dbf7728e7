// InteractableTint: keeps a button's picture dimmed while the button cannot be pressed (its own
// flag or a canvas group above it), so a video button without an ad looks unavailable.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class InteractableTint : public engine::Component {
public:
    InteractableTint() = default;
    InteractableTint(engine::Button& button, engine::Image& image, engine::Color normal);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Color normal;

    void Update(float dt) override;
    float IdleFor() const override;
};
