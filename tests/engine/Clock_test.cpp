/*
 * Checks the conversion between calendar dates and 64-bit ticks counted from the first day of year
 * 1, and the clock that hands those ticks out. The date tests use static conversions and need no
 * clock. The others make their own clock, either pinned to a fixed time and moved by hand or left
 * running on the system time.
 */
#include "engine/Clock.h"

#include <ctime>

#include <gtest/gtest.h>

using engine::CivilTime;
using engine::Clock;

TEST(Clock, KnownDatesInTicks) {
    struct Case {
        CivilTime civil;
        int64_t ticks;
    };
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1900, 3, 1, 0, 0, 0}, 599317056000000000},  // after the century that is not a leap year
        {{1970, 1, 1, 0, 0, 0}, 621355968000000000},
        {{2000, 1, 1, 0, 0, 0}, 630822816000000000},
        {{2000, 2, 29, 23, 59, 59}, 630874655990000000},  // leap day of a 400-year leap year
        {{2024, 3, 1, 12, 34, 56}, 638448932960000000},
        {{9999, 12, 31, 23, 59, 59}, 3155378975990000000},
    };
    // Each date goes both ways, so an error in one direction can't hide behind a matching error in
    // the other.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.civil.year);
        EXPECT_EQ(Clock::FromCivil(c.civil), c.ticks);
        EXPECT_EQ(Clock::ToCivil(c.ticks), c.civil);
    }
    EXPECT_EQ(Clock::kUnixEpochTicks, Clock::FromCivil(1970, 1, 1));
}

TEST(Clock, ToCivilKeepsSubSecondTicksAndClampsBeforeYearOne) {
    // 86,399 seconds after midnight is 23:59:59, and the last 1234567 ticks, less than a second,
    // must come back in the final field.
    const CivilTime c = Clock::ToCivil(630822816000000000 + 86'399 * Clock::kTicksPerSecond + 1234567);
    EXPECT_EQ(c, (CivilTime{2000, 1, 1, 23, 59, 59, 1234567}));
    EXPECT_EQ(Clock::ToCivil(-5), (CivilTime{1, 1, 1, 0, 0, 0, 0}));
}

TEST(Clock, FixedTimeMovesOnlyWhenAdvanced) {
    Clock clock;
    clock.SetFixed(630822816000000000);
    EXPECT_EQ(clock.UtcNowTicks(), 630822816000000000);
    clock.Advance(1.5);
    // A second is 10,000,000 ticks, so 1.5 s adds 15,000,000.
    EXPECT_EQ(clock.UtcNowTicks(), 630822816015000000);
    clock.Advance(-0.5);
    EXPECT_EQ(clock.UtcNowTicks(), 630822816010000000);
    EXPECT_DOUBLE_EQ(Clock::ToSeconds(clock.UtcNowTicks() - 630822816000000000), 1.0);

    clock.SetLocalOffset(2 * 3600);
    EXPECT_EQ(clock.LocalNowTicks() - clock.UtcNowTicks(), 2 * 3600 * Clock::kTicksPerSecond);
}

TEST(Clock, SystemTimeAgreesWithTheCLibrary) {
    Clock clock;
    // The C library's time is in whole seconds and is read first, so it can't be ahead of the
    // clock; the 5 s limit leaves room for a slow machine.
    const int64_t before = Clock::FromUnixSeconds(std::time(nullptr));
    const int64_t now = clock.UtcNowTicks();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 5 * Clock::kTicksPerSecond);
    // Without a pinned offset the local time follows the zone of the machine.
    EXPECT_EQ((clock.LocalNowTicks() - clock.UtcNowTicks()) / Clock::kTicksPerSecond,
              Clock::SystemLocalOffsetSeconds(now));
}
