// Easing curves for tweens: Robert Penner's easing equations, normalised to t in [0, 1].
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress for t in [0, 1]; t outside is clamped. Every curve gives exactly 0 at 0 and
// exactly 1 at 1 (Back and Elastic overshoot in between).
float Evaluate(Ease ease, float t);

// Names as written in content files ("OutBounce"). ParseEase is false for an unknown name.
const char* EaseName(Ease ease);
bool ParseEase(const char* name, Ease& out);

}  // namespace engine
