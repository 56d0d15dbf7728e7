// FramePacing: when the window loop runs its next frame, from its frame cap and how long the
// scene says it can wait (Scene::IdleFor). A plain rule apart from the loop, so that tests can
// play the frames a sleeping window would take without opening one.
#pragma once

namespace engine {

struct FramePacing {
    int fpsCap = 60;  // 0: no cap beyond vsync

    // The longest idle sleep: a wait the scene cannot bound is looked at again after this.
    static constexpr double kMaxSleep = 5;
    // Waits shorter than this are not worth leaving the frame pace for (without a cap).
    static constexpr double kMinSleep = 0.004;
    // An idle sleep ends this much after the due time: woken on it exactly, a countdown could
    // be left a rounding error short and go off a whole frame later.
    static constexpr double kWakeLate = 0.00002;

    // Seconds between frames at the cap (0 without one).
    double Interval() const { return fpsCap > 0 ? 1.0 / fpsCap : 0.0; }
    // Whether the scene's wait is long enough to sleep through instead of pacing frames; an
    // event ends such a sleep (after the cap's interval, so input never exceeds the cap).
    bool Sleeps(float idleFor) const;
    // Seconds after the last frame's time at which the next frame is due (a hair after the
    // scene's wait when it sleeps).
    double NextFrameAfter(float idleFor) const;
};

}  // namespace engine
