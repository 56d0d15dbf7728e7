/*
 * Hands out index-and-generation ids for registered objects and turns them back into pointers
 * through one shared slot table, with released indexes queued for reuse.
 */
#include "engine/Handle.h"

namespace engine {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<uint32_t>& HandleTable::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

HandleTable::Id HandleTable::Register(GameObject* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void HandleTable::Release(Id id) {
    auto& slots = Slots();
    if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    // From here the released id no longer matches: after {4, 1} is released, the next Register to
    // take slot 4 returns {4, 2}, and resolving {4, 1} gives null.
    ++slots[id.index].generation;
    FreeList().push_back(id.index);
}

GameObject* HandleTable::Resolve(Id id) {
    auto& slots = Slots();
    if (id.index >= slots.size() || slots[id.index].generation != id.generation) return nullptr;
    return slots[id.index].object;
}

}  // namespace engine
