// BeeSpawner: every accepted tap of the production button sends a small swarm, one bee every
// 0.1 s, from the spawn position to one of the occupied bee stocks, drawn per tap.
#pragma once

#include <array>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;
class BeestockData;
namespace engine {
class ObjectPool;
}

class BeeSpawner : public engine::Component {
public:
    static constexpr float kGap = 0.1f;  // seconds between the bees of a swarm

    engine::Ref<engine::ObjectPool> bees;  // makes and keeps the bees
    GameData* _gameData = nullptr;
    BeestockData* _beestockData = nullptr;
    engine::ObjectHandle spawnposition;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    float IdleFor() const override;

    void SpawnBees();

    bool spawning() const { return spawning_; }
    int spawnCount() const { return spawnCount_; }
    engine::ObjectHandle target() const { return target_; }
    // The swarm a tap with this many bees per click releases: rounded, ties to even, halved.
    static int SwarmSize(double produceBeesPerClick);

private:
    engine::GameObject* InsertPoint(int slot);

    std::vector<engine::ObjectHandle> targetsList;
    engine::ObjectHandle target_;
    float resumeTime = 0;
    bool spawning_ = false;
    int spawnCount_ = 0;
    std::array<engine::ObjectHandle, 4> insertPoints_{};  // found by name once, again if gone
    engine::ConnectionList connections_;                  // held while enabled
};
