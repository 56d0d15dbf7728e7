#include "ui/NumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/NumberText.h"

namespace {

// The symbols of an invariant culture; the decimal separator is always a point.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

// |value| as 15 significant digits and the power of ten of the first one (d.dddd x 10^exp).
struct Digits {
    char d[15];
    int exp = 0;
};

// `magnitude` with `precision` + 1 significant digits, correctly rounded, as "d.ddde+xx";
// returns the end of the text.
char* ScientificDigits(char* first, char* last, double magnitude, int precision) {
    return engine::ToCharsScientific(first, last, magnitude, precision).ptr;
}

// Whether |magnitude| lies exactly halfway between two 15-digit values: its exact decimal has
// a 5 in the sixteenth place and nothing after it. The digits break such a tie to even; amounts
// break it away from zero, as the game always showed them.
bool HalfwayAtSixteenth(double magnitude) {
    char buf[32];
    const char* e = std::find(buf, ScientificDigits(buf, buf + sizeof buf, magnitude, 15), 'e');
    if (e[-1] != '5') return false;
    // Every double has a finite decimal expansion of at most 767 significant digits.
    char exact[800];
    char* end = ScientificDigits(exact, exact + sizeof exact, magnitude, 780);
    const char* p = exact;
    int n = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p < '0' || *p > '9') continue;
        ++n;
        if (n == 16 && *p != '5') return false;
        if (n > 16 && *p != '0') return false;
    }
    return n >= 16;
}

Digits SignificantDigits(double magnitude) {
    Digits out;
    char buf[64];
    // The digits are correctly rounded and ignore the locale.
    const bool tie = magnitude != 0 && HalfwayAtSixteenth(magnitude);
    char* end = ScientificDigits(buf, buf + sizeof buf, magnitude, tie ? 15 : 14);
    int n = 0;
    const char* p = buf;
    for (; p < end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && n < 15) out.d[n++] = *p;
    }
    while (n < 15) out.d[n++] = '0';
    if (p < end && *p == 'e') {
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, out.exp);
    }
    if (tie) {
        // The sixteen digits were exact: drop the 5 and carry one into the fifteenth.
        int i = 14;
        for (; i >= 0 && out.d[i] == '9'; --i) out.d[i] = '0';
        if (i >= 0) {
            ++out.d[i];
        } else {
            out.d[0] = '1';
            ++out.exp;
        }
    }
    if (magnitude == 0) out.exp = 0;
    return out;
}

// The first `count` digits rounded half up on the next; true when the rounding carried past
// the first digit (999.9 -> 1000), in which case the digits are "1000...".
bool RoundedDigits(const Digits& dg, int count, char* out) {
    for (int i = 0; i < count; ++i) out[i] = i < 15 ? dg.d[i] : '0';
    if (count < 15 && dg.d[count] >= '5') {
        int i = count - 1;
        for (; i >= 0 && out[i] == '9'; --i) out[i] = '0';
        if (i >= 0) {
            ++out[i];
        } else {
            out[0] = '1';
            return true;
        }
    }
    return false;
}

const char* NonFinite(double value) {
    if (std::isnan(value)) return kNaN;
    return value > 0 ? kInfinity : kNegativeInfinity;
}

struct SuffixRow {
    double upTo;
    double divisor;
    const char* suffix;
};

constexpr SuffixRow kSuffixes[] = {
    {1e6, 1e3, " K"},    {1e9, 1e6, " M"},    {1e12, 1e9, " B"},   {1e15, 1e12, " T"},
    {1e18, 1e15, " Qd"}, {1e21, 1e18, " Qn"}, {1e24, 1e21, " Sx"}, {1e27, 1e24, " Sp"},
    {1e30, 1e27, " O"},  {1e33, 1e30, " N"},  {1e36, 1e33, " D"},  {1e39, 1e36, " Udc"},
    {1e42, 1e39, " Dd"}, {1e45, 1e42, " Tdc"},
};

}  // namespace

std::string NumberFormatter::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (decimals < 0) decimals = 0;
    const Digits dg = SignificantDigits(std::fabs(value));
    const int intPlaces = dg.exp >= 0 ? dg.exp + 1 : 1;
    // Place value 10^(exp - i) belongs to digit i; anything outside the 15 is zero.
    auto digitAt = [&](int place) -> int {
        const int i = dg.exp - place;
        return i >= 0 && i < 15 ? dg.d[i] - '0' : 0;
    };
    std::string kept;
    kept.reserve(static_cast<size_t>(intPlaces + decimals + 1));
    for (int place = intPlaces - 1; place >= -decimals; --place) kept.push_back(static_cast<char>('0' + digitAt(place)));
    if (digitAt(-decimals - 1) >= 5) {
        // Half away from zero on the magnitude.
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i) kept[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }
    const size_t intLen = kept.size() - static_cast<size_t>(decimals);
    std::string out;
    // A value that rounds to zero shows without a sign: "-0.00" would only puzzle the player.
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero) out.push_back('-');
    out.append(kept, 0, intLen);
    if (decimals > 0) {
        out.push_back('.');
        out.append(kept, intLen, std::string::npos);
    }
    return out;
}

std::string NumberFormatter::Exponent2(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    Digits dg = SignificantDigits(std::fabs(value));
    int mant = (dg.d[0] - '0') * 100 + (dg.d[1] - '0') * 10 + (dg.d[2] - '0');
    int exp = dg.exp;
    if (dg.d[3] >= '5') ++mant;
    if (mant >= 1000) {
        mant /= 10;
        ++exp;
    }
    if (mant == 0) exp = 0;
    std::string out;
    if (value < 0 && mant != 0) out.push_back('-');
    out.push_back(static_cast<char>('0' + mant / 100));
    out.push_back('.');
    out.push_back(static_cast<char>('0' + mant / 10 % 10));
    out.push_back(static_cast<char>('0' + mant % 10));
    out.push_back('e');
    out.push_back(exp < 0 ? '-' : '+');
    std::string e = std::to_string(exp < 0 ? -exp : exp);
    if (e.size() < 3) out.append(3 - e.size(), '0');
    out += e;
    return out;
}

namespace {

NumberFormatter::Notation g_notation = NumberFormatter::Notation::Idle;
NumberFormatter::Separators g_separators;

// Three decimals and a power of ten, "1.235e6"; an engineering exponent is a multiple of three,
// "12.346e6".
std::string Powered(double value, bool engineering) {
    if (!std::isfinite(value)) return NonFinite(value);
    const Digits dg = SignificantDigits(std::fabs(value));
    int exp = dg.exp;
    auto powerOf = [engineering](int e) { return engineering ? (e >= 0 ? e / 3 * 3 : -((-e + 2) / 3) * 3) : e; };
    int power = powerOf(exp);
    int whole = exp - power + 1;
    char digits[20];
    if (RoundedDigits(dg, whole + 3, digits)) {
        // 9.9996 became 10.000: one place more, or the next power when that is one too many.
        ++exp;
        power = powerOf(exp);
        whole = exp - power + 1;
        for (int i = 1; i < whole + 3; ++i) digits[i] = '0';
    }
    std::string out;
    if (value < 0) out.push_back('-');
    out.append(digits, static_cast<size_t>(whole));
    out.push_back('.');
    out.append(digits + whole, 3);
    out.push_back('e');
    out += std::to_string(power);
    return out;
}

}  // namespace

void NumberFormatter::SetNotation(Notation notation) { g_notation = notation; }

NumberFormatter::Notation NumberFormatter::notation() { return g_notation; }

std::optional<NumberFormatter::Notation> NumberFormatter::ParseNotation(std::string_view name) {
    if (name == "idle") return Notation::Idle;
    if (name == "local") return Notation::Local;
    if (name == "sci") return Notation::Scientific;
    if (name == "eng") return Notation::Engineering;
    return std::nullopt;
}

const char* NumberFormatter::NotationName(Notation notation) {
    switch (notation) {
        case Notation::Local: return "local";
        case Notation::Scientific: return "sci";
        case Notation::Engineering: return "eng";
        case Notation::Idle: break;
    }
    return "idle";
}

void NumberFormatter::SetSeparators(Separators separators) { g_separators = std::move(separators); }

const NumberFormatter::Separators& NumberFormatter::separators() { return g_separators; }

NumberFormatter::Separators NumberFormatter::ParseSeparators(std::string_view decimal, std::string_view group) {
    auto usable = [](std::string_view sign) {
        if (sign.empty() || sign.size() > 4) return false;
        return std::none_of(sign.begin(), sign.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        });
    };
    if (!usable(decimal) || !usable(group) || decimal == group) {
        engine::Log::Warnf("number signs \"{}\" and \"{}\" cannot tell a number's parts apart; a point and a comma instead", decimal, group);
        return {};
    }
    return {std::string(decimal), std::string(group)};
}

std::string NumberFormatter::LocalNotation(double value) { return WithSeparators(GameNotation(value), g_separators); }

std::string NumberFormatter::WithSeparators(std::string_view text, const Separators& s) {
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    size_t digits = sign;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    const size_t whole = digits - sign;
    std::string out(text.substr(0, sign));
    for (size_t i = 0; i < whole; ++i) {
        if (i > 0 && whole >= 4 && (whole - i) % 3 == 0) out += s.group;
        out.push_back(text[sign + i]);
    }
    size_t rest = digits;
    if (whole > 0 && rest < text.size() && text[rest] == '.') {
        out += s.decimal;
        ++rest;
    }
    out.append(text.substr(rest));
    return out;
}

std::string NumberFormatter::IdleNumbers(double value) {
    switch (g_notation) {
        case Notation::Local: return LocalNotation(value);
        case Notation::Scientific: return Scientific(value);
        case Notation::Engineering: return Engineering(value);
        case Notation::Idle: break;
    }
    return GameNotation(value);
}

std::string NumberFormatter::ScaleNumbers(double value) {
    std::string text = g_notation == Notation::Scientific    ? Scientific(value)
                       : g_notation == Notation::Engineering ? Engineering(value)
                                                             : GameNotation(value);
    if (const size_t point = text.find('.'); point != std::string::npos) {
        size_t end = point + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        size_t keep = end;
        while (keep > point + 1 && text[keep - 1] == '0') --keep;
        if (keep == point + 1) keep = point;  // no decimals left: no point either
        text.erase(keep, end - keep);
    }
    return g_notation == Notation::Local ? WithSeparators(text, g_separators) : text;
}

std::string NumberFormatter::GameNotation(double value) {
    // Past the last suffix, either way, every digit would be a label of up to 309: the short
    // power of ten instead.
    if (std::fabs(value) >= std::end(kSuffixes)[-1].upTo) return Powered(value, false);
    if (value < 1000) return Fixed(value, 2);
    for (const SuffixRow& row : kSuffixes) {
        if (value < row.upTo) return Fixed(value / row.divisor, 3) + row.suffix;
    }
    return NonFinite(value);  // NaN, which fails every comparison
}

// Small amounts read the same in every notation; the powers start where the suffixes do.
std::string NumberFormatter::Scientific(double value) {
    if (std::fabs(value) < 1000) return Fixed(value, 2);
    return Powered(value, false);
}

std::string NumberFormatter::Engineering(double value) {
    if (std::fabs(value) < 1000) return Fixed(value, 2);
    return Powered(value, true);
}

std::string NumberFormatter::Wissenschaftlich(double value) {
    if (value < 1000) return Fixed(value, 2);
    return Exponent2(value);
}

std::string NumberFormatter::NumberOnly(double value) {
    if (g_notation == Notation::Local) return WithSeparators(Fixed(value, 0), g_separators);
    return Fixed(value, 0);
}

std::optional<std::string> FormatForDriver(std::string_view mode, double value) {
    // The notations by name, whatever the player chose for the screens.
    if (mode == "idle") return NumberFormatter::GameNotation(value);
    if (mode == "eng") return NumberFormatter::Engineering(value);
    if (mode == "number") return NumberFormatter::Fixed(value, 0);
    if (mode == "sci") return NumberFormatter::Scientific(value);
    if (mode == "local") return NumberFormatter::LocalNotation(value);
    engine::Log::Warnf("format: unknown mode '{}' (idle, number, sci, eng or local)", mode);
    return std::nullopt;
}

std::optional<double> ParseDriverNumber(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end == s.c_str() || *end != '\0') {
        engine::Log::Warnf("format: '{}' is not a number", text);
        return std::nullopt;
    }
    return v;
}
