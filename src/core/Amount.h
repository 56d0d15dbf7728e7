// Arithmetic on the game's amounts (money, bees, honey, rates, prices): results saturate at the
// largest finite double. An amount that overflowed to infinity turns into NaN at the next
// subtraction or multiplication by zero, and a NaN amount is lost at the next load.
#pragma once

#include <cmath>
#include <limits>

namespace amount {

inline constexpr double kMax = std::numeric_limits<double>::max();

// An overflowed result back to the largest finite one, either way; NaN stays NaN (only
// non-finite inputs make it, and Finite() keeps those out).
inline double Saturate(double v) { return v > kMax ? kMax : (v < -kMax ? -kMax : v); }
inline double Add(double a, double b) { return Saturate(a + b); }
inline double Mul(double a, double b) { return Saturate(a * b); }

// A value read from outside the arithmetic (a record that may have been loaded or set): NaN
// counts as nothing, infinity as the largest amount.
inline double Finite(double v) { return std::isnan(v) ? 0.0 : Saturate(v); }

}  // namespace amount
