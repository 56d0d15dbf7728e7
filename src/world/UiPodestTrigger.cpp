/*
 * While enabled, it listens for releases on its object's collider and passes slottId to the
 * bee-stock popup; a release that ends a drag opens nothing.
 */
#include "world/UiPodestTrigger.h"

#include "engine/World.h"
#include "ui/GuiController.h"

void UiPodestTrigger::OnEnable() {
    if (auto* c = gameObject().GetComponent<engine::Collider>()) tap_ = c->onPointerRelease.Subscribe(this, &UiPodestTrigger::OnPointerRelease);
}

void UiPodestTrigger::OnDisable() { tap_.Disconnect(); }

void UiPodestTrigger::OnPointerRelease(bool endedDrag) {
    if (endedDrag) return;
    if (GuiController* gui = GuiController::Find(scene())) gui->ShowBuyBeeStockPopUp(slottId);
}
