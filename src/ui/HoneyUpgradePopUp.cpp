/*
 * Supplies the honey-specific parts of the ladder comparison: the base Init calls Name for each
 * side it found, then Compared once for the gain line.
 */
#include "ui/HoneyUpgradePopUp.h"

#include <cmath>
#include <string>

#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"
#include "ui/ProductPanelUi.h"

namespace {

std::string Tr(const engine::Scene& scene, const std::string& term) {
    const engine::Localization* loc = scene.platform().localization;
    return loc ? loc->Translate(term) : term;
}

}  // namespace

void HoneyUpgradePopUp::Name(const engine::Ref<engine::Text>& label, const HoneyProduct& product) const {
    if (engine::Text* t = label.Get()) t->text = Tr(scene(), product.productName);
}

void HoneyUpgradePopUp::Compared(const HoneyProduct* current, const HoneyProduct* next) {
    std::string gain;
    // The line is emptied unless both steps exist and the price rises from above zero, which also
    // keeps the division defined. Prices of 20 and 25 give 25 %.
    if (current && next && current->preis > 0 && next->preis > current->preis) {
        gain = Tr(scene(), "Sells for {0} % more");
        const std::string percent = NumberFormatter::NumberOnly(std::round((next->preis / current->preis - 1) * 100));
        if (const size_t at = gain.find("{0}"); at != std::string::npos) gain.replace(at, 3, percent);
    }
    if (engine::Text* t = lbl_Gain.Get()) t->text = std::move(gain);
}
