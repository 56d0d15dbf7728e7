/*
 * Turns a tap on a pedestal into opening the bee house page for its slot. The page is looked up on
 * demand through the screen controller and kept for later taps.
 */
#include "world/UiPodestTrigger.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "ui/BeeHousePage.h"
#include "ui/GuiController.h"

void UiPodestTrigger::OnEnable() {
    if (auto* c = gameObject().GetComponent<engine::Collider>()) tap_ = c->onPointerRelease.Subscribe(this, &UiPodestTrigger::OnPointerRelease);
}

void UiPodestTrigger::OnDisable() { tap_.Disconnect(); }

void UiPodestTrigger::OnPointerRelease(bool endedDrag) {
    if (endedDrag) return;
    // A failed lookup stores nothing usable, so the next tap searches again.
    if (!_Page) {
        GuiController* gui = GuiController::Find(scene());
        engine::GameObject* root = gui ? gui->beeHousePage.Get() : nullptr;
        _Page = root ? root->GetComponent<BeeHousePage>() : nullptr;
        if (!_Page) {
            engine::Log::Warnf("bee stock pedestal {}: there is no bee house page to open", slottId);
            return;
        }
    }
    _Page->Init(slottId);
}
