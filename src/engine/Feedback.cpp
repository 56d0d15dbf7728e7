/*
 * Plays an effect by recording its name, passing its sound to the sink and scaling the target
 * through a tween. Running punches are kept with their handle and resting scale, so a repeated
 * punch can stop the old tween and start again from the same size.
 */
#include "engine/Feedback.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

// NaN fails the comparison and becomes 0, while 3 becomes 1.
void Feedback::SetVolume(float level) { volume_ = level > 0 ? std::min(level, 1.f) : 0.f; }

void Feedback::Play(const FeedbackEffect& effect, GameObject* target) {
    ++playCount_;
    // Dropping the oldest name first keeps the history at kHistory entries.
    if (history_.size() == kHistory) history_.erase(history_.begin());
    history_.push_back(effect.name);

    if (!effect.sound.empty() && sink_ && volume_ > 0) sink_(effect.sound);

    if (effect.punch == 0 || !target) return;
    // A dead target means its scene (and tween runner) may be gone too: never touch the
    // tween handle then.
    std::erase_if(punches_, [](const Punch& p) { return !p.target.Alive() || !p.tween.IsActive(); });
    Vec3 rest = target->transform.localScale;
    const ObjectHandle handle = target->handle();
    for (auto it = punches_.begin(); it != punches_.end(); ++it) {
        if (it->target == handle) {
            it->tween.Kill();
            // The current scale may be mid-punch, so the stored one is used.
            rest = it->rest;
            punches_.erase(it);
            break;
        }
    }
    target->transform.localScale = rest;

    const float amount = effect.punch;
    auto& tweens = target->scene().System<TweenRunner>();
    TweenHandle tween =
        tweens
            .FloatTo(
                *target, [] { return 0.f; },
                [handle, rest, amount](float p) {
                    // The target may be destroyed before the tween ends, so it is looked up
                    // through its handle on each step.
                    GameObject* o = handle.Get();
                    // With amount 0.2, p = 0.5 gives 1.2 times the resting scale.
                    if (!o) return;
                    // Out and back along half a sine; exactly at rest when it ends.
                    const float k = p >= 1 ? 1.f : 1 + amount * std::sin(p * 3.14159265f);
                    o->transform.localScale = rest * k;
                },
                1.f, effect.punchDuration)
            .SetEase(Ease::Linear)
            .SetUnscaled();
    punches_.push_back({handle, tween, rest});
}

const std::string& Feedback::lastPlayed() const {
    static const std::string none;
    return history_.empty() ? none : history_.back();
}

void Feedback::ClearHistory() {
    playCount_ = 0;
    history_.clear();
}

}  // namespace engine
