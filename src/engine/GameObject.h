// GameObject and Component: the scene tree. Objects own their children and components; a
// component's lifecycle callbacks are driven by the Scene as objects become active or inactive.
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Watched.h"

namespace engine {

class Scene;
class GameObject;
class Routine;
struct RoutineId;
class RectTransform;

// Position, rotation and scale relative to the parent. World objects use position in world
// units; screen elements take their placement from a RectTransform and use only the scale,
// which is watched so that a screen element's new scale reaches its layout and the drawing
// (assign the whole vector: see WatchedScale).
struct Transform {
    Vec3 localPosition{};
    WatchedScale<GameObject> localScale{nullptr, Vec3::One()};
    float localRotation = 0;  // degrees, around the view axis
};

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    bool attached() const { return object_ != nullptr; }  // false only while being constructed
    Scene& scene() const;

    // Lifecycle, in the order the scene calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void FixedUpdate(float /*step*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationQuit() {}

    // How many seconds of game time (what Update's dt counts) can pass before this component
    // next needs an Update or FixedUpdate; a frame that comes later, with the whole elapsed dt,
    // must do what the skipped frames would have. 0, the default: every frame. Asked only of
    // components in the scene's update lists, once per frame, by Scene::IdleFor.
    virtual float IdleFor() const { return 0; }

    // A disabled component receives no Update and no enable notification; its object stays.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    // Routines run once per frame until they finish, are stopped, or this object is disabled.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Readable type name for the driver's tree listing ("Button", "GameManager").
    std::string TypeName() const;

    // Keeps a connection made for this component until it is destroyed: a builder that binds a
    // button's click to one of its operations hands the connection here, so the click can never
    // reach it once it is gone.
    void Hold(Connection c) { held_ += std::move(c); }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    ConnectionList held_;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    uint8_t callbacks_ = 0;  // which per-frame callbacks the concrete type overrides
};

namespace detail {
// One address per type, the key of GetComponent's memory.
template <class T>
inline constexpr char kTypeTag = 0;
enum : uint8_t { kOverridesUpdate = 1, kOverridesFixedUpdate = 2 };
// Found at compile time: &T::Update names Component::Update unless some class on the way to T
// overrides it, so a scene never calls (or lists) a do-nothing Update.
template <class T>
constexpr uint8_t CallbackMask() {
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)(float)>) m |= kOverridesUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)(float)>) m |= kOverridesFixedUpdate;
    return m;
}
}  // namespace detail

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return *scene_; }
    ObjectHandle handle() const { return ObjectHandle(id_); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t i) const { return *children_.at(i); }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // Creates an (active) child at the end of the child list.
    GameObject& AddChild(std::string name);
    // Moves this object under another parent, keeping it alive. Deferred while dispatching.
    void SetParent(GameObject* parent);
    // True once a destroy has been asked for (done, or queued until the next safe point).
    bool destroying() const { return destroying_ || destroyQueued_; }
    // Direct child by name, or a slash path of child names ("Panel/BuyButton"); any active flag.
    GameObject* FindChild(std::string_view path) const;
    bool IsDescendantOf(const GameObject& ancestor) const;
    // Slash path from the root ("Canvas/TopPannelUi/MoneyTxt").
    std::string Path() const;

    Transform transform;
    RectTransform* rect() const { return rect_; }
    // Told by transform.localScale; only a screen element's scale concerns layout and drawing.
    static void FieldChanged(GameObject* changed);

    template <class T, class... A>
    T& AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class RectTransform;
    Component& AttachComponent(std::unique_ptr<Component> c, uint8_t callbacks);
    void SetParentNow(GameObject* parent);
    void SetSiblingIndexNow(size_t index);

    Scene* scene_;
    std::string name_;
    HandleTable::Id id_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    GameObject* parent_ = nullptr;
    RectTransform* rect_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    struct LookupEntry {
        const void* tag;
        void* found;  // the T* of that type's first component, or null
    };
    mutable std::vector<LookupEntry> lookup_;
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c), detail::CallbackMask<T>());
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    // Asked every frame by drawing, hit-testing and components: the answer per type is
    // remembered until a component is added, so the cast runs once per object and type.
    const void* tag = &detail::kTypeTag<T>;
    for (const LookupEntry& e : lookup_) {
        if (e.tag == tag) return static_cast<T*>(e.found);
    }
    T* found = nullptr;
    for (auto& c : components_) {
        if ((found = dynamic_cast<T*>(c.get()))) break;
    }
    lookup_.push_back({tag, static_cast<void*>(found)});
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
        if (!includeInactive && !ch->activeSelf()) continue;
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto visit = [&](auto& self, const GameObject& o) -> void {
        if (!includeInactive && !o.activeSelf()) return;
        for (auto& c : o.components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& ch : o.children_) self(self, *ch);
    };
    if (includeInactive || activeInHierarchy()) visit(visit, *this);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
Ref<T>::Ref(T* component)
    : object_(component ? component->gameObject().handle() : ObjectHandle()), component_(component) {}

}  // namespace engine
