/*
 * Maps progress through a tween, 0 to 1, to an eased value, and converts curves to and from their
 * names. Evaluate pins both ends and passes only values strictly between them to Raw, whose
 * formulas depend on that range. The name table is indexed by the Ease value, so its order has to
 * follow the enum.
 */
#include "engine/Easing.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kBack = 1.70158f;  // Penner's overshoot: about 10 % past the end

// Four parabolas of equal steepness, each shifted to its own low point. The first reaches 1 at t =
// 1 / 2.75; the others dip to 0.75, 0.9375 and 0.984375 and come back to 1. For t = 0.5 the second
// applies: 7.5625 * 0.04545² + 0.75, about 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The same curve turned half round, so InBounce(0.5) is 1 - 0.7656, about 0.2344.
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Expects t between 0 and 1. Outside that range the circular curves would take the root of a
// negative number and give NaN.
float Raw(Ease e, float t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The InOut power curves play the In form at double speed and half height, then its mirror
        // image. Here 0.25 gives 0.125 and 0.75 gives 0.875, and both halves meet at 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        // Penner's exponential never quite reaches its ends; they are pinned in Evaluate.
        case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // Dips below 0 before rising, to about -0.088 at t = 0.5, and OutBack passes 1 in the same
        // way. Users of the result must cope with values outside 0..1.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // Each half is played at half height, which would also halve the overshoot; the larger
            // constant brings it back to about 10 %.
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
        }
        // Period 0.3 (0.45 for InOut), amplitude 1, as in Penner's defaults.
        case Ease::InElastic:
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        // Swings around 1 while the power of two fades the swing out. At t = 0.15 the sine is 1
        // and the result about 1.35.
        case Ease::OutElastic: return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            constexpr float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half is a whole bounce curve at half height, so t = 0.25 gives (1 - 0.7656) / 2,
        // about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, such as a bad cast; it then runs linearly.
    return t;
}

constexpr const char* kNames[] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// Checks the count only: two names swapped in the table would still compile and would silently
// select the wrong curves.
static_assert(std::size(kNames) == static_cast<size_t>(Ease::InOutBounce) + 1, "a name for every ease");

}  // namespace

float Evaluate(Ease ease, float t) {
    // Tweens must land exactly on their end values, whatever rounding the formulas carry.
    if (!(t > 0)) return 0;  // NaN included
    if (t >= 1) return 1;
    return Raw(ease, t);
}

const char* EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    // A value beyond the table is named "Linear", in line with Raw, which treats it that way.
    return i < std::size(kNames) ? kNames[i] : "Linear";
}

// The match is exact, including upper and lower case. On failure `out` is left untouched, so a
// caller can set its default beforehand.
bool ParseEase(const char* name, Ease& out) {
    if (!name) return false;
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (std::strcmp(kNames[i], name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
