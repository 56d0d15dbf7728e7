#include "world/Barn.h"

#include "engine/World.h"
#include "ui/GuiController.h"

void Barn::OnEnable() {
    if (auto* c = gameObject().GetComponent<engine::Collider>()) tap_ = c->onPointerRelease.Subscribe(this, &Barn::OnPointerRelease);
}

void Barn::OnDisable() { tap_.Disconnect(); }

void Barn::OnPointerRelease(bool endedDrag) {
    // Letting go after panning the farm is no tap.
    if (endedDrag) return;
    if (GuiController* gui = GuiController::Find(scene())) gui->ShowUpgradeProductPage();
}
