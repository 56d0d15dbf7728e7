#include "engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(Platform platform) : platform_(platform) {}

Scene::~Scene() {
    // Tear down in reverse so late-built objects (which may hold on to earlier ones) go first.
    while (!roots_.empty()) DestroyImmediate(*roots_.back());
    for (auto& r : routines_) {
        if (r.handle) r.handle.destroy();
    }
    routines_.clear();
    CollectGarbage();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    return ref;
}

void Scene::Begin() {
    if (begun_) return;
    begun_ = true;
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i]->activeSelf()) NotifyEnabled(*roots_[i]);
    }
}

GameObject& Scene::Instantiate(const Template& tpl, GameObject& parent) {
    ++suspend_;
    GameObject& made = tpl(parent);
    --suspend_;
    if (begun_ && suspend_ == 0 && made.activeInHierarchy()) NotifyEnabled(made);
    return made;
}

void Scene::NotifyEnabled(GameObject& root) {
    // Index loops: callbacks may add components and children while we walk.
    for (size_t i = 0; i < root.components_.size(); ++i) {
        if (!root.activeInHierarchy() || root.destroying_) return;
        EnableComponent(*root.components_[i]);
    }
    for (size_t i = 0; i < root.children_.size(); ++i) {
        GameObject& child = *root.children_[i];
        if (child.activeSelf_ && root.activeInHierarchy()) NotifyEnabled(child);
    }
}

void Scene::NotifyDisabled(GameObject& root) {
    for (size_t i = 0; i < root.components_.size(); ++i) DisableComponent(*root.components_[i]);
    for (size_t i = 0; i < root.children_.size(); ++i) {
        GameObject& child = *root.children_[i];
        if (child.activeSelf_) NotifyDisabled(child);
    }
}

void Scene::EnableComponent(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (!c.object_->activeInHierarchy() || c.destroyed_) return;
    }
    if (c.enabled_ && !c.enableNotified_) {
        c.enableNotified_ = true;
        c.OnEnable();
    }
    if (c.enabled_ && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

void Scene::DisableComponent(Component& c) {
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        c.OnDisable();
    }
    StopRoutines(c);
}

void Scene::RunPendingStarts() {
    // Starts may enable further components; those start in this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

void Scene::CollectComponents(std::vector<Component*>& out) const {
    out.clear();
    ForEachActive([&out](GameObject& o) {
        for (auto& c : o.components_) {
            if (c->enabled_) out.push_back(c.get());
        }
    });
}

void Scene::ForEachActive(const std::function<void(GameObject&)>& fn) const {
    auto visit = [&fn](auto& self, GameObject& o) -> void {
        if (!o.activeSelf_) return;
        fn(o);
        for (size_t i = 0; i < o.children_.size(); ++i) self(self, *o.children_[i]);
    };
    for (size_t i = 0; i < roots_.size(); ++i) visit(visit, *roots_[i]);
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    auto visit = [&](auto& self, GameObject& o) -> bool {
        if (!o.activeSelf_) return false;
        if (o.name_ == name) {
            found = &o;
            return true;
        }
        for (auto& c : o.children_) {
            if (self(self, *c)) return true;
        }
        return false;
    };
    for (auto& r : roots_) {
        if (visit(visit, *r)) break;
    }
    return found;
}

void Scene::Frame(float unscaledDt) {
    ++frameSerial_;
    time_.unscaledDeltaTime = unscaledDt;
    time_.deltaTime = unscaledDt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaledDt;

    RunPendingStarts();

    // Fixed steps catch up with game time, but a long frame (a phone waking up) runs at most a
    // third of a second of physics instead of spiralling.
    fixedAccumulator_ += time_.deltaTime;
    const int maxSteps = static_cast<int>(0.34f / time_.fixedDeltaTime) + 1;
    int steps = 0;
    while (fixedAccumulator_ >= time_.fixedDeltaTime && steps < maxSteps) {
        CollectComponents(scratch_);
        for (Component* c : scratch_) {
            if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate(time_.fixedDeltaTime);
        }
        for (size_t i = 0; i < systemList_.size(); ++i) systemList_[i]->FixedStep(*this, time_.fixedDeltaTime);
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
    }
    if (steps == maxSteps) fixedAccumulator_ = 0;

    CollectComponents(scratch_);
    for (Component* c : scratch_) {
        if (c->started_ && c->isActiveAndEnabled()) c->Update(time_.deltaTime);
    }

    RunRoutines();
    for (size_t i = 0; i < systemList_.size(); ++i) systemList_[i]->Frame(*this, time_);

    for (size_t i = 0; i < pendingDestroys_.size();) {
        if (pendingDestroys_[i].dueTime <= time_.time + 1e-9) {
            ObjectHandle h = pendingDestroys_[i].object;
            pendingDestroys_.erase(pendingDestroys_.begin() + static_cast<long>(i));
            if (GameObject* o = h.Get()) DestroyImmediate(*o);
        } else {
            ++i;
        }
    }
    CollectGarbage();
    ++time_.frameCount;
}

void Scene::ApplicationFocus(bool focus) {
    CollectComponents(scratch_);
    auto list = scratch_;
    for (Component* c : list) {
        if (c->isActiveAndEnabled()) c->OnApplicationFocus(focus);
    }
}

void Scene::ApplicationQuit() {
    CollectComponents(scratch_);
    auto list = scratch_;
    for (Component* c : list) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
}

void Scene::Destroy(GameObject& object, float delay) {
    pendingDestroys_.push_back({object.handle(), time_.time + std::max(0.f, delay)});
}

void Scene::DestroyImmediate(GameObject& object) {
    if (object.destroying_) return;
    const bool wasActive = object.activeInHierarchy();
    auto mark = [](auto& self, GameObject& o) -> void {
        o.destroying_ = true;
        for (auto& c : o.children_) self(self, *c);
    };
    mark(mark, object);
    if (begun_ && wasActive) NotifyDisabled(object);
    TearDown(object);

    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Scene::TearDown(GameObject& o) {
    for (auto& c : o.components_) {
        StopRoutines(*c);
        if (c->awoken_ && !c->destroyed_) c->OnDestroy();
        c->destroyed_ = true;
    }
    for (auto& sys : systemList_) sys->ObjectDestroyed(o);
    for (auto& child : o.children_) TearDown(*child);
    HandleTable::Release(o.id_);
}

void Scene::CollectGarbage() {
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.isActiveAndEnabled()) {
        h.destroy();
        return {};
    }
    RoutineId id{nextRoutineId_++};
    routines_.push_back({id, h, &owner, owner.gameObject().handle(), frameSerial_});
    ResumeRoutine(routines_.back());
    return id;
}

bool Scene::ResumeRoutine(RoutineEntry& entry) {
    const RoutineId id = entry.id;
    Routine::Handle h = entry.handle;
    runningRoutines_.push_back(id.value);
    h.resume();
    runningRoutines_.pop_back();
    // The vector may have grown while the routine ran; find the entry again.
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
    if (it == routines_.end()) return false;
    if (h.done() || it->stopped) {
        h.destroy();
        it->handle = {};
        it->stopped = true;
        return false;
    }
    it->waitSetFrame = frameSerial_;
    return true;
}

void Scene::RunRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (e.stopped || !e.handle) continue;
        if (!e.ownerObject.Alive()) {
            e.stopped = true;
            continue;
        }
        if (e.waitSetFrame == frameSerial_) continue;
        RoutineWait& w = e.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame: ready = true; break;
            case RoutineWait::Kind::Seconds:
                w.remaining -= time_.deltaTime;
                ready = w.remaining <= 1e-6f;
                break;
            case RoutineWait::Kind::RealSeconds:
                w.remaining -= time_.unscaledDeltaTime;
                ready = w.remaining <= 1e-6f;
                break;
            case RoutineWait::Kind::While: ready = !w.predicate(); break;
            case RoutineWait::Kind::Until: ready = w.predicate(); break;
        }
        if (ready) ResumeRoutine(routines_[i]);
    }
    std::erase_if(routines_, [](const RoutineEntry& r) {
        if (r.stopped && r.handle) r.handle.destroy();
        return r.stopped;
    });
}

void Scene::StopRoutine(RoutineId id) {
    for (auto& r : routines_) {
        if (r.id == id && !r.stopped) {
            r.stopped = true;
            if (r.handle && std::find(runningRoutines_.begin(), runningRoutines_.end(), r.id.value) == runningRoutines_.end()) {
                r.handle.destroy();
                r.handle = {};
            }
        }
    }
}

void Scene::StopRoutines(const Component& owner) {
    for (auto& r : routines_) {
        if (r.owner == &owner && !r.stopped) StopRoutine(r.id);
    }
}

size_t Scene::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r.stopped; }));
}

}  // namespace engine
