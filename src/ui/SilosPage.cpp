#include "ui/SilosPage.h"

#include <string>

#include "core/GameData.h"
#include "engine/Ui.h"

void SilosPage::Start() {
    if (!gameData) return;
    // Each silo holds two hours of offline earnings.
    if (engine::Text* t = lbl_SilosAktuel.Get()) t->text = std::to_string(gameData->Silos);
    if (engine::Text* t = lbl_earnings.Get()) t->text = std::to_string(2LL * gameData->Silos);
}
