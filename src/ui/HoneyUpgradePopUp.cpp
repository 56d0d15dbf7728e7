#include "ui/HoneyUpgradePopUp.h"

#include <cmath>
#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/ProductData.h"
#include "ui/NumberFormatter.h"
#include "ui/ProductPanelUi.h"

namespace {

std::string Tr(const engine::Scene& scene, const std::string& term) {
    const engine::Localization* loc = scene.platform().localization;
    return loc ? loc->Translate(term) : term;
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->text = std::move(text);
}

void Show(engine::ObjectHandle h, bool on) {
    if (engine::GameObject* o = h.Get(); o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

std::string HoneyPrice(double preis) { return std::abs(preis) < 1000 ? PlainNumber(preis) : NumberFormatter::IdleNumbers(preis); }

void HoneyUpgradePopUp::Init() {
    if (!_productData) {
        engine::Log::Warn("HoneyUpgradePopUp: no product record; nothing to compare");
        return;
    }
    productId = _productData->ProductIdInSlott;
    nextProductId = productId + 1;
    const HoneyProduct* current = _productData->FindProduct(productId);
    const HoneyProduct* next = _productData->FindProduct(nextProductId);
    if (!current) engine::Log::Warnf("HoneyUpgradePopUp: product {} is not in the catalogue", productId);

    if (current) {
        if (engine::Image* i = image1.Get()) i->sprite = current->sprite;
        SetText(productText, HoneyPrice(current->preis));
        SetText(lbl_Product, Tr(scene(), current->productName));
    }
    // The alert opens this only while a next product exists; at the top of the ladder the
    // popup says so instead of showing an empty side.
    Show(nextPanel, next != nullptr);
    Show(lastPanel, next == nullptr);
    if (!next) {
        SetText(lbl_Gain, "");
        return;
    }
    if (engine::Image* i = image2.Get()) i->sprite = next->sprite;
    SetText(nextProductText, HoneyPrice(next->preis));
    SetText(lbl_NextProduct, Tr(scene(), next->productName));
    std::string gain;
    if (current && current->preis > 0 && next->preis > current->preis) {
        gain = Tr(scene(), "Sells for {0} % more");
        const std::string percent = NumberFormatter::NumberOnly(std::round((next->preis / current->preis - 1) * 100));
        if (const size_t at = gain.find("{0}"); at != std::string::npos) gain.replace(at, 3, percent);
    }
    SetText(lbl_Gain, std::move(gain));
}
