#include "ui/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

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

Digits SignificantDigits(double magnitude) {
    Digits out;
    char buf[64];
    // to_chars rounds correctly and ignores the locale.
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    int n = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && n < 15) out.d[n++] = *p;
    }
    while (n < 15) out.d[n++] = '0';
    if (p < res.ptr && *p == 'e') {
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, out.exp);
    }
    if (magnitude == 0) out.exp = 0;
    return out;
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

std::string NumberFormatter::IdleNumbers(double value) {
    if (value < 1000) return Fixed(value, 2);
    for (const SuffixRow& row : kSuffixes) {
        if (value < row.upTo) return Fixed(value / row.divisor, 3) + row.suffix;
    }
    // 1e45 and above, and NaN, which fails every comparison.
    return Fixed(value, 1);
}

std::string NumberFormatter::Wissenschaftlich(double value) {
    if (value < 1000) return Fixed(value, 2);
    return Exponent2(value);
}

std::string NumberFormatter::NumberOnly(double value) { return Fixed(value, 0); }

std::optional<std::string> FormatForDriver(std::string_view mode, double value) {
    if (mode == "idle") return NumberFormatter::IdleNumbers(value);
    if (mode == "number") return NumberFormatter::NumberOnly(value);
    if (mode == "sci") return NumberFormatter::Wissenschaftlich(value);
    engine::Log::Warnf("format: unknown mode '{}' (idle, number or sci)", mode);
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
