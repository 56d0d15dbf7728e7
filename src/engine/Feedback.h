// Feedback effects: the little answer a tap or an event gets, a sound plus an optional scale
// punch on an object. Sounds go to a sink the SDL front end installs; headless runs and tests
// have none, and read the play history instead.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class GameObject;

// Authored in the content; all parts optional.
struct FeedbackEffect {
    std::string name;
    std::string sound{};         // sound name, empty for none
    float punch = 0;            // extra scale at the peak (0.2 = 20 % larger), 0 for none
    float punchDuration = 0.2f; // seconds out and back, unscaled so it plays in a pause too
};

class Feedback {
public:
    using SoundSink = std::function<void(const std::string& sound)>;
    static constexpr size_t kHistory = 32;

    void SetSoundSink(SoundSink sink) { sink_ = std::move(sink); }

    // How loud sounds play, from 0 (nothing reaches the sink; punches still play) to 1. One
    // level for the process, as there is one audio device: the back end reads it as it plays.
    static void SetVolume(float level);
    static float volume() { return volume_; }

    // A punch needs a target; without one only the sound plays. Punching an object that is
    // still punching restarts from its resting scale, so repeated taps never make it grow.
    void Play(const FeedbackEffect& effect, GameObject* target = nullptr);

    size_t playCount() const { return playCount_; }
    // Names of the latest effects played, oldest first, at most kHistory.
    const std::vector<std::string>& history() const { return history_; }
    const std::string& lastPlayed() const;
    void ClearHistory();

private:
    struct Punch {
        ObjectHandle target;
        TweenHandle tween;
        Vec3 rest;
    };

    static inline float volume_ = 1;
    SoundSink sink_;
    size_t playCount_ = 0;
    std::vector<std::string> history_;
    std::vector<Punch> punches_;
};

}  // namespace engine
