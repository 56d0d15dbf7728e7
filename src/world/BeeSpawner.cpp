/*
 * Turns production taps into a trickle of bees. SpawnBees picks a target among the occupied stocks
 * and sets the count; Update then takes one bee at a time from the pool and launches it at that
 * target. There is one swarm state, so a tap during a swarm replaces the remaining count and
 * redirects the bees still to come.
 */
#include "world/BeeSpawner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "production/CalculatorManager.h"
#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "production/BeestockData.h"
#include "ui/ProduceButtonUi.h"
#include "world/Bee.h"
#include "world/DropItem.h"

void BeeSpawner::OnEnable() {
    targetsList.reserve(insertPoints_.size());
    connections_ += ProduceButtonUi::OnProduceButtonClickE.Subscribe(this, &BeeSpawner::SpawnBees);
}

void BeeSpawner::OnDisable() { connections_.Clear(); }

int BeeSpawner::SwarmSize(double perClick) {
    const double r = RoundHalfToEven(perClick);
    // Beyond what an int holds the swarm simply never ends before the next tap.
    if (!(r >= 0)) return 0;
    // Casting a double outside the range of int is undefined, so huge values are answered before
    // the cast.
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max() / 2;
    // 5 gives 2, while 2.5 rounds to 2 and gives 1. A result of 0 still releases one bee in
    // Update.
    return static_cast<int>(r) / 2;
}

engine::GameObject* BeeSpawner::InsertPoint(int slot) {
    // Slots run from 1 to 4 and the array from 0 to 3; another slot would index past it.
    engine::ObjectHandle& h = insertPoints_[static_cast<size_t>(slot - 1)];
    if (!h.Alive()) {
        if (engine::GameObject* o = scene().Find(fmt::format("InsertPoint{}", slot))) h = o->handle();
    }
    return h.Get();
}

void BeeSpawner::SpawnBees() {
    targetsList.clear();
    for (int slot = 1; slot <= 4; ++slot) {
        if (!_beestockData || _beestockData->LevelInSlot(slot) < 1) continue;
        if (engine::GameObject* p = InsertPoint(slot)) {
            targetsList.push_back(p->handle());
        } else {
            engine::Log::Errorf("BeeSpawner: no InsertPoint{} for an occupied bee stock", slot);
        }
    }
    // With no stock to fly to, a swarm already under way keeps its target and count.
    if (targetsList.empty()) return;
    target_ = targetsList[static_cast<size_t>(DrawRange(scene(), 0, static_cast<int>(targetsList.size())))];
    spawnCount_ = SwarmSize(_gameData ? _gameData->ProduceBeesPerClick : 1);
    // resumeTime stays: a new swarm waits out the gap the last bee of the previous one left.
    spawning_ = true;
}

void BeeSpawner::Update(float dt) {
    if (!spawning_) return;
    resumeTime -= dt;
    if (resumeTime > 0) return;
    spawnCount_ -= 1;
    // Set afresh, not added to, so a long frame of 0.35 s releases one bee, not three.
    resumeTime = kGap;
    engine::ObjectPool* pool = bees.Get();
    engine::GameObject* from = spawnposition.Get();
    if (pool && from) {
        engine::GameObject& bee = pool->Take();
        engine::SetWorldPosition(bee, engine::WorldPosition(*from));
        bee.transform.localRotation = from->transform.localRotation;
        if (auto* b = bee.GetComponent<Bee>()) b->Launch(target_);
    }
    // Counted before the test: a swarm always has at least one bee.
    if (spawnCount_ <= 0) spawning_ = false;
}

float BeeSpawner::IdleFor() const { return spawning_ ? std::max(0.f, resumeTime) : engine::kIdleForever; }
