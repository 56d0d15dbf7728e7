/*
 * Tells the time in ticks and converts between ticks and calendar dates. UtcNowTicks is the single
 * source: LocalNowTicks adds an offset to it and Advance starts from it, so fixing the clock
 * affects them all. The calendar conversions go through a day count relative to 1970, shifted by
 * kDaysToUnixEpoch to start at year 1.
 */
#include "engine/Clock.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years, March-based years
// so that the leap day falls at the end).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, so 1970-01-01 is handled as a
    // day of 1969.
    y -= m <= 2;
    // Integer division rounds towards zero; the -399 makes it round down, so that yoe stays within
    // 0..399 for negative years too.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 1970-01-01, era is 4 and doe
    // 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out of doe before dividing, so the last day of a leap year does not
    // spill into the next one.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. Day 306 gives (5 * 306 + 2) / 153 = 10, which is January, and
    // the year then goes up by one.
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

constexpr int64_t kDaysToUnixEpoch = 719162;  // 0001-01-01 .. 1970-01-01

}  // namespace

int64_t Clock::UtcNowTicks() const {
    if (fixed_) return *fixed_;
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    // 100-ns units; system_clock is nanoseconds on Linux, so this is exact.
    return kUnixEpochTicks + duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
}

int64_t Clock::LocalNowTicks() const {
    const int64_t utc = UtcNowTicks();
    // The system's offset is looked up for this very moment, so daylight saving is included.
    const int64_t offset = localOffset_ ? *localOffset_ : SystemLocalOffsetSeconds(utc);
    return utc + offset * kTicksPerSecond;
}

void Clock::Advance(double seconds) {
    // A running clock is first frozen at the present; from then on it moves only by hand.
    if (!fixed_) fixed_ = UtcNowTicks();
    *fixed_ += FromSeconds(seconds);
}

int64_t Clock::FromCivil(const CivilTime& c) {
    assert(c.month >= 1 && c.month <= 12 && c.day >= 1 && c.day <= 31 && "civil date out of range");
    const int64_t days = DaysFromCivil(c.year, c.month, c.day) + kDaysToUnixEpoch;
    const int64_t secs = (int64_t{c.hour} * 60 + c.minute) * 60 + c.second;
    return days * kTicksPerDay + secs * kTicksPerSecond + c.subTicks;
}

int64_t Clock::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    return FromCivil(CivilTime{year, month, day, hour, minute, second, 0});
}

CivilTime Clock::ToCivil(int64_t ticks) {
    // Also keeps the remainders below from turning negative.
    if (ticks < 0) ticks = 0;
    CivilTime c;
    CivilFromDays(ticks / kTicksPerDay - kDaysToUnixEpoch, c.year, c.month, c.day);
    int64_t rest = ticks % kTicksPerDay;
    c.subTicks = rest % kTicksPerSecond;
    int64_t secs = rest / kTicksPerSecond;
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>(secs / 60 % 60);
    c.second = static_cast<int>(secs % 60);
    return c;
}

int64_t Clock::FromSeconds(double seconds) {
    // Rounds to the nearest tick, as truncation would lose one whenever the product falls just
    // below a whole number.
    return static_cast<int64_t>(std::llround(seconds * kTicksPerSecond));
}

int64_t Clock::SystemLocalOffsetSeconds(int64_t utcTicks) {
    const std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    // If the C library cannot convert the time, local time equals UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace engine
