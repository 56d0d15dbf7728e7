// DropItemManager: releases a butterfly at one of the eight spawn points every ten seconds and a
// speed car now and then, and runs the convoy of speed cars the booster sells.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

class GameData;

class DropItemManager : public engine::Component {
public:
    static constexpr size_t kSpawnPoints = 8;

    std::vector<engine::ObjectHandle> SpawnerPointList;  // exactly eight are used
    engine::Template butterflyTemplate;
    engine::ObjectHandle spawnerPointCar;
    engine::Template speedCarTemplate;
    GameData* _gameData = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;
    float IdleFor() const override;

    // The booster's purchase: this many cars, one every 1.8 s.
    void StartSpeedCarBonus(int amountCars);
    void SpawnButterfly();
    // `bought`: a car of a convoy the player paid for, which comes whatever the farm holds.
    void SpawnCar(bool bought = false);

    bool convoyRunning() const { return speedCarBonus; }
    int convoyCarsLeft() const { return amountSpeedCars; }

private:
    float spawnTimer = 10;
    float spawnTimerTmp = 0;
    float speedCarTimer = 200;
    float speedcarTimerTmp = 0;
    bool speedCarBonus = false;
    int amountSpeedCars = 10;
    float speedCarsSpawnTimer = 0.5f;
    bool warnedPoints_ = false;
    engine::ConnectionList connections_;  // held while enabled
};
