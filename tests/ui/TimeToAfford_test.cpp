// Time to afford: the wait at a rate, never told too short, at no income, tiny and huge rates,
// and in German.
#include "ui/TimeToAfford.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Localization.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TimeToAfford, TheWaitAtTheRate) {
    struct Case {
        double price, have, perSecond;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {100, 40, 2, 30.0},
        {100, 100, 0, 0.0},     // paid already, whatever comes in
        {100, 250, 5, 0.0},
        {100, 40, 0, std::nullopt},  // nothing comes in
        {100, 40, -1, std::nullopt},
        {100, 40, kNaN, std::nullopt},
        {kNaN, 40, 1, std::nullopt},  // a price that is not a number is never paid
        {100, kNaN, 1, std::nullopt},
        {1e300, 0, 1e-300, kInf},  // too long for a double
        {1e30, 0, 1e300, 1e-270},
        {kInf, 0, 1, kInf},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeToAfford(c.price, c.have, c.perSecond), c.seconds) << c.price << " " << c.have << " " << c.perSecond;
    }
}

TEST(TimeToAfford, WordsRoundUpInTheSmallestUnitShown) {
    struct Case {
        std::optional<double> seconds;
        const char* text;
    };
    const Case cases[] = {
        {std::nullopt, "\u2014"},
        {0.0, ""},
        {1e-270, "in 1 s"},  // a huge rate: the next tick
        {0.2, "in 1 s"},
        {45, "in 45 s"},
        {59.2, "in 1 m"},
        {60, "in 1 m"},
        {134.1, "in 2 m 15 s"},
        {135, "in 2 m 15 s"},
        {3599.5, "in 1 h"},
        {3601, "in 1 h 1 m"},  // a second over the hour is a minute more, never less
        {3 * 3600 + 5 * 60, "in 3 h 5 m"},
        {86399.5, "in 1 d"},
        {2 * 86400 + 3 * 3600 + 1, "in 2 d 4 h"},
        {365 * 86400.0, "in 365 d"},
        {365 * 86400.0 + 1, "in over a year"},
        {1e303, "in over a year"},  // a tiny rate
        {std::numeric_limits<double>::infinity(), "in over a year"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeToAffordText(c.seconds, nullptr), c.text) << (c.seconds ? *c.seconds : -1);
    }
}

TEST(TimeToAfford, WordsInTheCurrentLanguage) {
    engine::Localization loc;
    loc.LoadLanguage("de", R"({"in {0}": "in {0}", "{0} m": "{0} Min.", "{0} s": "{0} s", "{0} h": "{0} Std.",
                            "in over a year": "in über einem Jahr"})");
    loc.SetLanguage("de");
    EXPECT_EQ(TimeToAffordText(135.0, &loc), "in 2 Min. 15 s");
    EXPECT_EQ(TimeToAffordText(3601.0, &loc), "in 1 Std. 1 Min.");
    EXPECT_EQ(TimeToAffordText(1e10, &loc), "in über einem Jahr");
    EXPECT_EQ(TimeToAffordText(std::nullopt, &loc), "\u2014");
}

}  // namespace
