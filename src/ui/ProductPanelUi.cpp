/*
 * Fills a product row with its translated name, selling price, upgrade price and picture, and
 * provides the two plain number formats declared beside it.
 */
#include "ui/ProductPanelUi.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Localization.h"
#include "engine/Ui.h"
#include "production/ProductData.h"
#include "ui/NumberFormatter.h"

std::string PlainNumber(double value) { return fmt::format("{}", value); }

// Compared by magnitude: 999 is written as it stands, while 1000 already goes through IdleNumbers.
std::string HoneyPrice(double preis) { return std::abs(preis) < 1000 ? PlainNumber(preis) : NumberFormatter::IdleNumbers(preis); }

void ProductPanelUi::Init(const HoneyProduct& prod) {
    HideAll();
    // The product's name doubles as its translation key, so renaming a product in the catalogue
    // also changes the term looked up.
    const std::string term = "Products/" + prod.productName;
    const engine::Localization* loc = scene().platform().localization;
    if (engine::Text* t = lbl_Title.Get()) t->SetTerm(loc, term);
    if (engine::Text* t = lbl_RewardPreis.Get()) t->text = HoneyPrice(prod.preis);
    if (engine::Text* t = lbl_PreisToUpgrade.Get()) t->text = NumberFormatter::IdleNumbers(prod.upgradePrice);
    if (engine::Image* i = image.Get()) i->sprite = prod.sprite;
    TakeStep(prod);
}
