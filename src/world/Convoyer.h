// The honey conveyor: a barrel at the head every few seconds, carried by the belts to the
// collection zone at the end (BarelIncoming), which takes it off the belt.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
class Collider;
}

namespace HoneyConvoyer {

class Convoyer : public engine::Component {
public:
    engine::ObjectHandle SpawmPosition;
    engine::Template barelTemplate;
    float spawnInterval = 5;
    float spawnIntervalTmp = 0;
    // A barrel that never reaches the end (a belt taken away under it) is cleared after this.
    float barelLifetime = 120;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    float IdleFor() const override;

    void SpawnBarel();
    void OnBarelIncomming() {}

private:
    engine::ConnectionList connections_;  // held while enabled
};

// The zone at the end of the conveyor: what the belts bring in is taken away.
class BarelIncoming : public engine::Component {
public:
    static inline engine::Event<> BarelIncommingE{"BarelIncoming.BarelIncommingE"};

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other);

private:
    engine::ScopedConnection enter_;  // held while enabled
};

}  // namespace HoneyConvoyer
