/*
 * Fills one prestige row from its level: title, breed, bonus, price and picture. The cover's
 * labels get the same strings as the row's own, and TakeStep receives the level last, once the
 * texts are in place.
 */
#include "ui/PrestigePanelUi.h"

#include <string>

#include "engine/Localization.h"
#include "engine/Ui.h"
#include "production/PrestigeData.h"
#include "ui/NumberFormatter.h"
#include "ui/ProductPanelUi.h"

void PrestigePanelUi::Init(const PrestigeLevel& level) {
    // Only the six bees of the translation table have names; any other keeps the template's.
    if (level.id >= 0 && level.id <= 5) {
        const std::string term = "prestigeBee" + std::to_string(level.id);
        const engine::Localization* loc = scene().platform().localization;
        if (engine::Text* t = lbl_Title.Get()) t->SetTerm(loc, term);
    }
    // Copied from the title after SetTerm has run, so the cover repeats the translated name;
    // without a title label it is blank.
    if (engine::Text* o = lbl_overlayBeeName.Get()) o->text = lbl_Title ? lbl_Title->text : std::string();
    const std::string bonus = "Goldbonus: x" + PlainNumber(level.prestigeFaktor);
    // The breed of a level past the named bees, when the texts name it.
    std::string breed;
    if (const engine::Localization* loc = scene().platform().localization; loc && level.id > 5) {
        const std::string term = "prestigeBee" + std::to_string(level.id);
        // Getting the term itself back counts as having no translation, so a raw key is not shown
        // as a breed.
        if (std::string name = loc->Translate(term); name != term) breed = std::move(name);
    }
    // For ids 0 to 5 breed is empty, which clears whatever the template held.
    if (engine::Text* t = lbl_BreedName.Get()) t->text = breed;
    if (engine::Text* t = lbl_overlayBreedName.Get()) t->text = breed;
    if (engine::Text* t = lbl_RewardPreis.Get()) t->text = bonus;
    if (engine::Text* t = lbl_overlayBonus.Get()) t->text = bonus;
    const std::string price = NumberFormatter::IdleNumbers(level.preisToUpgrade);
    if (engine::Text* t = lbl_PreisToUpgrade.Get()) t->text = price;
    if (engine::Text* t = lbl_overlayPreis.Get()) t->text = price;
    if (engine::Image* i = image.Get()) i->sprite = level.sprite;
    TakeStep(level);
}
