// Scene: owns the object tree and runs the frame loop.
//
// Frame order: pending Starts, fixed steps (FixedUpdate, then each system's fixed step),
// Update in hierarchy order, routines, systems' frame work (tweens, delayed calls), then the
// destroys that were deferred to the end of the frame.
//
// The contract for changing the tree from game code:
// - While the scene is dispatching (inside any lifecycle callback, update, routine step, system
//   step, or a DispatchScope such as an input event), DestroyImmediate, SetParent and
//   SetSiblingIndex are queued and applied, in the order they were asked for, at the next safe
//   point: when the outermost callback returns. Their own callbacks (OnDisable, OnDestroy,
//   OnEnable) run then. Outside dispatch they act at once. A queued destroy hides its object
//   from Find and from the lifecycle at once.
// - Memory of destroyed objects is reclaimed at the end of the frame, so anything touched during
//   a frame stays valid until the frame ends; across frames use ObjectHandle or Ref.
// - A component's destroyed() is true before its OnDestroy runs; OnDestroy runs at most once.
// - Creating objects and adding components is never deferred.
// - Exception barrier: an exception escaping a callback ends the frame; the scene records where
//   it came from (fault()) and runs no further frames, so the application can save and quit
//   cleanly. An exception escaping a routine stops only that routine, with a log line.
// - Update and FixedUpdate go to the components that override them, kept in hierarchy order in
//   lists that are rebuilt only when the tree changes; Components<T>() gives the same for any
//   type, for systems.
//
// Idle: IdleFor() tells the window loop how many real seconds can pass before anything needs a
// frame, so it can sleep instead of running still frames. It is 0 while anything animates:
// pending Starts or queued tree changes, a routine waiting a frame or on a condition, an Update
// or FixedUpdate component that has not said otherwise (Component::IdleFor), a system at work
// (a running tween, a held pointer or key). Otherwise it is the nearest due time: a routine
// waiting for seconds, a delayed Destroy, a component's own IdleFor (a countdown's next second),
// a system's (a delayed call). Components count game time, so their waits are divided by the
// time scale. The next frame then gets the whole elapsed dt and must do what the frames in
// between would have done; its fixed steps catch up the whole wait the scene allowed (up to
// kMaxIdleCatchUp), not only the third of a second a stalled frame gets. Decorative world
// motion asks for 30 frames a second, not every frame (WorldMotionIdle), and none while a page
// or popup covers the world (WorldCover): its components then stand still, so the frames that
// run for other reasons draw nothing new under it.
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class Scene;

// An IdleFor answer: nothing is due at all.
inline constexpr float kIdleForever = std::numeric_limits<float>::infinity();

// Engine-wide machinery that runs once per frame beside the components (tweens, physics).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Called once, when the scene first creates the system.
    virtual void Attached(Scene&) {}
    virtual void FixedStep(Scene&, float /*step*/) {}
    virtual void Frame(Scene&, const Time&) {}
    // Called when an object is destroyed so the system can drop what refers to it.
    virtual void ObjectDestroyed(GameObject&) {}
    // Heard before the components are: input held while the application goes away ends here.
    virtual void ApplicationFocus(Scene&, bool /*focus*/) {}
    // Real seconds until the system next has work in a frame (see Scene::IdleFor); a system
    // with nothing that moves on its own by time says so with the default.
    virtual float IdleFor(const Scene&) const { return kIdleForever; }
};

// Where an exception that ended the frame came from, and what it said.
struct SceneFault {
    std::string where;  // "Update of Spinner on Canvas/Panel"
    std::string what;
};

namespace detail {
struct RegistryBase {
    virtual ~RegistryBase() = default;
    virtual void Rebuild(const Scene& scene) = 0;
    uint64_t version = 0;
};
}  // namespace detail

// Builds a subtree under `parent` and returns its root.
using Template = std::function<GameObject&(GameObject& parent)>;

class Scene {
public:
    explicit Scene(Platform platform = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Platform& platform() const { return platform_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }

    // Objects made before Begin() get their Awake/OnEnable all together, in hierarchy order,
    // when Begin() runs; objects made afterwards get them at once.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    void Begin();
    bool begun() const { return begun_; }

    GameObject& Instantiate(const Template& tpl, GameObject& parent);

    void Destroy(GameObject& object, float delay = 0);
    // At once outside dispatch; queued to the next safe point while dispatching (see above).
    void DestroyImmediate(GameObject& object);

    // Marks code run outside the frame loop (an input event, a driver command) as dispatch, so
    // that tree changes inside it are deferred to its end, and puts it behind the exception
    // barrier: false when it threw (the fault is recorded).
    template <class F>
    bool Dispatch(std::string_view where, F&& fn);
    bool dispatching() const { return dispatch_ > 0; }
    // Set once an exception has escaped the frame or a dispatch; no frame runs afterwards.
    const std::optional<SceneFault>& fault() const { return fault_; }

    // While frozen (drawing, hit-testing: nothing changes the tree), derived values such as
    // canvas rectangles may be cached; each freeze starts a new epoch. Nests.
    void FreezeTransforms() {
        if (frozen_++ == 0) ++transformEpoch_;
    }
    void ThawTransforms() { --frozen_; }
    bool transformsFrozen() const { return frozen_ > 0; }
    uint64_t transformEpoch() const { return transformEpoch_; }

    // Bumped by every change of the tree or of what is active and enabled.
    uint64_t structureVersion() const { return structureVersion_; }
    // Active, enabled components of type T (or derived) in hierarchy order; rebuilt when the
    // tree has changed since the last call. Valid until the next change.
    template <class T>
    const std::vector<T*>& Components();

    // First active object with this name, in hierarchy order.
    GameObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    void Frame(float unscaledDt);
    // Real seconds that can pass before the next frame is needed (see "Idle" above): 0 while
    // anything animates, kIdleForever when nothing is due. Uses the scene's lists, no tree walk
    // (but rebuilds them after a change, as the next frame would).
    float IdleFor();
    // The most a frame's fixed steps catch up after a wait the scene allowed.
    static constexpr float kMaxIdleCatchUp = 10;

    // Covers over the world, counted (WorldCover adds one while it is active).
    void AddWorldCover() { ++worldCovers_; }
    void RemoveWorldCover() {
        if (worldCovers_ > 0) --worldCovers_;
    }
    bool worldCovered() const { return worldCovers_ > 0; }
    // What a component whose only work is decorative world motion answers from IdleFor: a
    // frame every kWorldMotionInterval while the world can be seen, none while it is covered
    // (and it stands still then). What the player touches still gets every frame: a held
    // pointer, a tween or an event during the wait asks for the display's rate.
    float WorldMotionIdle() const {
        if (worldCovered()) return kIdleForever;
        return worldMotionPaced_ ? std::max(0.f, kWorldMotionInterval - worldMotionGathered_) : kWorldMotionInterval;
    }
    // Belts, barrels and fliers look smooth at 30 frames a second, at half the cost of 60.
    static constexpr float kWorldMotionInterval = 1.f / 30;
    // Paced, a frame that comes this share of the interval after the world last moved moves it:
    // a sleep that wakes a hair early still moves the world, 60 frames a second move it in every
    // other frame.
    static constexpr float kWorldMotionDueShare = 0.75f;

    // Paced world motion (the window turns it on): while the world is seen, decorative motion
    // advances only in frames that come at least kWorldMotionDueShare of kWorldMotionInterval
    // after it last did, by the whole game time gathered since, and the fixed steps (belts,
    // bodies) wait for those frames too. So while taps run the display's rate the world still
    // changes 30 times a second, and the frames between redraw only what the player touches.
    // Game time, timers and Update are untouched; the motion lags by less than one interval.
    void SetWorldMotionPaced(bool on) {
        worldMotionPaced_ = on;
        worldMotionGathered_ = 0;
    }
    bool worldMotionPaced() const { return worldMotionPaced_; }
    // The game seconds decorative motion advances by in this frame, for a motion component's
    // Update given `dt`: dt itself unpaced; paced, all the time gathered in a frame that moves
    // the world, else 0.
    float WorldMotionStep(float dt) const { return worldMotionPaced_ ? worldMotionStep_ : dt; }

    void ApplicationFocus(bool focus);
    void ApplicationQuit();

    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    // Visits every active object in hierarchy order (parents before children, siblings in order).
    void ForEachActive(const std::function<void(GameObject&)>& fn) const;

    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    size_t RunningRoutineCount() const;

private:
    friend class GameObject;
    friend class Component;

    template <class T>
    struct Registry : detail::RegistryBase {
        std::vector<T*> list;
        void Rebuild(const Scene& scene) override;
    };

    // One callback into game code: counts as dispatch, names itself for the fault record and
    // applies the deferred changes when it is the outermost.
    class CallbackScope {
    public:
        CallbackScope(Scene& scene, const char* phase, const Component* c, const GameObject* o = nullptr);
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        Scene& scene_;
        const char* phase_;
        const Component* component_;
        const GameObject* object_;
        int exceptions_;
    };

    struct Deferred {
        enum class Kind { Destroy, SetParent, SetSiblingIndex } kind;
        ObjectHandle object;
        ObjectHandle parent{};  // SetParent: the new parent, empty for a root
        bool toRoot = false;
        size_t index = 0;
    };

    struct RoutineEntry {
        RoutineId id;
        Routine::Handle handle;
        Component* owner;
        ObjectHandle ownerObject;
        uint64_t waitSetFrame;
        bool stopped = false;
    };
    struct PendingDestroy {
        ObjectHandle object;
        double dueTime;
    };

    void Defer(Deferred op);
    void ApplyDeferred();
    void DestroyNow(GameObject& object);
    void RecordFault(std::string what);
    void RecordFrameFault(std::string what);
    void RunFrame(float unscaledDt);
    void RebuildCallbackLists();
    void Touch() { ++structureVersion_; }
    static std::string Describe(const char* phase, const Component* c, const GameObject* o);

    void NotifyEnabled(GameObject& root);
    void NotifyDisabled(GameObject& root);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunPendingStarts();
    void CollectComponents(std::vector<Component*>& out) const;
    void RunRoutines();
    bool ResumeRoutine(RoutineEntry& entry);  // false when finished
    void TearDown(GameObject& object);
    void CollectGarbage();

    Platform platform_;
    Time time_;
    bool begun_ = false;
    int suspend_ = 0;
    float fixedAccumulator_ = 0;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Component*> scratch_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<RoutineEntry> routines_;
    uint64_t nextRoutineId_ = 1;
    uint64_t frameSerial_ = 0;  // bumped as each frame begins; waits set in a frame start counting next frame
    std::vector<uint64_t> runningRoutines_;  // stack: a routine may start another
    std::vector<std::unique_ptr<SceneSystem>> systemList_;
    std::unordered_map<std::type_index, SceneSystem*> systems_;

    int dispatch_ = 0;
    bool applying_ = false;
    std::vector<Deferred> deferred_;
    std::optional<SceneFault> fault_;
    std::string faultWhere_;  // innermost callback an exception left, until it is caught
    struct Current {
        const char* phase = nullptr;
        const Component* component = nullptr;
    };
    Current current_;  // the Update or FixedUpdate being called
    uint64_t structureVersion_ = 1;
    uint64_t callbackListsVersion_ = 0;
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    std::unordered_map<std::type_index, std::unique_ptr<detail::RegistryBase>> registries_;
    bool warnedFixedStep_ = false;
    float allowedIdle_ = 0;  // the last IdleFor answer: how long the next frame may have been
    int worldCovers_ = 0;
    bool worldMotionPaced_ = false;
    float worldMotionGathered_ = 0;  // game seconds since the world last moved (paced)
    float worldMotionStep_ = 0;      // what it moves by in this frame (paced)
    int frozen_ = 0;
    uint64_t transformEpoch_ = 1;
};

template <class F>
bool Scene::Dispatch(std::string_view where, F&& fn) {
    if (fault_) return false;
    try {
        CallbackScope scope(*this, "", nullptr);
        fn();
        return true;
    } catch (const std::exception& e) {
        if (faultWhere_.empty()) faultWhere_ = std::string(where);
        RecordFault(e.what());
    } catch (...) {
        if (faultWhere_.empty()) faultWhere_ = std::string(where);
        RecordFault("an exception that is not a std::exception");
    }
    return false;
}

template <class T>
void Scene::Registry<T>::Rebuild(const Scene& scene) {
    list.clear();
    scene.ForEachActive([this](GameObject& o) {
        for (auto& c : o.components()) {
            if (!c->enabled() || c->destroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) list.push_back(t);
        }
    });
}

template <class T>
const std::vector<T*>& Scene::Components() {
    auto& slot = registries_[typeid(T)];
    if (!slot) slot = std::make_unique<Registry<T>>();
    auto& reg = static_cast<Registry<T>&>(*slot);
    if (reg.version != structureVersion_) {
        reg.Rebuild(*this);
        reg.version = structureVersion_;
    }
    return reg.list;
}

template <class T>
T& Scene::System() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>();
    T& ref = *sys;
    systems_[typeid(T)] = sys.get();
    systemList_.push_back(std::move(sys));
    ref.Attached(*this);
    return ref;
}

template <class T>
T* Scene::FindSystem() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
