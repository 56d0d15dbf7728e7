// A timer of waits that resolve into promises, owned by a component and advanced by it each
// frame with Update(dt). Screen transitions chain their steps with it:
//
//   _timer.WaitWhile([this](float t) { Fade(t / 0.25f); return t < 0.25f; });
//   _timer.WaitFor(0.25f).Then([this] { _panel->Show(""); });
//
// At each Update every pending wait adds dt to its elapsed time and then asks its predicate
// with that time; the wait resolves in the first Update at which the predicate says false.
// So waits begun together with the same length resolve in the same Update: WaitFor(s) is
// exactly WaitWhile(elapsed < s). A wait begun during an Update is first asked at the next.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Promise {
public:
    // Runs `action` when the promise resolves, or at once if it already has. Actions run in
    // the order they were added.
    Promise& Then(std::function<void()> action);
    bool resolved() const { return state_ && state_->resolved; }

private:
    friend class PromiseTimer;
    struct State {
        bool resolved = false;
        std::vector<std::function<void()>> actions;
    };
    explicit Promise(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void Resolve();

    std::shared_ptr<State> state_;
};

class PromiseTimer {
public:
    Promise WaitWhile(std::function<bool(float elapsed)> predicate);
    Promise WaitFor(float seconds);
    void Update(float dt);

    size_t PendingCount() const { return waits_.size(); }
    // Seconds of Update time until a wait can resolve, for the owner's IdleFor: 0 while a
    // WaitWhile is pending (only its predicate knows), the nearest WaitFor's end otherwise,
    // kIdleForever with nothing pending.
    float IdleFor() const;
    // Forgets every pending wait; their promises never resolve.
    void Clear();

private:
    struct Wait {
        std::function<bool(float)> predicate;
        Promise promise;
        double elapsed = 0;
        bool done = false;
        float seconds = -1;  // a WaitFor's length; < 0 for a WaitWhile
    };
    // A deque: a predicate that starts another wait must not move itself while it runs.
    std::deque<Wait> waits_;
    int updating_ = 0;
};

}  // namespace engine
