#include "engine/Event.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<EventBase*>& Registry() {
    static std::vector<EventBase*> registry;
    return registry;
}
}  // namespace

EventBase::EventBase(const char* name) : name_(name) { Registry().push_back(this); }

EventBase::~EventBase() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::vector<std::string> EventBase::NonEmptyEvents() {
    std::vector<std::string> names;
    for (EventBase* e : Registry()) {
        if (e->SubscriberCount() > 0) names.emplace_back(e->Name());
    }
    return names;
}

}  // namespace engine
