/*
 * Keeps a process-wide list of live events, and lets a connection end its registration through a
 * weak slot.
 */
#include "engine/Event.h"

#include <algorithm>

namespace engine {

namespace {
// A function-local static is built on first use, so even an event constructed during static
// initialisation finds it ready.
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

void Connection::Disconnect() {
    // A null event means the registration has nothing left to leave.
    if (auto s = slot_.lock(); s && s->event) s->event->Remove(*s);
    slot_.reset();
}

bool Connection::connected() const {
    auto s = slot_.lock();
    return s && s->event && !s->removed;
}

}  // namespace engine
