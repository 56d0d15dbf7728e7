/*
 * Colours a button's image by whether the button can be pressed: Update sets the colour, and
 * IdleFor compares it to decide whether another frame is needed.
 */
#include "ui/InteractableTint.h"

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ButtonTints.h"

InteractableTint::InteractableTint(engine::Button& b, engine::Image& i, engine::Color n) : button(&b), image(&i), normal(n) {}

void InteractableTint::Update(float) {
    engine::Button* b = button.Get();
    engine::Image* img = image.Get();
    if (b && img) img->color = b->IsInteractable() ? normal : ButtonTints::kDimmed;
}

float InteractableTint::IdleFor() const {
    // A frame only when the tint no longer matches the button.
    const engine::Button* b = button.Get();
    const engine::Image* img = image.Get();
    if (!b || !img) return engine::kIdleForever;
    // Must pick the colour by the same rule as Update; otherwise the two would not match and the
    // component would keep asking for frames.
    return img->color == (b->IsInteractable() ? normal : ButtonTints::kDimmed) ? engine::kIdleForever : 0.f;
}
