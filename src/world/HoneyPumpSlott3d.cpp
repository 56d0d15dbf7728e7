/*
 * Init binds the component to a slot record, and a tap on its collider hands that record to the
 * popup. Without a bound record the tap only logs a warning.
 */
#include "world/HoneyPumpSlott3d.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "production/HoneypumpData.h"
#include "ui/GuiController.h"

void HoneyPumpSlott3d::Init(int id) {
    slotId = id;
    // Cleared first, so binding to an unknown id does not leave the previous slot's record behind.
    slott.reset();
    if (!_honeyPumpData) return;
    for (const HoneyPumpSlott& s : _honeyPumpData->SlottListe) {
        if (s.id == id) {
            // This is a copy of the first match: later changes in SlottListe reach the popup only
            // after another Init.
            slott = s;
            return;
        }
    }
}

void HoneyPumpSlott3d::OnEnable() {
    if (auto* c = gameObject().GetComponent<engine::Collider>()) tap_ = c->onPointerRelease.Subscribe(this, &HoneyPumpSlott3d::OnPointerRelease);
}

void HoneyPumpSlott3d::OnDisable() { tap_.Disconnect(); }

void HoneyPumpSlott3d::OnPointerRelease(bool endedDrag) {
    // A release that ends a pan of the farm opens nothing.
    if (endedDrag) return;
    if (!slott) {
        engine::Log::Warnf("pump slot {}: no slot record bound, nothing to open", slotId);
        return;
    }
    if (GuiController* gui = GuiController::Find(scene())) gui->ShowBuyHoneyPumpPopUp(*slott);
}
