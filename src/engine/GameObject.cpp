/*
 * Implements the scene tree: ownership moves between child lists, active state is worked out along
 * the parent chain, and the scene is told when an object's effective state changes. Structural
 * changes asked for while the scene dispatches are queued as deferred operations; otherwise the
 * matching Now method runs at once. Enable and disable notifications wait for a scene that has
 * begun and is not suspended.
 */
#include "engine/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace engine {

Scene& Component::scene() const { return object_->scene(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && !object_->destroying() && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Scene& s = scene();
    s.Touch();
    // The flag is already stored, so in a scene that has not begun, or under an inactive object,
    // only the notification is left out.
    if (!s.begun_ || s.suspend_ > 0 || !object_->activeInHierarchy()) return;
    if (enabled) {
        s.EnableComponent(*this);
    } else {
        s.DisableComponent(*this);
    }
}

RoutineId Component::StartRoutine(Routine routine) { return scene().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { scene().StopRoutine(id); }
void Component::StopAllRoutines() { scene().StopRoutines(*this); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below; freeing null after a
    // failure does nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Only the part after the last scope is kept, so "engine::Button" becomes "Button".
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), id_(HandleTable::Register(this)) {
    // The scale needs its owner to report changes to FieldChanged.
    transform.localScale.host_ = this;
}

void GameObject::FieldChanged(GameObject* changed) {
    if (!changed) {
        LayoutInput::FieldChanged(nullptr);
    } else if (changed->rect_) {
        RectTransform::FieldChanged(changed->rect_);
    }
}

GameObject::~GameObject() {
    // Children and components go first so that nothing outlives what it belongs to.
    children_.clear();
    components_.clear();
    // The id is released last, after the destructors of children and components have run.
    HandleTable::Release(id_);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes, or there would be nothing to compare with afterwards.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    scene_->Touch();
    UiLayout::ChildChanged(*this);
    const bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so switching this object's own flag notifies
    // nobody.
    if (was == now || destroying() || !scene_->begun_ || scene_->suspend_ > 0) return;
    if (now) {
        scene_->NotifyEnabled(*this);
    } else {
        scene_->NotifyDisabled(*this);
    }
}

size_t GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    if (destroying()) return;
    // Reordering now would change a child list the scene may be walking, so the request is queued
    // with a handle instead of a pointer.
    if (scene_->dispatching()) {
        Scene::Deferred op{Scene::Deferred::Kind::SetSiblingIndex, handle(), {}, false, index};
        scene_->Defer(op);
        return;
    }
    SetSiblingIndexNow(index);
}

void GameObject::SetSiblingIndexNow(size_t index) {
    scene_->Touch();
    UiLayout::ChildChanged(*this);
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    size_t from = SiblingIndex();
    // An index past the end means last place: with three siblings, 9 becomes 2. The list holds at
    // least this object, so the subtraction does not wrap.
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<long>(from));
    // The index counts positions after the removal: moving a to 2 in a, b, c leaves b, c, then
    // inserts at the end, giving b, c, a.
    list.insert(list.begin() + static_cast<long>(index), std::move(self));
}

GameObject& GameObject::AddChild(std::string name) { return scene_->CreateObject(std::move(name), this); }

void GameObject::SetParent(GameObject* parent) {
    if (destroying() || (parent && parent->destroying())) return;
    if (scene_->dispatching()) {
        // The flag records that null was asked for, which means moving to the scene's roots.
        Scene::Deferred op{Scene::Deferred::Kind::SetParent, handle(), parent ? parent->handle() : ObjectHandle(), !parent, 0};
        scene_->Defer(op);
        return;
    }
    SetParentNow(parent);
}

void GameObject::SetParentNow(GameObject* parent) {
    if (parent == parent_) return;
    // IsDescendantOf also counts the object itself, so this refuses both a cycle and making an
    // object its own parent.
    if (parent && parent->IsDescendantOf(*this)) {
        Log::Warnf("{} cannot move under its own descendant {}", name_, parent->name_);
        return;
    }
    scene_->Touch();
    UiLayout::ChildChanged(*this);  // the group it leaves
    const bool was = activeInHierarchy();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Ownership is held here between the two lists; erasing the entry while it still owned the
    // object would destroy it.
    auto self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    (parent ? parent->children_ : scene_->roots_).push_back(std::move(self));
    UiLayout::ChildChanged(*this);  // the group it joins
    const bool now = activeInHierarchy();
    // Moving between two active parents, or two inactive ones, leaves the effective state alone
    // and sends no notification.
    if (was == now || !scene_->begun_ || scene_->suspend_ > 0) return;
    if (now) {
        scene_->NotifyEnabled(*this);
    } else {
        scene_->NotifyDisabled(*this);
    }
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    // Each round takes one name: "Panel/BuyButton" first finds Panel, then searches its children
    // for BuyButton. The first child with a matching name is followed without trying later
    // namesakes, and an empty path returns this object.
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Walks up to the root, putting each parent's name in front.
    for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> c, uint8_t callbacks) {
    c->object_ = this;
    c->callbacks_ = callbacks;
    // A remembered lookup may hold null for the type being added, so the answers are forgotten.
    lookup_.clear();
    scene_->Touch();
    if (auto* r = dynamic_cast<RectTransform*>(c.get())) {
        rect_ = r;
        UiLayout::ChildChanged(*this);  // a group stacks only children with a rectangle
    }
    Component& ref = *c;
    components_.push_back(std::move(c));
    // In a running scene the component is enabled at once, after it has its owner and its place in
    // the list.
    if (scene_->begun_ && scene_->suspend_ == 0 && activeInHierarchy() && !destroying()) {
        scene_->EnableComponent(ref);
    }
    return ref;
}

}  // namespace engine
