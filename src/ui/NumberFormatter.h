// NumberFormatter: the one place every amount shown on screen is turned into text. The game's
// short notation ("1.235 K"), or the notation the player chose instead (the same with the
// language's separators, or powers of ten); a scientific notation and a plain whole number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class NumberFormatter {
public:
    // How amounts are written: the game's suffixes (the default), the same with the language's
    // separators, or powers of ten.
    enum class Notation { Idle, Local, Scientific, Engineering };
    // The player's choice, for every amount from the next text written on.
    static void SetNotation(Notation notation);
    static Notation notation();
    // "idle", "local", "sci", "eng": the names the preference store keeps.
    static std::optional<Notation> ParseNotation(std::string_view name);
    static const char* NotationName(Notation notation);

    // The decimal sign and the digit-group sign of the player's language, for the local
    // notation. A point and a comma until a language says otherwise.
    struct Separators {
        std::string decimal = ".";
        std::string group = ",";
    };
    static void SetSeparators(Separators separators);
    // The signs a language's texts name; a point and a comma (and a log line) in place of
    // signs that could not tell the parts of a number apart: empty, longer than four bytes,
    // holding a digit, a letter or a minus, or the two the same.
    static Separators ParseSeparators(std::string_view decimal, std::string_view group);
    static const Separators& separators();
    // The game's notation with the language's separators: "4,000 K" and "999,99" in German,
    // where "4.000 K" reads as four million.
    static std::string LocalNotation(double value);
    // A number as this formatter writes it (a point before the decimals, no grouping) with
    // `s`: the point becomes the decimal sign and a whole part of four digits or more is
    // grouped in threes. What follows the number (a suffix, an exponent) is kept.
    static std::string WithSeparators(std::string_view text, const Separators& s);

    // Every amount the game shows: the notation chosen, GameNotation unless the player chose
    // another.
    static std::string IdleNumbers(double value);
    // The value on a chart's scale: the notation chosen without the zeros that end its
    // decimals ("20 K", "1.25 M", "500"), so a round value never shows three decimals a German
    // reader takes for grouped digits.
    static std::string ScaleNumbers(double value);
    // Below 1000 two decimals; up to 1e45 three decimals and a suffix for the power of a
    // thousand; from 1e45 on (either sign) as Scientific writes it.
    static std::string GameNotation(double value);
    // Below 1000 in magnitude as the game's; otherwise three decimals and a power of ten:
    // "1.235e6" (scientific), "12.346e6" (engineering, the power a multiple of three).
    static std::string Scientific(double value);
    static std::string Engineering(double value);
    // Below 1000 two decimals, otherwise "1.23e+004".
    static std::string Wissenschaftlich(double value);
    // A whole number, no suffix; grouped with the language's sign in the local notation.
    static std::string NumberOnly(double value);

    // Fixed point with 0..3 (or more) decimals and no grouping. The double is first cut to 15
    // significant digits (a tie at the sixteenth away from zero), then rounded half away from
    // zero, so 12.345 shows as 12.35.
    static std::string Fixed(double value, int decimals);
    // One digit, a point, two decimals, "e", the sign and at least three exponent digits.
    static std::string Exponent2(double value);
};

// For the headless driver's "format idle|number|sci|eng|local VALUE": the formatter's text
// (idle is the game's own notation, whatever the player chose; local is it with the current
// language's separators), or nullopt (and a log line) for any other mode.
std::optional<std::string> FormatForDriver(std::string_view mode, double value);
// Reads VALUE the way strtod does ("1e6", "nan", "inf", "-0x10"); nullopt (and a log line)
// when the text is empty or has anything left over.
std::optional<double> ParseDriverNumber(std::string_view text);
