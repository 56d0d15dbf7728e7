// Numbers as text and back, the same on every toolchain and in every locale. The web's C++
// library has no floating-point std::to_chars/from_chars; these give their results from {fmt}
// (shortest round-trip digits, and fixed precision) and fast_float (parsing).
#pragma once

#include <charconv>

namespace engine {

// As std::to_chars(first, last, value, std::chars_format::scientific): the shortest digits that
// read back as `value`, "d[.ddd]e+XX" (at least two exponent digits).
std::to_chars_result ToCharsScientific(char* first, char* last, double value);
std::to_chars_result ToCharsScientific(char* first, char* last, float value);
// As std::to_chars(first, last, value, std::chars_format::scientific, precision): `precision`
// digits after the point, correctly rounded from the exact value.
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision);

// As std::from_chars(first, last, value) for a double (general format, no leading '+' or space).
std::from_chars_result FromChars(const char* first, const char* last, double& value);

}  // namespace engine
