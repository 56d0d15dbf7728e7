#include "world/DropItemManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "ui/SpeeCarBoosterPanelUi.h"
#include "world/DropItem.h"

namespace {
constexpr float kButterflyLifetime = 30;
constexpr float kSpeedCarLifetime = 15;
constexpr float kConvoyGap = 1.8f;
}  // namespace

void DropItemManager::OnEnable() {
    connections_ += SpeeCarBoosterPanelUi::OnBuyedSpeedCarBonusE.Subscribe(this, &DropItemManager::StartSpeedCarBonus);
}

void DropItemManager::OnDisable() { connections_.Clear(); }

void DropItemManager::Start() {
    // The first regular speed car comes half a minute after launch.
    speedcarTimerTmp = 170;
    if (SpawnerPointList.size() < kSpawnPoints) {
        engine::Log::Errorf("DropItemManager: {} butterfly spawn points, {} needed", SpawnerPointList.size(), kSpawnPoints);
    }
    // The markers are there for whoever lays out the scene, not for the player.
    for (size_t i = 0; i < SpawnerPointList.size() && i < kSpawnPoints; ++i) {
        if (engine::GameObject* p = SpawnerPointList[i].Get()) {
            if (auto* marker = p->GetComponent<engine::SpriteRenderer>()) marker->SetEnabled(false);
        }
    }
}

void DropItemManager::Update(float dt) {
    if (spawnTimerTmp >= spawnTimer) {
        SpawnButterfly();
        spawnTimerTmp = 0;
    }
    spawnTimerTmp += dt;

    // The regular timer runs on during a convoy, so a car may follow right after one.
    if (speedcarTimerTmp >= speedCarTimer && !speedCarBonus) {
        SpawnCar();
        speedcarTimerTmp = 0;
    }
    speedcarTimerTmp += dt;

    if (speedCarBonus) {
        speedCarsSpawnTimer -= dt;
        if (speedCarsSpawnTimer <= 0) {
            amountSpeedCars -= 1;
            speedCarsSpawnTimer = kConvoyGap;
            SpawnCar(true);
            if (amountSpeedCars <= 0) speedCarBonus = false;
        }
    }
}

float DropItemManager::IdleFor() const {
    // Each spawn comes in the frame after its timer reaches its length, as at 60 frames a second.
    float wait = std::max(0.f, spawnTimer - spawnTimerTmp);
    if (!speedCarBonus) wait = std::min(wait, std::max(0.f, speedCarTimer - speedcarTimerTmp));
    else wait = std::min(wait, std::max(0.f, speedCarsSpawnTimer));
    return wait;
}

void DropItemManager::StartSpeedCarBonus(int amountCars) {
    // The gap to the first car is what the last convoy left: 0.5 s only the first time.
    amountSpeedCars = amountCars;
    speedCarBonus = true;
}

void DropItemManager::SpawnButterfly() {
    const int i = DrawRange(scene(), 0, static_cast<int>(kSpawnPoints));
    engine::GameObject* point = static_cast<size_t>(i) < SpawnerPointList.size() ? SpawnerPointList[static_cast<size_t>(i)].Get() : nullptr;
    if (!point || !butterflyTemplate) {
        if (!warnedPoints_) engine::Log::Errorf("DropItemManager: no spawn point {} or no butterfly; none released", i);
        warnedPoints_ = true;
        return;
    }
    engine::GameObject& b = scene().Instantiate(butterflyTemplate, *point);
    scene().Destroy(b, kButterflyLifetime);
}

void DropItemManager::SpawnCar(bool bought) {
    // A farm without five bees has nobody to wave at the chance cars; a convoy the player paid
    // diamonds for comes all the same.
    if (!bought && (!_gameData || _gameData->producedBees < 5)) return;
    engine::GameObject* at = spawnerPointCar.Get();
    if (!at || !speedCarTemplate) return;
    engine::GameObject& car = scene().Instantiate(speedCarTemplate, *at);
    scene().Destroy(car, kSpeedCarLifetime);
}
