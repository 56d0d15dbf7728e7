#include "engine/PromiseTimer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Scene.h"

namespace engine {

Promise& Promise::Then(std::function<void()> action) {
    if (!action) return *this;
    if (state_->resolved) {
        action();
    } else {
        state_->actions.push_back(std::move(action));
    }
    return *this;
}

void Promise::Resolve() {
    if (state_->resolved) return;
    state_->resolved = true;
    // Moved out first: an action may add another Then, which then runs at once.
    auto actions = std::move(state_->actions);
    state_->actions.clear();
    for (auto& action : actions) action();
}

Promise PromiseTimer::WaitWhile(std::function<bool(float elapsed)> predicate) {
    assert(predicate && "a wait needs a predicate");
    Promise promise(std::make_shared<Promise::State>());
    waits_.push_back({std::move(predicate), promise});
    return promise;
}

Promise PromiseTimer::WaitFor(float seconds) {
    Promise promise = WaitWhile([seconds](float elapsed) { return elapsed < seconds; });
    waits_.back().seconds = std::isnan(seconds) ? 0.f : std::max(0.f, seconds);
    return promise;
}

float PromiseTimer::IdleFor() const {
    float wait = kIdleForever;
    for (const Wait& w : waits_) {
        if (w.done) continue;
        if (w.seconds < 0) return 0;
        wait = std::min(wait, std::max(0.f, static_cast<float>(w.seconds - w.elapsed)));
    }
    return wait;
}

void PromiseTimer::Update(float dt) {
    ++updating_;
    // Only the waits that existed when the Update began; new ones (from a predicate or a
    // Then) are appended behind `count` and wait for the next Update.
    const size_t count = waits_.size();
    for (size_t i = 0; i < count; ++i) {
        if (waits_[i].done) continue;
        waits_[i].elapsed += dt;
        const bool keepWaiting = waits_[i].predicate(static_cast<float>(waits_[i].elapsed));
        if (keepWaiting || waits_[i].done) continue;
        waits_[i].done = true;
        Promise promise = waits_[i].promise;
        promise.Resolve();
    }
    if (--updating_ == 0) std::erase_if(waits_, [](const Wait& w) { return w.done; });
}

}  // namespace engine

namespace engine {

void PromiseTimer::Clear() {
    if (updating_ > 0) {
        // Inside an Update a predicate may be running; drop the waits once it is over.
        for (auto& w : waits_) w.done = true;
    } else {
        waits_.clear();
    }
}

}  // namespace engine
