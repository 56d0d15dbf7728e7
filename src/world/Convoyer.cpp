/*
 * Convoyer counts down in Update and puts a barrel at the head whenever the interval has run out.
 * BarelIncoming listens to the trigger of its own collider, removes the body that enters and
 * raises a static event, which Convoyer subscribes to while enabled. The timer alone decides when
 * the next barrel comes, not the arrivals.
 */
#include "world/Convoyer.h"

#include <algorithm>

#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace HoneyConvoyer {

void Convoyer::OnEnable() { connections_ += BarelIncoming::BarelIncommingE.Subscribe(this, &Convoyer::OnBarelIncomming); }

void Convoyer::OnDisable() { connections_.Clear(); }

void Convoyer::Update(float dt) {
    spawnIntervalTmp -= dt;
    if (spawnIntervalTmp > 0) return;
    // Restarts from the full interval, so a frame's overshoot is dropped: at -0.01 the next barrel
    // is still 5 s away. The timer begins at 0, which makes the first update spawn at once.
    spawnIntervalTmp = spawnInterval;
    SpawnBarel();
}

float Convoyer::IdleFor() const { return std::max(0.f, spawnIntervalTmp); }

void Convoyer::SpawnBarel() {
    if (!barelTemplate) return;
    engine::GameObject& barel = scene().Instantiate(barelTemplate, gameObject());
    if (engine::GameObject* at = SpawmPosition.Get()) engine::SetWorldPosition(barel, engine::WorldPosition(*at));
    barel.transform.localRotation = 0;
    scene().Destroy(barel, barelLifetime);
}

void BarelIncoming::OnEnable() {
    if (auto* c = gameObject().GetComponent<engine::Collider>()) enter_ = c->onTriggerEnter.Subscribe(this, &BarelIncoming::OnTriggerEnter);
}

void BarelIncoming::OnDisable() { enter_.Disconnect(); }

void BarelIncoming::OnTriggerEnter(engine::Collider& other) {
    // Only what the belts carry: a car or a bee passing over the zone stays.
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body || body->isKinematic) return;
    // The barrel goes before the event is raised, so listeners find it already off the belt; body
    // must not be used after this line.
    scene().DestroyImmediate(body->gameObject());
    if (BarelIncommingE.HasSubscribers()) BarelIncommingE.Raise();
}

}  // namespace HoneyConvoyer
