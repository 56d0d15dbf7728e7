// Generation-checked handles: a reference kept across frames that answers "gone" once the
// object it names has been destroyed, instead of dangling.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

// The table behind every handle. Slots are reused; each reuse bumps the generation.
class HandleTable {
public:
    struct Id {
        uint32_t index = UINT32_MAX;
        uint32_t generation = 0;
        friend bool operator==(Id, Id) = default;
    };
    static Id Register(GameObject* object);
    static void Release(Id id);
    static GameObject* Resolve(Id id);

private:
    struct Slot {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(HandleTable::Id id) : id_(id) {}
    GameObject* Get() const { return HandleTable::Resolve(id_); }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    GameObject* operator->() const { return Get(); }
    friend bool operator==(ObjectHandle, ObjectHandle) = default;

private:
    HandleTable::Id id_;
};

// A component kept across frames: valid while its object lives.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component);  // defined in GameObject.h
    T* Get() const { return object_.Alive() ? component_ : nullptr; }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    ObjectHandle object_;
    T* component_ = nullptr;
};

}  // namespace engine
