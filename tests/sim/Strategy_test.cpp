// The casual player's day: a five-minute visit at each of its hours, away until the next, the
// run beginning at the first; hours that do not make a day are refused.
#include <gtest/gtest.h>

#include <vector>

#include "sim/Strategy.h"

namespace {

constexpr double kHour = 3600, kVisit = 300;

TEST(Strategy, TheCasualPlayerVisitsAtItsHoursAndIsAwayInBetween) {
    struct Case {
        std::vector<double> hours;  // empty: the player's own, 8, 13 and 20
        double now;
        double away;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{}, kVisit - 1, 0},
        {{}, kVisit, 5 * kHour - kVisit},  // 08:05 until 13:00
        {{}, 5 * kHour + 60, 0},
        {{}, 12 * kHour + kVisit, 12 * kHour - kVisit},  // 20:05 until 08:00
        {{}, 29 * kHour, 0},                             // 13:00 of the second day
        {{}, 47 * kHour, kHour},
        {{7, 12.5, 19}, kVisit, 5.5 * kHour - kVisit},
        {{22}, kVisit, 24 * kHour - kVisit},  // one visit a day, late in the evening
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const auto casual = sim::MakeStrategy("casual", c.hours);
        ASSERT_NE(casual, nullptr);
        EXPECT_DOUBLE_EQ(casual->AwayFor(c.now), c.away);
    }
}

TEST(Strategy, VisitHoursThatDoNotMakeADayAreRefused) {
    const std::vector<std::vector<double>> refused = {{13, 8}, {8, 8.05}, {8, 23.99}, {-1}, {24}};
    for (const auto& hours : refused) EXPECT_EQ(sim::MakeStrategy("casual", hours), nullptr) << hours.front();
    EXPECT_NE(sim::MakeStrategy("casual", {0, 23.9}), nullptr);
}

}  // namespace
