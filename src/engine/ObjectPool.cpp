/*
 * Recycles objects through a stack of handles: Take pops until it finds a live one and otherwise
 * instantiates the template, while Return and Prewarm deactivate objects and push them.
 */
#include "engine/ObjectPool.h"

#include <cassert>

namespace engine {

GameObject& ObjectPool::Make() {
    assert(make && "ObjectPool needs a template");
    GameObject& o = scene().Instantiate(make, gameObject());
    ++made_;
    return o;
}

GameObject& ObjectPool::Take() {
    while (!resting_.empty()) {
        GameObject* o = resting_.back().Get();
        resting_.pop_back();
        // Something else may have destroyed a resting object; it is simply gone from the pool.
        if (!o || o->destroying()) continue;
        o->SetActive(true);
        return *o;
    }
    return Make();
}

void ObjectPool::Return(GameObject& object) {
    assert(object.parent() == &gameObject() && "returned to a pool that did not make it");
    // The active flag doubles as the in-use mark, so a second Return cannot push the same handle
    // twice.
    if (!object.activeSelf()) return;
    object.SetActive(false);
    resting_.push_back(object.handle());
}

void ObjectPool::Prewarm(size_t count) {
    resting_.reserve(resting_.size() + count);
    for (size_t i = 0; i < count; ++i) {
        GameObject& o = Make();
        o.SetActive(false);
        resting_.push_back(o.handle());
    }
}

}  // namespace engine
