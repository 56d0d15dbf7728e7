#include "ui/TimeToAfford.h"

#include <cmath>
#include <cstdint>

#include "engine/Localization.h"

namespace {

constexpr double kMinute = 60, kHour = 3600, kDay = 86400, kYear = 365 * kDay;

// Terms are the English texts, as for every text on screen.
std::string Term(const engine::Localization* loc, const char* english) { return loc ? loc->Translate(english) : std::string(english); }

// "{0}" in a unit's text replaced by the count.
std::string Count(const engine::Localization* loc, const char* english, int64_t n) {
    std::string t = Term(loc, english);
    const size_t at = t.find("{0}");
    const std::string number = std::to_string(n);
    return at == std::string::npos ? number + " " + t : t.replace(at, 3, number);
}

}  // namespace

std::optional<double> TimeToAfford(double price, double have, double perSecond) {
    if (std::isnan(price) || std::isnan(have)) return std::nullopt;
    if (have >= price) return 0.0;
    if (!(perSecond > 0)) return std::nullopt;  // NaN too
    // The difference of two huge amounts may overflow; the wait is then as long as it gets.
    const double missing = price - have;
    return missing / perSecond;
}

std::string TimeToAffordText(std::optional<double> seconds, const engine::Localization* loc) {
    if (!seconds) return Term(loc, "\u2014");
    const double s = *seconds;
    if (s <= 0) return {};
    auto in = [loc](const std::string& wait) {
        std::string t = Term(loc, "in {0}");
        const size_t at = t.find("{0}");
        return at == std::string::npos ? t + " " + wait : t.replace(at, 3, wait);
    };
    if (!(s <= kYear)) return Term(loc, "in over a year");
    auto d = [loc](int64_t n) { return Count(loc, "{0} d", n); };
    auto h = [loc](int64_t n) { return Count(loc, "{0} h", n); };
    auto m = [loc](int64_t n) { return Count(loc, "{0} m", n); };
    auto sec = [loc](int64_t n) { return Count(loc, "{0} s", n); };
    // Each range rounds up in its smallest unit shown, then splits, so 59 m 59.5 s reads 1 h 0 m.
    const auto whole = static_cast<int64_t>(std::ceil(s));
    if (whole < kMinute) return in(sec(whole));
    if (whole < kHour) {
        const int64_t rest = whole % 60;
        return in(rest ? m(whole / 60) + " " + sec(rest) : m(whole / 60));
    }
    if (whole < kDay) {
        const auto minutes = static_cast<int64_t>(std::ceil(s / kMinute));
        const int64_t rest = minutes % 60;
        return in(rest ? h(minutes / 60) + " " + m(rest) : h(minutes / 60));
    }
    const auto hours = static_cast<int64_t>(std::ceil(s / kHour));
    const int64_t rest = hours % 24;
    return in(rest ? d(hours / 24) + " " + h(rest) : d(hours / 24));
}
