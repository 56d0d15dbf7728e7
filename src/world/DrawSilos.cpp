#include "world/DrawSilos.h"

#include "core/GameData.h"
#include "engine/World.h"
#include "ui/GuiController.h"

void DrawSilos::OnEnable() {
    if (auto* c = gameObject().GetComponent<engine::Collider>()) tap_ = c->onPointerRelease.Subscribe(this, &DrawSilos::OnPointerRelease);
}

void DrawSilos::OnDisable() { tap_.Disconnect(); }

void DrawSilos::Start() {
    // The building stands for the first two silos; the extra model shows the third and later.
    if (engine::GameObject* extra = silosGO.Get()) extra->SetActive(_gameData && _gameData->Silos > 2);
}

void DrawSilos::OnPointerRelease(bool endedDrag) {
    if (endedDrag) return;
    if (GuiController* gui = GuiController::Find(scene())) gui->ShowSiloPage();
}
