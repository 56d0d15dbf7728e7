/*
 * Moves tweens and fires delayed calls from a pool of reusable slots. A factory method fills a
 * slot and returns a handle with its index and generation, and the handle's methods go through
 * Live, which gives null for a stale pair. Frame hands the slots that are due to Step, which runs
 * down the delay, reads the start value, writes the new one and, when done, frees the slot before
 * calling back. User code may start or kill tweens in the middle of this, so a kill inside a pass
 * just marks the slot and Frame releases it at the end.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cassert>

#include "engine/GameObject.h"
#include "engine/Ui.h"

namespace engine {
namespace {

// Frame steps can add up to a hair less than the duration they should fill (three steps of
// 0.1f make less than 0.3f); without this slack such a tween would need one extra frame.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// --- handle ---

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (runner_) {
        if (auto* s = runner_->Live(index_, generation_)) s->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (runner_) {
        // Refused once started, because the start value has been read by then. Zero, negative and
        // NaN delays all become 0.
        if (auto* s = runner_->Live(index_, generation_); s && !s->started) s->delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (runner_) {
        if (auto* s = runner_->Live(index_, generation_)) s->unscaled = unscaled;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (runner_) {
        // A delayed call keeps its action in the same place; chaining a second one runs both.
        if (auto* s = runner_->Live(index_, generation_)) {
            if (s->onComplete) {
                s->onComplete = [first = std::move(s->onComplete), second = std::move(fn)] {
                    first();
                    second();
                };
            } else {
                s->onComplete = std::move(fn);
            }
        }
    }
    return *this;
}

void TweenHandle::Kill() {
    // The runner's Kill takes a bare index, so the check comes first; a stale handle would
    // otherwise end whichever tween now holds the slot.
    if (runner_ && runner_->Live(index_, generation_)) runner_->Kill(index_);
}

bool TweenHandle::IsActive() const { return runner_ && runner_->Live(index_, generation_) != nullptr; }

// --- runner ---

TweenRunner::Slot* TweenRunner::Live(uint32_t index, uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    Slot& s = slots_[index];
    return s.kind != Kind::Free && !s.dead && s.generation == generation ? &s : nullptr;
}

uint32_t TweenRunner::Allocate(Kind kind, GameObject* target, float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.kind = kind;
    // With pass_ at 5 between frames, firstPass is 6 and the next Frame moves the tween. Made
    // during pass 6 it gets 7, so that pass skips it even if the loop has yet to reach its slot.
    s.firstPass = pass_ + 1;
    // Kept apart from target so that Frame can tell a call made without an owner, which must still
    // fire, from one whose owner has died.
    s.hasTarget = target != nullptr;
    s.target = target ? target->handle() : ObjectHandle();
    s.duration = duration > 0 ? duration : 0;
    return index;
}

TweenHandle TweenRunner::ScaleTo(GameObject& target, Vec3 to, float duration) {
    const uint32_t i = Allocate(Kind::Scale, &target, duration);
    slots_[i].to = to;
    return HandleOf(i);
}

TweenHandle TweenRunner::ScaleTo(GameObject& target, float uniform, float duration) {
    return ScaleTo(target, Vec3{uniform, uniform, uniform}, duration);
}

TweenHandle TweenRunner::FadeTo(CanvasGroup& group, float alpha, float duration) {
    const uint32_t i = Allocate(Kind::Alpha, &group.gameObject(), duration);
    slots_[i].group = &group;
    slots_[i].to.x = alpha;
    return HandleOf(i);
}

TweenHandle TweenRunner::FloatTo(GameObject& owner, std::function<float()> getter, std::function<void(float)> setter,
                                 float to, float duration) {
    assert(getter && setter && "a float tween needs both a getter and a setter");
    const uint32_t i = Allocate(Kind::Float, &owner, duration);
    slots_[i].get = std::move(getter);
    slots_[i].set = std::move(setter);
    slots_[i].to.x = to;
    return HandleOf(i);
}

TweenHandle TweenRunner::DelayedCall(float seconds, std::function<void()> fn, GameObject* owner) {
    // The wait is stored as the duration, not the delay, so Step counts it in elapsed and has
    // nothing to do but run onComplete when it is up.
    const uint32_t i = Allocate(Kind::Call, owner, seconds);
    slots_[i].unscaled = true;
    slots_[i].onComplete = std::move(fn);
    return HandleOf(i);
}

void TweenRunner::KillAll(const GameObject& target) {
    const ObjectHandle h = target.handle();
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.kind != Kind::Free && !s.dead && s.hasTarget && s.target == h) Kill(i);
    }
}

float TweenRunner::IdleFor(const Scene& scene) const {
    const float scale = scene.time().timeScale;
    float wait = kIdleForever;
    for (const Slot& s : slots_) {
        if (s.kind == Kind::Free || s.dead) continue;
        // A call is due when its time is up; a tween moves every frame once its delay is over.
        const double left = s.kind == Kind::Call ? s.duration - s.elapsed - kTimeSlack : s.delay - kTimeSlack;
        if (!(left > 0)) return 0;
        // Scaled waits are converted to real seconds: 0.5 left at a time scale of 0.5 is 1 second.
        // At scale 0 they cannot end by waiting, so they set no bound.
        if (s.unscaled) wait = std::min(wait, static_cast<float>(left));
        else if (scale > 0) wait = std::min(wait, static_cast<float>(left / scale));
    }
    return wait;
}

size_t TweenRunner::ActiveCount() const {
    size_t n = 0;
    for (const Slot& s : slots_) n += s.kind != Kind::Free && !s.dead ? 1 : 0;
    return n;
}

void TweenRunner::ObjectDestroyed(GameObject& object) { KillAll(object); }

void TweenRunner::Kill(uint32_t index) {
    if (inPass_) {
        // Its own setter may be the caller; free it once nothing of it is running.
        Slot& s = slots_[index];
        s.dead = true;
        // Raised now so that handles go stale at once; Release sees dead and does not raise it
        // again.
        ++s.generation;
        // Callers check that the slot is live first, so an index is listed once; a second entry
        // would put the slot in free_ twice and give it to two tweens.
        deadInPass_.push_back(index);
    } else {
        Release(index);
    }
}

void TweenRunner::Release(uint32_t index) {
    Slot& s = slots_[index];
    const uint32_t generation = s.dead ? s.generation : s.generation + 1;
    s = Slot{};
    s.generation = generation;
    free_.push_back(index);
}

void TweenRunner::Frame(Scene&, const Time& time) {
    ++pass_;
    inPass_ = true;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.kind == Kind::Free || s.dead || s.firstPass > pass_) continue;
        if (s.hasTarget && !s.target.Alive()) {
            Kill(i);
            continue;
        }
        Step(i, s.unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    inPass_ = false;
    for (uint32_t i : deadInPass_) Release(i);
    deadInPass_.clear();
}

void TweenRunner::Step(uint32_t index, float dt) {
    Slot& s = slots_[index];
    double step = dt;
    if (s.delay > 0) {
        // With a delay of 0.25 and frames of 0.1, the third frame leaves -0.05, so the tween
        // starts with 0.05 already played and no time is lost.
        s.delay -= dt;
        if (s.delay > kTimeSlack) return;
        step = -s.delay;  // the part of this frame after the delay ran out
        s.delay = 0;
    }
    // Taken before any getter or setter runs, so the Live checks below can tell whether one of
    // them killed this tween.
    const uint32_t generation = s.generation;
    if (!s.started) {
        s.started = true;
        switch (s.kind) {
            case Kind::Scale: s.from = s.target.Get()->transform.localScale; break;
            case Kind::Alpha: s.from.x = s.group->alpha; break;
            case Kind::Float: s.from.x = s.get(); break;
            default: break;
        }
    }
    // The getter may have killed this tween.
    if (!Live(index, generation)) return;

    s.elapsed += step;
    const bool done = s.elapsed >= s.duration - kTimeSlack;
    // Testing done first also keeps a zero duration out of the division.
    const float eased = done ? 1.f : Evaluate(s.ease, static_cast<float>(s.elapsed / s.duration));
    switch (s.kind) {
        case Kind::Scale:
            s.target.Get()->transform.localScale = done ? s.to : s.from + (s.to - s.from) * eased;
            break;
        case Kind::Alpha: s.group->alpha = done ? s.to.x : Lerp(s.from.x, s.to.x, eased); break;
        case Kind::Float: s.set(done ? s.to.x : Lerp(s.from.x, s.to.x, eased)); break;
        default: break;
    }
    if (!done || !Live(index, generation)) return;
    std::function<void()> onComplete = std::move(s.onComplete);
    // Freed before the call, so that the callback may start a tween in this very slot.
    Release(index);
    if (onComplete) onComplete();
}

}  // namespace engine
