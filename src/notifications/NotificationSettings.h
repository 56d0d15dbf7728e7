// How the toast queue places its stack and what it attaches to every toast.
#pragma once

#include <cstdint>

enum class Corner : int32_t { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };
enum class AwakeEffect : int32_t { None = 0, FadeIn = 1, SlideIn = 2 };
enum class DismissEffect : int32_t { None = 0, FadeOut = 1, SlideOut = 2 };
enum class DismissTrigger : int32_t { None = 0, Timer = 1 };

inline bool IsLeftCorner(Corner c) { return c == Corner::TopLeft || c == Corner::BottomLeft; }
inline bool IsRightCorner(Corner c) { return c == Corner::TopRight || c == Corner::BottomRight; }
