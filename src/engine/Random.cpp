/*
 * Draws from a 32-bit Mersenne Twister and maps each draw to an integer range by remainder or to a
 * float by scaling.
 */
#include "engine/Random.h"

namespace engine {

Random::Random() {
    std::random_device device;
    Seed(device());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
    // Reject the top partial block of 2^32 so that every value is equally likely.
    const uint64_t limit = (uint64_t{1} << 32) / span * span;
    // For a span of 10 the limit is 4294967290, so the six draws from there up are thrown away and
    // drawn again.
    uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(int64_t{minInclusive} + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(engine_()) / 4294967295.0);
}

}  // namespace engine
