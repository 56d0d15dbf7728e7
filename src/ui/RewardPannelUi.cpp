/*
 * Counts the clicks on a video panel and runs the countdown of its lock. Start reads the count and
 * the lock's end from the key-value store, and VideoButtonClick writes them. The stored end is a
 * point in local time, while currentTimer is a working copy that frame time wears down, so
 * OnEnable and a regained focus work it out again from the store. The keys are built from
 * Position, so two panels with the same number share one limit.
 */
#include "ui/RewardPannelUi.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "core/PreferenceKeys.h"

std::string RewardPannelUi::TimerText(float time) {
    // Whole seconds after rounding to the millisecond, as a time span of that many seconds reads.
    const double t = std::isfinite(time) ? std::max(0.0, static_cast<double>(time)) : 0.0;
    // 59.9996 rounds to 60000 ms and reads "0:1:0"; 59.9994 rounds to 59999 ms and still reads
    // "0:0:59".
    const int64_t seconds = static_cast<int64_t>(std::llround(t * 1000) / 1000);
    return fmt::format("{}:{}:{}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

int64_t RewardPannelUi::LocalNow() const {
    const engine::Clock* clock = scene().platform().clock;
    static const engine::Clock system;
    return (clock ? clock : &system)->LocalNowTicks();
}

void RewardPannelUi::Start() {
    const engine::Preferences* prefs = scene().platform().prefs;
    const bool adsRemoved = prefs && prefs->GetInt(PreferenceKeys::adsRemoved) == 1;
    if (engine::Button* b = Button.Get()) b->gameObject().SetActive(!adsRemoved);
    if (engine::Button* b = Button2.Get()) b->gameObject().SetActive(adsRemoved);

    // The overlay starts hidden; Initialize brings it back if the stored lock is still running.
    SetOverlay(false);
    engine::KeyValueStore* kv = scene().platform().keyValues;
    if (!kv) {
        ShowCount();
        return;
    }
    const std::string key = PreferenceKeys::AdsTimer(Position);
    if (kv->KeyExists(PreferenceKeys::AdsTimerCounter(Position))) {
        const int stored = kv->LoadInt(PreferenceKeys::AdsTimerCounter(Position));
        count = std::clamp(stored, 0, CountMax);
        if (count != stored) engine::Log::Warnf("RewardPannelUi: stored count {} under {}Counter is out of range; using {}", stored, key, count);
    }
    if (kv->KeyExists(key)) {
        Initialize(kv->LoadDateTime(key));
    } else {
        ShowCount();
    }
}

void RewardPannelUi::Initialize(int64_t _zeit) {
    // Less than one whole second left truncates to 0 and counts as unlocked.
    const int64_t remaining = (_zeit - LocalNow()) / engine::Clock::kTicksPerSecond;  // truncated
    if (remaining <= 0) {
        timerStarted = false;
        SetOverlay(false);
    } else {
        // An end further ahead than one lock means the clock went back or the store is damaged.
        if (remaining > static_cast<int64_t>(initialTime)) {
            engine::Log::Warnf("RewardPannelUi: the lock of panel {} ends {} s ahead; shortened to {} s", Position, remaining,
                               initialTime);
        }
        SetOverlay(true);
        timerStarted = true;
        currentTimer = std::min(static_cast<float>(remaining), initialTime);
        UpdateTimerDisplay(currentTimer);
    }
    ShowCount();
}

// Without a stored end the countdown simply goes on from where it stood.
void RewardPannelUi::Resync() {
    if (!timerStarted) return;
    engine::KeyValueStore* kv = scene().platform().keyValues;
    const std::string key = PreferenceKeys::AdsTimer(Position);
    if (kv && kv->KeyExists(key)) Initialize(kv->LoadDateTime(key));
}

void RewardPannelUi::OnEnable() { Resync(); }

void RewardPannelUi::OnApplicationFocus(bool focus) {
    // A panel that is disabled when focus returns is left alone; OnEnable does the same work when
    // it comes back.
    if (focus && isActiveAndEnabled()) Resync();
}

void RewardPannelUi::Update(float dt) {
    if (!timerStarted) return;
    currentTimer -= dt;
    UpdateTimerDisplay(currentTimer);
    if (currentTimer <= 0) {
        SetOverlay(false);
        timerStarted = false;
    }
}

float RewardPannelUi::IdleFor() const {
    if (!timerStarted) return engine::kIdleForever;
    // No label has been written yet, so an update is due at once.
    if (shownSeconds_ < 0) return 0;
    // The label changes when the rounded countdown drops below the second it shows.
    const float change = currentTimer - (static_cast<float>(shownSeconds_) - 0.0005f);
    // With 59 shown and 59.4 s left, the label is due to change in about 0.4 s; the lock's own end
    // comes first if it is nearer.
    return std::max(0.f, std::min(currentTimer, change));
}

void RewardPannelUi::VideoButtonClick() {
    const std::string key = PreferenceKeys::AdsTimer(Position);
    engine::KeyValueStore* kv = scene().platform().keyValues;
    if (!kv) engine::Log::Warn("RewardPannelUi: no key-value store; the limit lasts only this launch");
    ++count;
    // With a maximum of 3 the clicks show 1/3, 2/3 and 3/3; the fourth starts the lock and shows
    // 1/3.
    if (count > CountMax) {
        // The click past the maximum starts the lock and counts as the first video of the next cycle.
        if (kv) kv->SaveDateTime(key, LocalNow() + engine::Clock::FromSeconds(initialTime));
        count = 1;
        currentTimer = initialTime;
        timerStarted = true;
        SetOverlay(true);
        UpdateTimerDisplay(currentTimer);
    }
    // Saved after the wrap to 1, so the stored count stays within the maximum that Start clamps
    // to.
    if (kv) kv->SaveInt(PreferenceKeys::AdsTimerCounter(Position), count);
    ShowCount();
}

void RewardPannelUi::UpdateTimerDisplay(float time) {
    // Rounds the same way as TimerText, so the number compared is the one the label shows; the
    // upper bound keeps it within an int.
    const int whole = static_cast<int>(std::clamp(std::llround(std::max(0.f, time) * 1000) / 1000, 0LL, 1LL << 30));
    if (whole == shownSeconds_) return;  // the label changes once a second, not every frame
    shownSeconds_ = whole;
    if (engine::Text* t = zeit.Get()) t->text = TimerText(time);
}

void RewardPannelUi::ShowCount() {
    if (engine::Text* t = vonBis.Get()) t->text = fmt::format("{}/{}", count, CountMax);
}

void RewardPannelUi::SetOverlay(bool shown) {
    if (engine::GameObject* o = overlay.Get()) o->SetActive(shown);
}
