#include "ui/SilosPage.h"

#include <string>

#include "core/GameData.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

void SilosPage::Start() {
    if (!gameData) return;
    // Each silo holds two hours of offline earnings.
    if (engine::Text* t = lbl_SilosAktuel.Get()) t->text = std::to_string(gameData->Silos);
    if (engine::Text* t = lbl_silosName.Get()) {
        const engine::Localization* loc = scene().platform().localization;
        const std::string term = "silos on the farm";
        // A term, so a change of language shows the same form in the new language.
        t->SetTerm(loc, loc ? loc->PluralTerm(term, gameData->Silos) : term);
    }
    if (engine::Text* t = lbl_earnings.Get()) t->text = std::to_string(2LL * gameData->Silos);
}
