// RewardPannelUi: limits how often a video panel may be used: a count up to a daily maximum,
// then a 24-hour lock with a visible countdown. The count and the lock's end are stored, so the
// limit holds across restarts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RewardPannelUi : public engine::Component {
public:
    int Position = 0;
    engine::Ref<engine::Text> vonBis;
    engine::Ref<engine::Text> zeit;
    engine::ObjectHandle overlay;
    int count = 0;
    int CountMax = 3;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Button> Button2;  // shown instead of Button when ads are removed
    float currentTimer = 5;
    bool timerStarted = false;

    // Picks the button by "adsRemoved" and restores the stored count and a running lock.
    void Start() override;
    // The countdown only runs while the panel is on screen; it catches up from the stored end.
    void OnEnable() override;
    void OnApplicationFocus(bool focus) override;
    void Update(float dt) override;
    float IdleFor() const override;

    void VideoButtonClick();
    // Restores a lock from its stored end (local time, 100-ns ticks).
    void Initialize(int64_t _zeit);
    void UpdateTimerDisplay(float time);

    // Hours, minutes and seconds without leading zeros: "5:3:7".
    static std::string TimerText(float time);
    float lockSeconds() const { return initialTime; }

private:
    void ShowCount();
    void SetOverlay(bool shown);
    int64_t LocalNow() const;
    void Resync();

    float initialTime = 86400;
    int shownSeconds_ = -1;
};
