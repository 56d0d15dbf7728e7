#include "engine/FramePacing.h"

#include <algorithm>

namespace engine {

bool FramePacing::Sleeps(float idleFor) const {
    // NaN compares false: a scene that cannot say gets every frame.
    return idleFor > std::max(Interval(), kMinSleep);
}

double FramePacing::NextFrameAfter(float idleFor) const {
    return Sleeps(idleFor) ? std::min(static_cast<double>(idleFor) + kWakeLate, kMaxSleep) : Interval();
}

}  // namespace engine
