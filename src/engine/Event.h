// Event<Args...>: synchronous multicast notification.
//
// Contract:
// - Raising calls the registrations in subscription order, synchronously.
// - A handler subscribed during a raise is first called by the next raise; one removed during a
//   raise is skipped (never called on a dead target). Registrations live in slots of their own,
//   so a handler that subscribes or unsubscribes while it runs never moves or frees itself.
// - Unsubscribe(target, method) removes the most recent equal registration, so a component that
//   subscribes on enable and unsubscribes on disable never piles up duplicates.
// - Subscribe returns a Connection naming the registration. Keep it in a ScopedConnection (or a
//   ConnectionList) owned by the listener: destroying the owner disconnects, so nothing can call
//   into a listener that is gone. A Connection outliving its event is harmless.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class EventBase;

namespace detail {
struct SlotBase {
    EventBase* event = nullptr;  // cleared when the event goes
    bool removed = false;
};
}  // namespace detail

// Names one registration; copyable, does not own it.
class Connection {
public:
    Connection() = default;
    // Removes the registration if it is still there; safe to call more than once.
    void Disconnect();
    bool connected() const;

private:
    template <class...>
    friend class Event;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}
    std::weak_ptr<detail::SlotBase> slot_;
};

// Owns one registration: disconnects when destroyed or reassigned.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.Disconnect();
            c_ = std::exchange(o.c_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.Disconnect(); }
    void Disconnect() { c_.Disconnect(); }
    bool connected() const { return c_.connected(); }

private:
    Connection c_;
};

// Owns any number of registrations: `connections += Event.Subscribe(this, &T::OnX);`.
class ConnectionList {
public:
    ConnectionList() = default;
    ConnectionList(ConnectionList&&) = default;
    ConnectionList& operator=(ConnectionList&&) = default;
    ~ConnectionList() { Clear(); }
    ConnectionList& operator+=(Connection c) {
        list_.emplace_back(std::move(c));
        return *this;
    }
    void Clear() { list_.clear(); }
    bool empty() const { return list_.empty(); }

private:
    std::vector<ScopedConnection> list_;
};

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
    friend class Connection;
    virtual void Remove(detail::SlotBase& slot) = 0;
    const char* name_;
};

template <class... Args>
class Event : public EventBase {
public:
    explicit Event(const char* name = "event") : EventBase(name) {}
    ~Event() override {
        for (auto& s : slots_) s->event = nullptr;
    }

    template <class T>
    [[nodiscard]] Connection Subscribe(T* target, void (T::*method)(Args...)) {
        return Add(target, KeyOf(method), [target, method](Args... args) { (target->*method)(args...); });
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        RemoveLast(target, KeyOf(method));
    }
    // Free-function style registration identified by an owner pointer and a tag.
    [[nodiscard]] Connection Subscribe(const void* owner, std::function<void(Args...)> fn, int tag = 0) {
        return Add(owner, TagKey(tag), std::move(fn));
    }
    void Unsubscribe(const void* owner, int tag = 0) { RemoveLast(owner, TagKey(tag)); }

    void Raise(Args... args) {
        const size_t count = slots_.size();
        ++depth_;
        for (size_t i = 0; i < count && i < slots_.size(); ++i) {
            // The slot stays put while its handler runs, whatever the handler subscribes.
            Slot& s = *slots_[i];
            if (!s.removed) s.call(args...);
        }
        if (--depth_ == 0 && pendingRemovals_) Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    bool HasSubscribers() const { return SubscriberCount() > 0; }
    size_t SubscriberCount() const override {
        size_t n = 0;
        for (auto& s : slots_) n += s->removed ? 0 : 1;
        return n;
    }
    void Clear() {
        for (auto& s : slots_) s->removed = true;
        pendingRemovals_ = true;
        if (depth_ == 0) Compact();
    }

private:
    struct Slot : detail::SlotBase {
        const void* target = nullptr;
        std::string key;
        std::function<void(Args...)> call;
    };

    template <class M>
    static std::string KeyOf(M method) {
        std::string key(typeid(M).name());
        key.append(reinterpret_cast<const char*>(&method), sizeof method);
        return key;
    }
    static std::string TagKey(int tag) { return std::string(reinterpret_cast<const char*>(&tag), sizeof tag); }

    Connection Add(const void* target, std::string key, std::function<void(Args...)> fn) {
        auto s = std::make_shared<Slot>();
        s->event = this;
        s->target = target;
        s->key = std::move(key);
        s->call = std::move(fn);
        slots_.push_back(s);
        return Connection(std::weak_ptr<detail::SlotBase>(s));
    }

    void Remove(detail::SlotBase& slot) override {
        if (slot.removed) return;
        slot.removed = true;
        pendingRemovals_ = true;
        if (depth_ == 0) Compact();
    }

    void RemoveLast(const void* target, const std::string& key) {
        for (size_t i = slots_.size(); i-- > 0;) {
            Slot& s = *slots_[i];
            if (!s.removed && s.target == target && s.key == key) {
                Remove(s);
                return;
            }
        }
    }

    void Compact() {
        // Handlers are released only here, outside any raise: a running one is never freed.
        std::vector<std::shared_ptr<Slot>> gone;
        std::erase_if(slots_, [&gone](const std::shared_ptr<Slot>& s) {
            if (!s->removed) return false;
            s->event = nullptr;
            gone.push_back(s);
            return true;
        });
        pendingRemovals_ = false;
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int depth_ = 0;
    bool pendingRemovals_ = false;
};

}  // namespace engine
