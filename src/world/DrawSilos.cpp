/*
 * Keeps the silo models' visibility equal to the silo count in the game data and turns taps on
 * them into opening the silo page. Events only trigger ShowSilos, which reads the count itself and
 * does nothing when it is unchanged.
 */
#include "world/DrawSilos.h"

#include "core/GameData.h"
#include "core/SiloShop.h"
#include "engine/World.h"
#include "production/GameManager.h"
#include "ui/GuiController.h"

void DrawSilos::OnEnable() {
    if (auto* c = gameObject().GetComponent<engine::Collider>()) tap_ = c->onPointerRelease.Subscribe(this, &DrawSilos::OnPointerRelease);
    // Every silo of the farm opens the page, not only the first.
    for (const engine::ObjectHandle& h : silosGO) {
        engine::GameObject* extra = h.Get();
        if (auto* c = extra ? extra->GetComponent<engine::Collider>() : nullptr) {
            connections_ += c->onPointerRelease.Subscribe(this, &DrawSilos::OnPointerRelease);
        }
    }
    connections_ += SiloShop::OnBuyedSiloE.Subscribe(this, [this](int) { ShowSilos(); });
    // The count also changes without a purchase (an imported save, the developer console).
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &DrawSilos::ShowSilos);
}

void DrawSilos::OnDisable() {
    tap_.Disconnect();
    connections_.Clear();
}

void DrawSilos::Start() { ShowSilos(); }

void DrawSilos::ShowSilos() {
    const int silos = _gameData ? _gameData->Silos : 1;
    // The UI update event can come often; shown_ starts at -1, so the first real count still gets
    // applied.
    if (silos == shown_) return;
    shown_ = silos;
    for (size_t i = 0; i < silosGO.size(); ++i) {
        // With 3 silos, indexes 0 and 1 (silos 2 and 3) are shown and index 2 is hidden.
        if (engine::GameObject* extra = silosGO[i].Get()) extra->SetActive(static_cast<int64_t>(i) + 2 <= silos);
    }
}

void DrawSilos::OnPointerRelease(bool endedDrag) {
    if (endedDrag) return;
    if (GuiController* gui = GuiController::Find(scene())) gui->ShowSiloPage();
}
