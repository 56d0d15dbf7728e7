// ButtonTints: the tints a button's picture takes while it can be pressed and while it is
// dimmed, so every dimmed button in the game looks the same.
#pragma once

#include "engine/Math.h"

namespace ButtonTints {
inline constexpr engine::Color kNormal{1, 1, 1, 1};
inline constexpr engine::Color kDimmed{80 / 255.f, 80 / 255.f, 80 / 255.f, 138 / 255.f};
}  // namespace ButtonTints
