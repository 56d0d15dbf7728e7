/*
 * Owns a tree of game objects and drives their components through awake, enable, start, update,
 * disable and destroy. Every frame runs queued starts, paced world motion, fixed steps, updates,
 * routines, systems and due destructions, in that order, and then frees the dead. Callbacks run
 * with dispatch_ raised; structural changes asked for meanwhile go into deferred_ and are applied
 * when the count returns to zero, so walks over the tree keep valid indices. Destroyed objects
 * stay in graveyard_ until the frame ends, which keeps raw component pointers usable until then.
 * An exception that escapes a frame is recorded as a fault, and later frames do nothing.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

Scene::Scene(Platform platform) : platform_(platform) {}

Scene::~Scene() {
    // Tear down in reverse so late-built objects (which may hold on to earlier ones) go first.
    // What callbacks queue meanwhile is applied after each root.
    while (!roots_.empty()) {
        DestroyNow(*roots_.back());
        ApplyDeferred();
    }
    // Leftover coroutines go before the graveyard is emptied, since their locals may still refer
    // to objects whose memory it holds.
    for (auto& r : routines_) {
        if (r.handle) r.handle.destroy();
    }
    routines_.clear();
    CollectGarbage();
}

// --- Callbacks, deferral and the exception barrier --------------------------------------------

Scene::CallbackScope::CallbackScope(Scene& scene, const char* phase, const Component* c, const GameObject* o)
    : scene_(scene), phase_(phase), component_(c), object_(o), exceptions_(std::uncaught_exceptions()) {
    // A count, not a flag, because scopes nest: a walk opens one and each callback inside it opens
    // another.
    ++scene_.dispatch_;
}

Scene::CallbackScope::~CallbackScope() {
    // Comparing with the count taken at entry tells an exception leaving this scope from one
    // already in flight when the scope was opened.
    const bool unwinding = std::uncaught_exceptions() > exceptions_;
    // The innermost callback an exception leaves is where it came from.
    if (unwinding && scene_.faultWhere_.empty() && *phase_) scene_.faultWhere_ = Describe(phase_, component_, object_);
    // Leaving the outermost scope normally applies the queue. During unwinding the queue waits,
    // because applying it runs more callbacks, and a second exception escaping a destructor then
    // would terminate the program.
    if (--scene_.dispatch_ == 0 && !unwinding) scene_.ApplyDeferred();
}

std::string Scene::Describe(const char* phase, const Component* c, const GameObject* o) {
    std::string where = phase;
    if (c) {
        where += " of " + c->TypeName();
        if (c->object_) where += " on " + c->object_->Path();
    } else if (o) {
        where += " on " + o->Path();
    }
    return where;
}

void Scene::RecordFault(std::string what) {
    std::string where = faultWhere_.empty() ? std::string("the frame") : faultWhere_;
    // Cleared so that a later exception is not blamed on this place. The first fault is kept;
    // later ones are just logged.
    faultWhere_.clear();
    Log::Errorf("exception in {}: {}", where, what);
    if (!fault_) fault_ = SceneFault{std::move(where), std::move(what)};
}

void Scene::Defer(Deferred op) {
    if (op.kind == Deferred::Kind::Destroy) {
        // The mark is set at the time of the request, so the object can be known as doomed before
        // the queue reaches it.
        if (GameObject* o = op.object.Get()) o->destroyQueued_ = true;
        Touch();
    }
    deferred_.push_back(op);
}

void Scene::ApplyDeferred() {
    // A scope that closes while the queue is being worked through must not start a second pass;
    // the loop below picks up its additions by rereading the size.
    if (applying_ || deferred_.empty()) return;
    applying_ = true;
    // Changes asked for by the callbacks below join the end of the queue, still in order.
    ++dispatch_;
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Copied, because a callback may append to deferred_ and move its storage. The handle is
        // resolved only now, so an object that died earlier in the queue is skipped.
        const Deferred op = deferred_[i];
        GameObject* o = op.object.Get();
        if (!o) continue;
        switch (op.kind) {
            case Deferred::Kind::Destroy: DestroyNow(*o); break;
            case Deferred::Kind::SetParent: {
                GameObject* parent = op.parent.Get();
                // A null parent has two meanings here: a move to the root, which sets toRoot, or a
                // parent that died while the request waited. The second drops the move instead of
                // making the object a root.
                if (o->destroying() || (!parent && !op.toRoot) || (parent && parent->destroying())) break;
                o->SetParentNow(parent);
                break;
            }
            case Deferred::Kind::SetSiblingIndex:
                if (!o->destroying()) o->SetSiblingIndexNow(op.index);
                break;
        }
    }
    deferred_.clear();
    --dispatch_;
    applying_ = false;
}

// --- Building -----------------------------------------------------------------------------------

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    // Taken before the pointer is moved into its list. The object itself does not move, so the
    // reference outlasts any growth of that list.
    GameObject& ref = *obj;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    Touch();
    return ref;
}

void Scene::Begin() {
    if (begun_) return;
    begun_ = true;
    CallbackScope scope(*this, "", nullptr);
    // The size is read again each time, so roots created by an Awake are reached too. Meeting an
    // object twice does no harm, as EnableComponent keeps flags for what was already called.
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i]->activeSelf() && !roots_[i]->destroying()) NotifyEnabled(*roots_[i]);
    }
}

GameObject& Scene::Instantiate(const Template& tpl, GameObject& parent) {
    // While suspend_ is raised, an Instantiate nested in the template sends no notifications. The
    // outermost call walks the finished tree, so an Awake finds its whole subtree built. The catch
    // block restores the count, or a throwing template would silence every later Instantiate.
    ++suspend_;
    GameObject* made = nullptr;
    try {
        made = &tpl(parent);
    } catch (...) {
        --suspend_;
        throw;
    }
    --suspend_;
    // Before Begin nothing is notified here; Begin's own walk reaches whatever hangs under an
    // active root.
    if (begun_ && suspend_ == 0 && made->activeInHierarchy()) NotifyEnabled(*made);
    return *made;
}

// --- Lifecycle notification ---------------------------------------------------------------------

void Scene::NotifyEnabled(GameObject& root) {
    // A walk is dispatch: what its callbacks destroy or move is applied after the walk, so
    // indices stay valid. Index loops: callbacks may add components and children.
    CallbackScope scope(*this, "", nullptr);
    for (size_t i = 0; i < root.components_.size(); ++i) {
        // Checked before each component, because the previous one's callback may have switched the
        // object off. The rest are then left alone until a later enable.
        if (!root.activeInHierarchy() || root.destroying()) return;
        EnableComponent(*root.components_[i]);
    }
    for (size_t i = 0; i < root.children_.size(); ++i) {
        GameObject& child = *root.children_[i];
        if (child.activeSelf_ && !child.destroying() && root.activeInHierarchy()) NotifyEnabled(child);
    }
}

void Scene::NotifyDisabled(GameObject& root) {
    CallbackScope scope(*this, "", nullptr);
    for (size_t i = 0; i < root.components_.size(); ++i) DisableComponent(*root.components_[i]);
    for (size_t i = 0; i < root.children_.size(); ++i) {
        GameObject& child = *root.children_[i];
        // A child that is itself switched off was not active before either, so its subtree has
        // nothing to be told.
        if (child.activeSelf_) NotifyDisabled(child);
    }
}

void Scene::EnableComponent(Component& c) {
    if (c.destroyed_ || c.object_->destroying()) return;
    if (!c.awoken_) {
        // Set before the call, so a walk started from inside Awake cannot awaken the component
        // twice.
        c.awoken_ = true;
        {
            CallbackScope scope(*this, "Awake", &c);
            c.Awake();
        }
        // Awake may have switched the object off or destroyed it; OnEnable must not follow then.
        if (!c.object_->activeInHierarchy() || c.destroyed_ || c.object_->destroying()) return;
    }
    if (c.enabled_ && !c.enableNotified_) {
        // Pairs the two callbacks: DisableComponent sends OnDisable only where this flag is set,
        // and clears it.
        c.enableNotified_ = true;
        Touch();
        CallbackScope scope(*this, "OnEnable", &c);
        c.OnEnable();
    }
    // Start is queued for RunPendingStarts, not called here. startQueued_ keeps a component that
    // is toggled several times before the next frame from being queued more than once.
    if (c.enabled_ && !c.started_ && !c.startQueued_ && !c.destroyed_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

void Scene::DisableComponent(Component& c) {
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        Touch();
        CallbackScope scope(*this, "OnDisable", &c);
        c.OnDisable();
    }
    StopRoutines(c);
}

void Scene::RunPendingStarts() {
    // Starts may enable further components; those start in this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c) continue;
        // Cleared even when the component is skipped below. One that is disabled by now keeps
        // started_ false, so its next enable queues it again.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled() || c->object_->destroying()) continue;
        c->started_ = true;
        CallbackScope scope(*this, "Start", c);
        c->Start();
    }
    pendingStarts_.clear();
}

void Scene::CollectComponents(std::vector<Component*>& out) const {
    out.clear();
    ForEachActive([&out](GameObject& o) {
        for (auto& c : o.components_) {
            if (c->enabled_ && !c->destroyed_) out.push_back(c.get());
        }
    });
}

void Scene::RebuildCallbackLists() {
    updateList_.clear();
    fixedList_.clear();
    ForEachActive([this](GameObject& o) {
        for (auto& c : o.components_) {
            if (!c->enabled_ || c->destroyed_) continue;
            // Components that do not override a callback stay out of its list, which spares the
            // frame loops empty virtual calls. The order is that of the tree, parents before
            // children.
            if (c->callbacks_ & detail::kOverridesUpdate) updateList_.push_back(c.get());
            if (c->callbacks_ & detail::kOverridesFixedUpdate) fixedList_.push_back(c.get());
        }
    });
    callbackListsVersion_ = structureVersion_;
}

void Scene::ForEachActive(const std::function<void(GameObject&)>& fn) const {
    auto visit = [&fn](auto& self, GameObject& o) -> void {
        // An inactive or dying object cuts off its whole subtree, even children that are switched
        // on themselves.
        if (!o.activeSelf_ || o.destroying()) return;
        fn(o);
        for (size_t i = 0; i < o.children_.size(); ++i) self(self, *o.children_[i]);
    };
    for (size_t i = 0; i < roots_.size(); ++i) visit(visit, *roots_[i]);
}

// Depth first, so a match deep under the first root wins over a later root of the same name.
// Inactive objects are not found, and null means no match.
GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    auto visit = [&](auto& self, GameObject& o) -> bool {
        if (!o.activeSelf_ || o.destroying()) return false;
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

// --- The frame ----------------------------------------------------------------------------------

void Scene::Frame(float unscaledDt) {
    if (fault_) return;
    try {
        RunFrame(unscaledDt);
    } catch (const std::exception& e) {
        RecordFrameFault(e.what());
    } catch (...) {
        RecordFrameFault("an exception that is not a std::exception");
    }
}

void Scene::RecordFrameFault(std::string what) {
    // Used when no CallbackScope named the place, as in the update loops, which note the running
    // component in current_ instead.
    if (faultWhere_.empty() && current_.phase) faultWhere_ = Describe(current_.phase, current_.component, nullptr);
    current_ = {};
    dispatch_ = 0;  // the light scopes of the update loops did not unwind
    RecordFault(std::move(what));
}

void Scene::RunFrame(float unscaledDt) {
    ++frameSerial_;
    time_.unscaledDeltaTime = unscaledDt;
    time_.deltaTime = unscaledDt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaledDt;

    RunPendingStarts();

    // Under a cover the world stands still, and it takes up again from there when uncovered.
    bool holdFixedSteps = false;
    if (worldMotionPaced_) {
        // Frame time is gathered and handed out as one step when enough has built up. If the
        // threshold were 25 ms, frames of 10 ms would give steps of 0, 0 and 30 ms, so no time is
        // lost. Frames in between hold back the fixed steps too, while their time stays in the
        // accumulator.
        worldMotionStep_ = 0;
        if (worldCovered() || !std::isfinite(time_.deltaTime)) {
            worldMotionGathered_ = 0;
        } else {
            worldMotionGathered_ += std::max(0.f, time_.deltaTime);
            if (worldMotionGathered_ >= kWorldMotionInterval * kWorldMotionDueShare) {
                worldMotionStep_ = worldMotionGathered_;
                worldMotionGathered_ = 0;
            } else {
                holdFixedSteps = true;
            }
        }
    }

    // Written as a negated range so that NaN, for which every comparison is false, is replaced as
    // well.
    if (!(time_.fixedDeltaTime >= 0.001f && time_.fixedDeltaTime <= 1.f)) {
        if (!warnedFixedStep_) Log::Warnf("fixed step {} is outside 0.001..1 s; using 0.02 s", time_.fixedDeltaTime);
        warnedFixedStep_ = true;
        time_.fixedDeltaTime = 0.02f;
    }
    // Fixed steps catch up with game time, but a long frame (a phone waking up) runs at most a
    // third of a second of physics instead of spiralling. A frame that comes late because the
    // scene said it could wait catches up that whole wait: nothing was stalled.
    if (std::isfinite(time_.deltaTime)) fixedAccumulator_ += time_.deltaTime;
    const float allowed = std::min(allowedIdle_, kMaxIdleCatchUp) * std::max(0.f, time_.timeScale);
    // Used up by this frame; without a new answer from IdleFor the next one gets the plain limit.
    allowedIdle_ = 0;
    const float catchUp = 0.34f + (std::isfinite(allowed) ? allowed : 0.f);
    // With a step of 0.05 s and no allowance, 0.34 / 0.05 is 6.8, cut to 6, plus 1: at most 7
    // steps, or 0.35 s.
    const int maxSteps = static_cast<int>(catchUp / time_.fixedDeltaTime) + 1;
    int steps = 0;
    while (!holdFixedSteps && fixedAccumulator_ >= time_.fixedDeltaTime && steps < maxSteps) {
        if (callbackListsVersion_ != structureVersion_) RebuildCallbackLists();
        // A copy, because callbacks may change the structure and have the list rebuilt. Its
        // pointers stay valid, since objects destroyed on the way keep their memory until
        // CollectGarbage.
        scratch_.assign(fixedList_.begin(), fixedList_.end());
        const uint64_t version = structureVersion_;
        for (Component* c : scratch_) {
            // Until something changes, the list is exactly what is active and enabled.
            if (!c->started_ || (structureVersion_ != version && !c->isActiveAndEnabled())) continue;
            current_ = {"FixedUpdate", c};
            ++dispatch_;
            c->FixedUpdate(time_.fixedDeltaTime);
            if (--dispatch_ == 0 && !deferred_.empty()) ApplyDeferred();
        }
        current_ = {};
        for (size_t i = 0; i < systemList_.size(); ++i) {
            CallbackScope scope(*this, "fixed step", nullptr);
            systemList_[i]->FixedStep(*this, time_.fixedDeltaTime);
        }
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
    }
    // At the limit the remaining backlog is dropped, so the next frame does not start in debt.
    if (steps == maxSteps) fixedAccumulator_ = 0;

    // The fixed steps may have changed the tree, so the list is checked again before the updates.
    if (callbackListsVersion_ != structureVersion_) RebuildCallbackLists();
    scratch_.assign(updateList_.begin(), updateList_.end());
    const uint64_t version = structureVersion_;
    for (Component* c : scratch_) {
        if (!c->started_ || (structureVersion_ != version && !c->isActiveAndEnabled())) continue;
        // The hottest loop of the game: a light scope (an exception here is placed by current_).
        current_ = {"Update", c};
        ++dispatch_;
        c->Update(time_.deltaTime);
        if (--dispatch_ == 0 && !deferred_.empty()) ApplyDeferred();
    }
    current_ = {};

    RunRoutines();
    for (size_t i = 0; i < systemList_.size(); ++i) {
        CallbackScope scope(*this, "frame step", nullptr);
        systemList_[i]->Frame(*this, time_);
    }

    for (size_t i = 0; i < pendingDestroys_.size();) {
        if (pendingDestroys_[i].dueTime <= time_.time + 1e-9) {
            ObjectHandle h = pendingDestroys_[i].object;
            // Removed before the destruction, whose callbacks may add entries to this list. The
            // index stays put, as the next entry has moved into its place.
            pendingDestroys_.erase(pendingDestroys_.begin() + static_cast<long>(i));
            if (GameObject* o = h.Get()) DestroyImmediate(*o);
        } else {
            ++i;
        }
    }
    // Comes last, once nothing in the frame uses scratch_ or other raw pointers to the dead.
    CollectGarbage();
    ++time_.frameCount;
}

float Scene::IdleFor() {
    // Every early return leaves this at zero, so only a wait actually granted at the end earns
    // extra catch-up in RunFrame.
    allowedIdle_ = 0;
    if (fault_ || !begun_) return kIdleForever;  // no frame would run, or nothing to run yet
    if (!pendingStarts_.empty() || !deferred_.empty()) return 0;
    if (callbackListsVersion_ != structureVersion_) RebuildCallbackLists();
    // Game seconds to real ones; a stopped clock never brings a game-time wait closer.
    const float scale = time_.timeScale;
    auto real = [scale](float gameSeconds) {
        if (!(gameSeconds > 0)) return 0.f;  // NaN too: the safe answer is a frame
        if (!(scale > 0)) return kIdleForever;
        // Two game seconds at a time scale of 0.5 are four real seconds.
        return gameSeconds / scale;
    };
    float wait = kIdleForever;
    for (const std::vector<Component*>* list : {&updateList_, &fixedList_}) {
        for (const Component* c : *list) {
            if (!c->started_) return 0;
            wait = std::min(wait, real(c->IdleFor()));
            if (wait <= 0) return 0;
        }
    }
    for (const RoutineEntry& r : routines_) {
        if (r.stopped || !r.handle) continue;
        const RoutineWait& w = r.handle.promise().wait;
        switch (w.kind) {
            case RoutineWait::Kind::Seconds: wait = std::min(wait, real(w.remaining)); break;
            case RoutineWait::Kind::RealSeconds: wait = std::min(wait, std::max(0.f, w.remaining)); break;
            default: return 0;  // a frame, or a condition only a frame can ask
        }
    }
    for (const PendingDestroy& d : pendingDestroys_) wait = std::min(wait, real(static_cast<float>(d.dueTime - time_.time)));
    for (const auto& sys : systemList_) {
        const float s = sys->IdleFor(*this);
        // The comparison also turns a NaN answer into 0, which asks for a frame at once.
        wait = std::min(wait, s > 0 ? s : 0.f);
    }
    wait = std::max(0.f, wait);
    allowedIdle_ = wait;
    return wait;
}

void Scene::ApplicationFocus(bool focus) {
    // By index: a release handler may create a system.
    for (size_t i = 0; i < systemList_.size(); ++i) systemList_[i]->ApplicationFocus(*this, focus);
    CollectComponents(scratch_);
    // A separate copy, because a nested CollectComponents would refill scratch_ under this loop.
    auto list = scratch_;
    for (Component* c : list) {
        if (!c->isActiveAndEnabled()) continue;
        Dispatch("OnApplicationFocus of " + c->TypeName(), [&] {
            CallbackScope scope(*this, "OnApplicationFocus", c);
            c->OnApplicationFocus(focus);
        });
    }
}

void Scene::ApplicationQuit() {
    CollectComponents(scratch_);
    auto list = scratch_;
    // Every component hears of the quit, even after one of them threw: the save must happen.
    for (Component* c : list) {
        if (!c->isActiveAndEnabled()) continue;
        try {
            CallbackScope scope(*this, "OnApplicationQuit", c);
            c->OnApplicationQuit();
        } catch (const std::exception& e) {
            Log::Errorf("exception in OnApplicationQuit of {}: {}", c->TypeName(), e.what());
            // The scope filled this in while unwinding. Left set, it would give the next exception
            // the wrong place. A throw here is logged without becoming the scene's fault.
            faultWhere_.clear();
        } catch (...) {
            Log::Errorf("exception in OnApplicationQuit of {}", c->TypeName());
            faultWhere_.clear();
        }
    }
}

// --- Destroying ---------------------------------------------------------------------------------

void Scene::Destroy(GameObject& object, float delay) {
    if (!std::isfinite(delay)) delay = 0;
    // Due in game time, so a stopped clock holds a delayed destruction back. With no delay it is
    // due at once, and RunFrame carries it out near the end of the frame.
    pendingDestroys_.push_back({object.handle(), time_.time + std::max(0.f, delay)});
}

void Scene::DestroyImmediate(GameObject& object) {
    if (object.destroying()) return;
    if (dispatching()) {
        Defer({Deferred::Kind::Destroy, object.handle()});
        return;
    }
    DestroyNow(object);
}

void Scene::DestroyNow(GameObject& object) {
    if (object.destroying_) return;
    CallbackScope scope(*this, "", nullptr);
    // Read before the marks and callbacks below can change the answer.
    const bool wasActive = object.activeInHierarchy();
    auto mark = [](auto& self, GameObject& o) -> void {
        o.destroying_ = true;
        for (auto& c : o.children_) self(self, *c);
    };
    // The whole subtree is marked before any callback runs, so none of its components can be
    // enabled or started by what an OnDisable sets off. All OnDisable calls then come before the
    // first OnDestroy.
    mark(mark, object);
    Touch();
    if (begun_ && wasActive) NotifyDisabled(object);
    TearDown(object);

    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    // Looked up after the callbacks, as they may have added siblings and moved the list's storage.
    // Ownership passes to the graveyard, which delays the freeing.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Scene::TearDown(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // A component that never awoke gets no OnDestroy, but its routines are stopped all the
        // same.
        StopRoutines(c);
        // Marked first: whatever OnDestroy sets off can never reach this component again.
        const bool call = c.awoken_ && !c.destroyed_;
        c.destroyed_ = true;
        if (call) {
            CallbackScope scope(*this, "OnDestroy", &c);
            c.OnDestroy();
        }
        c.held_.Clear();  // its memory lasts to the frame's end; nothing may call it meanwhile
    }
    // Systems are told while the object's handle still resolves. It is released last, after the
    // children have been torn down.
    for (auto& sys : systemList_) sys->ObjectDestroyed(o);
    for (size_t i = 0; i < o.children_.size(); ++i) TearDown(*o.children_[i]);
    HandleTable::Release(o.id_);
}

void Scene::CollectGarbage() {
    while (!graveyard_.empty()) {
        // Moved out first, because destructors may send more objects to the graveyard; the loop
        // goes on until none arrive.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

// --- Routines -----------------------------------------------------------------------------------

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    // From here the scene owns the coroutine frame and has to destroy it on every path, including
    // the refusal for an inactive owner. A refused start returns an id that tests false.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.isActiveAndEnabled()) {
        h.destroy();
        return {};
    }
    RoutineId id{nextRoutineId_++};
    routines_.push_back({id, h, &owner, owner.gameObject().handle(), frameSerial_});
    // Runs the routine up to its first wait. It may already be finished on return, yet the caller
    // still gets its id; stopping that id later does nothing.
    ResumeRoutine(routines_.back());
    return id;
}

bool Scene::ResumeRoutine(RoutineEntry& entry) {
    // Copied because the routine may start others, which can move the vector and leave `entry`
    // dangling.
    const RoutineId id = entry.id;
    Routine::Handle h = entry.handle;
    Component* owner = entry.owner;
    // Marks the coroutine as executing. StopRoutine then sets just the stopped flag, since
    // destroying a coroutine that is not suspended is undefined behaviour.
    runningRoutines_.push_back(id.value);
    {
        CallbackScope scope(*this, "routine", owner);
        h.resume();
    }
    runningRoutines_.pop_back();
    // The vector may have grown while the routine ran; find the entry again.
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
    if (it == routines_.end()) return false;
    if (std::exception_ptr ex = h.promise().exception) {
        h.promise().exception = nullptr;
        std::string what = "an exception that is not a std::exception";
        try {
            std::rethrow_exception(ex);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        const std::string where = it->ownerObject.Alive() ? Describe("routine", owner, nullptr) : "a routine";
        Log::Errorf("exception in {}: {}; the routine is stopped", where, what);
        it->stopped = true;
    }
    // Back at a suspension point, a routine that ended, threw or was stopped during its own run
    // can be destroyed.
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
    // Routines started during this pass lie beyond the count and have had their first run already.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (e.stopped || !e.handle) continue;
        if (!e.ownerObject.Alive()) {
            e.stopped = true;
            continue;
        }
        // A wait set in this frame starts counting in the next one. Otherwise a WaitForSeconds
        // begun in an Update would be charged for time that passed before it.
        if (e.waitSetFrame == frameSerial_) continue;
        RoutineWait& w = e.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame: ready = true; break;
            case RoutineWait::Kind::Seconds:
                w.remaining -= time_.deltaTime;
                // A wait of 0.5 s with frames of 0.2 s goes to 0.3, 0.1 and -0.1, and ends in the
                // third. The small tolerance keeps rounding from costing one more frame.
                ready = w.remaining <= 1e-6f;
                break;
            case RoutineWait::Kind::RealSeconds:
                w.remaining -= time_.unscaledDeltaTime;
                ready = w.remaining <= 1e-6f;
                break;
            case RoutineWait::Kind::While:
            case RoutineWait::Kind::Until: {
                bool value = false;
                try {
                    CallbackScope scope(*this, "routine condition", e.owner);
                    value = w.predicate();
                } catch (...) {
                    Log::Errorf("exception in the wait condition of a routine of {}; the routine is stopped",
                                routines_[i].owner->TypeName());
                    faultWhere_.clear();
                    StopRoutine(routines_[i].id);
                    continue;
                }
                ready = w.kind == RoutineWait::Kind::While ? !value : value;
                break;
            }
        }
        // Indexed again instead of using `e`, since the condition may have started a routine and
        // moved the vector.
        if (ready) ResumeRoutine(routines_[i]);
    }
    // Stopped entries are removed after the loop, so its indices hold. This also frees the frames
    // of routines whose owner's object has died.
    std::erase_if(routines_, [](const RoutineEntry& r) {
        // A copy: not every coroutine library's destroy() is const.
        if (auto h = r.handle; r.stopped && h) h.destroy();
        return r.stopped;
    });
}

void Scene::StopRoutine(RoutineId id) {
    for (auto& r : routines_) {
        if (r.id == id && !r.stopped) {
            r.stopped = true;
            // A routine may stop itself or be stopped by something it calls. In that case
            // ResumeRoutine destroys it once it has suspended.
            if (r.handle && std::find(runningRoutines_.begin(), runningRoutines_.end(), r.id.value) == runningRoutines_.end()) {
                r.handle.destroy();
                r.handle = {};
            }
        }
    }
}

void Scene::StopRoutines(const Component& owner) {
    for (auto& r : routines_) {
        // StopRoutine marks entries without erasing them, so this iteration stays valid.
        if (r.owner == &owner && !r.stopped) StopRoutine(r.id);
    }
}

size_t Scene::RunningRoutineCount() const {
    // Stopped entries can linger until the next RunRoutines and are left out of the count.
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r.stopped; }));
}

}  // namespace engine
