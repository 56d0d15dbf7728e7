// Frame time as the components see it.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;           // scaled seconds of this frame
    float unscaledDeltaTime = 0;   // real seconds of this frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // physics step
    double time = 0;               // scaled seconds since the scene started
    double unscaledTime = 0;
    uint64_t frameCount = 0;       // frames completed
};

}  // namespace engine
