/*
 * Keeps a group header's points count current: while enabled, each UI update and generator
 * purchase event reruns UpdateUi, and Start writes the title.
 */
#include "ui/Tier.h"

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Ui.h"
#include "ui/GeneratorUi.h"

void Tier::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &Tier::UpdateUi);
    connections_ += GeneratorUi::OnBuyGeneratorE.Subscribe(this, &Tier::UpdateUi);
    UpdateUi();  // current at once when its page opens, not a step later
}

void Tier::OnDisable() { connections_.Clear(); }

void Tier::Start() {
    if (engine::Text* t = TierTitle.Get()) t->text = title;
    UpdateUi();
}

void Tier::UpdateUi() {
    if (!_gameData) return;
    // Points above the limit count as reached too: 12 of 10 hides the display, and the text still
    // becomes 12/10.
    if (_gameData->EngeenirigPoints >= PointsMax) {
        if (engine::GameObject* p = PointsGo.Get()) p->SetActive(false);
    }
    if (engine::Text* t = EnginirigPoints.Get()) {
        t->text = std::to_string(_gameData->EngeenirigPoints) + "/" + std::to_string(PointsMax);
    }
}
