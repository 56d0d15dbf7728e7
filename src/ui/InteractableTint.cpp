#include "ui/InteractableTint.h"

#include "engine/Ui.h"
#include "ui/ButtonTints.h"

InteractableTint::InteractableTint(engine::Button& b, engine::Image& i, engine::Color n) : button(&b), image(&i), normal(n) {}

void InteractableTint::Update(float) {
    engine::Button* b = button.Get();
    engine::Image* img = image.Get();
    if (b && img) img->color = b->IsInteractable() ? normal : ButtonTints::kDimmed;
}
