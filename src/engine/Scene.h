// Scene: owns the object tree and runs the frame loop.
//
// Frame order: pending Starts, fixed steps (FixedUpdate, then each system's fixed step),
// Update in hierarchy order, routines, systems' frame work (tweens, delayed calls), then the
// destroys that were deferred to the end of the frame.
#pragma once

#include <functional>
#include <memory>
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
};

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
    void DestroyImmediate(GameObject& object);

    // First active object with this name, in hierarchy order.
    GameObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    void Frame(float unscaledDt);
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
};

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
