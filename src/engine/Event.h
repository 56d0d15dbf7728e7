// Event<Args...>: synchronous multicast notification with (target, member) registrations.
//
// Raising calls the registrations in subscription order. A handler subscribed during a raise is
// first called by the next raise; one unsubscribed during a raise is skipped. Unsubscribing
// removes the most recent equal registration, so a component that subscribes on enable and
// unsubscribes on disable never piles up duplicates.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// Every event registers itself so that tests can check that a torn-down scene left nothing
// subscribed (a dangling registration would call into a dead component).
class EventBase {
public:
    explicit EventBase(const char* name);
    virtual ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    virtual size_t SubscriberCount() const = 0;
    const char* Name() const { return name_; }
    // Names of every live event that still has subscribers.
    static std::vector<std::string> NonEmptyEvents();

private:
    const char* name_;
};

template <class... Args>
class Event : public EventBase {
public:
    explicit Event(const char* name = "event") : EventBase(name) {}

    template <class T>
    void Subscribe(T* target, void (T::*method)(Args...)) {
        Entry e;
        e.target = target;
        e.key = KeyOf(method);
        e.call = [target, method](Args... args) { (target->*method)(args...); };
        entries_.push_back(std::move(e));
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        RemoveLast(target, KeyOf(method));
    }
    // Free-function style registration identified by an owner pointer and a tag.
    void Subscribe(const void* owner, std::function<void(Args...)> fn, int tag = 0) {
        Entry e;
        e.target = owner;
        e.key = std::string(reinterpret_cast<const char*>(&tag), sizeof tag);
        e.call = std::move(fn);
        entries_.push_back(std::move(e));
    }
    void Unsubscribe(const void* owner, int tag = 0) {
        RemoveLast(owner, std::string(reinterpret_cast<const char*>(&tag), sizeof tag));
    }

    void Raise(Args... args) {
        const size_t count = entries_.size();
        ++depth_;
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!entries_[i].removed) entries_[i].call(args...);
        }
        if (--depth_ == 0 && pendingRemovals_) Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    bool HasSubscribers() const { return SubscriberCount() > 0; }
    size_t SubscriberCount() const override {
        size_t n = 0;
        for (auto& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }
    void Clear() {
        if (depth_ > 0) {
            for (auto& e : entries_) e.removed = true;
            pendingRemovals_ = true;
        } else {
            entries_.clear();
        }
    }

private:
    struct Entry {
        const void* target = nullptr;
        std::string key;
        std::function<void(Args...)> call;
        bool removed = false;
    };

    template <class M>
    static std::string KeyOf(M method) {
        std::string key(typeid(M).name());
        key.append(reinterpret_cast<const char*>(&method), sizeof method);
        return key;
    }

    void RemoveLast(const void* target, const std::string& key) {
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (!e.removed && e.target == target && e.key == key) {
                if (depth_ > 0) {
                    e.removed = true;
                    pendingRemovals_ = true;
                } else {
                    entries_.erase(entries_.begin() + static_cast<long>(i));
                }
                return;
            }
        }
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        pendingRemovals_ = false;
    }

    std::vector<Entry> entries_;
    int depth_ = 0;
    bool pendingRemovals_ = false;
};

}  // namespace engine
