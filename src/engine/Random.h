// Seedable random numbers for the game: integers with an exclusive upper bound, floats.
// The draws are computed here rather than by <random>'s distributions so that a seed gives
// the same sequence with every standard library (the driver's --seed must replay anywhere).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Seeded from the device's entropy.
    Random();
    explicit Random(uint32_t seed) { Seed(seed); }

    void Seed(uint32_t seed) { engine_.seed(seed); }

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value();

private:
    std::mt19937 engine_;
};

}  // namespace engine
