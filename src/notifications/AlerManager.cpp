#include "notifications/AlerManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/Scene.h"
#include "notifications/NotificationAlerts.h"

void AlerManager::Update(float dt) {
    if (TimeInterwal <= interwalTmp) {
        interwalTmp = 0;
        CheckBees();
        CheckHoney();
    }
    interwalTmp += dt;
}

float AlerManager::IdleFor() const { return std::max(0.f, TimeInterwal - interwalTmp); }

// The toasts of these kinds show an object of that name while they are up.
bool AlerManager::Showing(const char* name) const { return scene().Find(name) != nullptr; }

// A zero cap makes the ratio infinite (a warning) or not a number (none: the comparison fails).
void AlerManager::CheckBees() {
    NotificationAlerts* alerts = notificationAlerts.Get();
    if (alerts && _gameData.producedBees / _gameData.MaxProduceBees > kThreshold && !Showing("MadeBee")) alerts->AddEmployeeAlert();
}

void AlerManager::CheckHoney() {
    NotificationAlerts* alerts = notificationAlerts.Get();
    if (alerts && _gameData.HoneyRatePerMinute / _gameData.MaxProduceHoneyPerMinute > kThreshold && !Showing("Honeypump"))
        alerts->AddHoneyPumpAlert();
}
