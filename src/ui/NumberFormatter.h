// NumberFormatter: the one place every amount shown on screen is turned into text. The game's
// short notation ("1.235 K"), a scientific notation and a plain whole number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class NumberFormatter {
public:
    // Below 1000 two decimals; up to 1e45 three decimals and a suffix for the power of a
    // thousand; beyond that (and NaN) every digit with one decimal.
    static std::string IdleNumbers(double value);
    // Below 1000 two decimals, otherwise "1.23e+004".
    static std::string Wissenschaftlich(double value);
    // A whole number, no suffix.
    static std::string NumberOnly(double value);

    // Fixed point with 0..3 (or more) decimals and no grouping. The double is first cut to 15
    // significant digits, then rounded half away from zero, so 12.345 shows as 12.35.
    static std::string Fixed(double value, int decimals);
    // One digit, a point, two decimals, "e", the sign and at least three exponent digits.
    static std::string Exponent2(double value);
};

// For the headless driver's "format idle|number|sci VALUE": the formatter's text, or nullopt
// (and a log line) when the mode is none of the three.
std::optional<std::string> FormatForDriver(std::string_view mode, double value);
// Reads VALUE the way strtod does ("1e6", "nan", "inf", "-0x10"); nullopt (and a log line)
// when the text is empty or has anything left over.
std::optional<double> ParseDriverNumber(std::string_view text);
