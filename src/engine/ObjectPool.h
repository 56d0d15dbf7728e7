// Objects made from one template and reused: Take hands out a resting one (making one only when
// none rests) and Return puts it back to rest, inactive under the pool. Things that come and go
// many times a minute (a swarm of bees) then cost no allocation once the pool has grown.
//
// A taken object is active again: its OnEnable runs on every Take, its Awake and Start only the
// first time, so whoever takes it sets it up afresh.
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Scene.h"

namespace engine {

class ObjectPool : public Component {
public:
    Template make;  // builds one object under the pool's object and returns it

    GameObject& Take();
    // Only objects this pool handed out; returning one twice does nothing.
    void Return(GameObject& object);
    // Makes objects up front, resting, so that the first swarm makes none. Each still wakes
    // (Awake) on its first Take: a template that adds everything itself leaves Awake nothing to add.
    void Prewarm(size_t count);

    size_t made() const { return made_; }
    size_t resting() const { return resting_.size(); }

private:
    GameObject& Make();
    std::vector<ObjectHandle> resting_;
    size_t made_ = 0;
};

}  // namespace engine
