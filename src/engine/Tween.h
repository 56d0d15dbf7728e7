// Tweens and delayed calls, advanced once per frame by the scene: scale and opacity tweens,
// tweens of any float through a getter and setter, and calls made after a delay.
//
//   auto& tweens = scene.System<TweenRunner>();
//   panel.transform.localScale = {0.6f, 0.6f, 0.6f};
//   tweens.ScaleTo(panel, 1.f, 1.f).SetEase(Ease::OutBounce).OnComplete([] { ... });
//   tweens.DelayedCall(1.f, [this] { ShowItems(); }, &gameObject());
//
// Rules the game relies on:
// - Unless SetEase says otherwise a tween eases with OutQuad (kDefaultEase).
// - Tweens run in scaled game time unless SetUnscaled(); delayed calls always run in unscaled
//   time, so they fire while the game is paused.
// - The start value is read when the tween starts (after its delay), not when it is made.
// - A tween first moves in the next frame's tween pass; one made inside the pass (from an
//   OnComplete) first moves in the frame after.
// - On the frame its time is up a tween sets exactly its end value, then calls OnComplete.
// - A tween or delayed call whose object is destroyed is dropped without a call.
// - Handles are small values; they go stale (IsActive() false) once the tween ends, and must
//   not be used after the scene is gone.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/Easing.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {

class CanvasGroup;
class GameObject;
class TweenRunner;

class TweenHandle {
public:
    TweenHandle() = default;

    // Each setter does nothing on a stale handle, so a chain after Kill() is harmless.
    TweenHandle& SetEase(Ease ease);
    // Only before the tween has started.
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& OnComplete(std::function<void()> fn);
    // Stops where it is, without OnComplete.
    void Kill();
    bool IsActive() const;

private:
    friend class TweenRunner;
    TweenHandle(TweenRunner* runner, uint32_t index, uint32_t generation)
        : runner_(runner), index_(index), generation_(generation) {}

    TweenRunner* runner_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

class TweenRunner : public SceneSystem {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    TweenHandle ScaleTo(GameObject& target, Vec3 to, float duration);
    TweenHandle ScaleTo(GameObject& target, float uniform, float duration);
    TweenHandle FadeTo(CanvasGroup& group, float alpha, float duration);
    // Any float of something living on `owner` (a colour channel, a fill amount).
    TweenHandle FloatTo(GameObject& owner, std::function<float()> getter, std::function<void(float)> setter,
                        float to, float duration);
    // Calls `fn` after `seconds` of unscaled time; dropped if `owner` is destroyed first.
    TweenHandle DelayedCall(float seconds, std::function<void()> fn, GameObject* owner = nullptr);

    // Kills every tween and delayed call of this object.
    void KillAll(const GameObject& target);
    size_t ActiveCount() const;

    void Frame(Scene& scene, const Time& time) override;
    void ObjectDestroyed(GameObject& object) override;
    // 0 while a tween moves; the nearest end of a delay or a delayed call otherwise.
    float IdleFor(const Scene& scene) const override;

private:
    friend class TweenHandle;
    enum class Kind : uint8_t { Free, Scale, Alpha, Float, Call };
    struct Slot {
        uint32_t generation = 1;
        Kind kind = Kind::Free;
        bool dead = false;  // killed during a pass; freed when the pass is over
        bool started = false;
        bool unscaled = false;
        bool hasTarget = false;
        Ease ease = kDefaultEase;
        uint64_t firstPass = 0;
        ObjectHandle target;
        CanvasGroup* group = nullptr;
        float delay = 0;
        float duration = 0;
        double elapsed = 0;
        Vec3 from{}, to{};
        std::function<float()> get;
        std::function<void(float)> set;
        std::function<void()> onComplete;
    };

    uint32_t Allocate(Kind kind, GameObject* target, float duration);
    TweenHandle HandleOf(uint32_t index) { return TweenHandle(this, index, slots_[index].generation); }
    Slot* Live(uint32_t index, uint32_t generation);
    void Step(uint32_t index, float dt);
    void Kill(uint32_t index);
    void Release(uint32_t index);

    // A deque so that a setter or callback that makes a new tween never moves the running one.
    std::deque<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> deadInPass_;
    uint64_t pass_ = 0;
    bool inPass_ = false;
};

}  // namespace engine
