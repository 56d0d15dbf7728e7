/*
 * Fills the bee's picture, name and bonus once, at Start, from the catalogue level whose id is in
 * the slot; a later change of that id is not followed here.
 */
#include "ui/AnimatedPrestigeUpgradeUi.h"

#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/PrestigeData.h"
#include "ui/ProductPanelUi.h"

void AnimatedPrestigeUpgradeUi::Start() {
    const PrestigeLevel* level = _prestigeData ? _prestigeData->FindLevel(_prestigeData->prestigeIdInSlott) : nullptr;
    if (!level) {
        engine::Log::Warnf("AnimatedPrestigeUpgradeUi: level {} is not in the catalogue; nothing shown",
                           _prestigeData ? _prestigeData->prestigeIdInSlott : 0);
        // All three widgets keep what they already held.
        return;
    }
    if (engine::Image* i = beeImage.Get()) i->sprite = level->sprite;
    // Only the six bees of the translation table have names; any other keeps the label's text.
    if (level->id >= 0 && level->id <= 5) {
        // Level 3 gives the term "prestigeBee3".
        const std::string term = "prestigeBee" + std::to_string(level->id);
        const engine::Localization* loc = scene().platform().localization;
        if (engine::Text* t = lbl_beeName.Get()) t->SetTerm(loc, term);
    }
    // Outside the id check, so a level 6 in the catalogue still shows its own bonus.
    if (engine::Text* t = lbl_bonus.Get()) t->text = "Goldbonus: x" + PlainNumber(level->prestigeFaktor);
}
