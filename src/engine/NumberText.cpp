/*
 * Writes floating-point numbers in scientific form and reads them back, reporting results the way
 * the standard's character conversions do. The writers without a precision share Shortest, which
 * only rearranges the digits {fmt} chose; the one with a precision formats straight into the
 * caller's range. No terminating zero is added.
 */
#include "engine/NumberText.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>
#include <system_error>

namespace engine {

namespace {

// The pointer is the end of the range, as with std::to_chars; characters already written before it
// stay there.
std::to_chars_result TooLarge(char* last) { return {last, std::errc::value_too_large}; }

// Rewrites {fmt}'s shortest text ("464.51", "1e+20", "0.00012", "-inf") as to_chars's scientific form.
template <class T>
std::to_chars_result Shortest(char* first, char* last, T value) {
    char text[64];
    const auto out = fmt::format_to_n(text, sizeof text - 1, "{}", value);
    const char* end = out.out;
    const char* p = text;
    char* o = first;
    auto put = [&](char c) {
        if (o == last) return false;
        *o++ = c;
        return true;
    };
    // The sign is taken from the text, not from a comparison with zero, so negative zero keeps it:
    // "-0e+00".
    if (*p == '-') {
        if (!put('-')) return TooLarge(last);
        ++p;
    }
    if (!std::isfinite(value)) {
        for (; p < end; ++p)
            if (!put(*p)) return TooLarge(last);
        return {o, std::errc()};
    }
    // The significant digits and the power of ten of the first one.
    char digits[32];
    int n = 0;
    int beforePoint = 0;  // digits of the mantissa left of the point, leading zeros included
    int leadingZeros = 0;
    bool point = false;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        if (!point) ++beforePoint;
        // Zeros before the first significant digit only shift the exponent; later ones are digits.
        if (n == 0 && *p == '0') {
            ++leadingZeros;
            continue;
        }
        if (n < static_cast<int>(sizeof digits)) digits[n++] = *p;
    }
    int exponent = 0;
    // std::from_chars takes a minus sign but no plus, so a plus is stepped over.
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    while (n > 1 && digits[n - 1] == '0') --n;
    if (n == 0) {  // zero
        digits[n++] = '0';
        exponent = 0;
    } else {
        // "464.51" has 3 digits before the point, giving 3 - 1 - 0 = 2; "0.00012" has 1 and 4
        // leading zeros, giving 1 - 1 - 4 = -4. An exponent in the text is added to this: "1e+20"
        // stays 20.
        exponent += beforePoint - 1 - leadingZeros;
    }
    if (!put(digits[0])) return TooLarge(last);
    if (n > 1) {
        if (!put('.')) return TooLarge(last);
        for (int i = 1; i < n; ++i)
            if (!put(digits[i])) return TooLarge(last);
    }
    if (!put('e') || !put(exponent < 0 ? '-' : '+')) return TooLarge(last);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10 && !put('0')) return TooLarge(last);
    auto res = std::to_chars(o, last, magnitude);
    if (res.ec != std::errc()) return TooLarge(last);
    return res;
}

}  // namespace

std::to_chars_result ToCharsScientific(char* first, char* last, double value) { return Shortest(first, last, value); }
std::to_chars_result ToCharsScientific(char* first, char* last, float value) { return Shortest(first, last, value); }

std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision) {
    const auto size = static_cast<size_t>(last - first);
    const auto out = fmt::format_to_n(first, size, "{:.{}e}", value, precision);
    // out.size is the length the whole text needs, even when it was cut short to fit.
    if (out.size > size) return TooLarge(last);
    return {out.out, std::errc()};
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    double parsed = 0;
    const auto res = fast_float::from_chars(first, last, parsed);
    // `value` is left untouched on failure. An empty range also ends here, so reading *first below
    // is fine.
    if (res.ec != std::errc()) return {res.ptr, res.ec};
    // A number too large or too small for a double is out of range, as std::from_chars says,
    // not infinity or zero.
    const char* p = first + (*first == '-' ? 1 : 0);
    // Tells digits that overflowed, such as "1e999", from the word "inf", which is a valid
    // infinity.
    const bool numeral = p < last && (*p == '.' || (*p >= '0' && *p <= '9'));
    bool nonZeroDigit = false;
    // Stops at the exponent, so "0e5" is a true zero while "1e-999" counts as too small.
    for (const char* q = p; q < res.ptr && *q != 'e' && *q != 'E'; ++q) nonZeroDigit |= *q >= '1' && *q <= '9';
    if (numeral && (std::isinf(parsed) || (parsed == 0 && nonZeroDigit)))
        return {res.ptr, std::errc::result_out_of_range};
    value = parsed;
    return {res.ptr, res.ec};
}

}  // namespace engine
