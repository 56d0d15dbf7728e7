/*
 * Looks up the product in the slot, puts its sprite and name term into the popup, then plays the
 * feedback on this object.
 */
#include "ui/Anim_HoneyUpgrade_PopUp.h"

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/ProductData.h"

void Anim_HoneyUpgrade_PopUp::Init() {
    const HoneyProduct* product = _productData ? _productData->FindProduct(_productData->ProductIdInSlott) : nullptr;
    if (product) {
        if (engine::Image* i = image1.Get()) i->sprite = product->sprite;
        const std::string term = "Products/" + product->productName;
        const engine::Localization* loc = scene().platform().localization;
        if (engine::Text* t = lbl_productName.Get()) t->SetTerm(loc, term);
    } else {
        // The logged id is 0 also when no product data is set. The feedback below still plays,
        // over the old picture and name.
        engine::Log::Warnf("Anim_HoneyUpgrade_PopUp: product {} is not in the catalogue; the picture stays",
                           _productData ? _productData->ProductIdInSlott : 0);
    }
    engine::Feedback* fb = scene().platform().feedback;
    if (feedbacks && fb) fb->Play(*feedbacks, &gameObject());
}
