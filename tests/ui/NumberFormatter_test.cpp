/*
 * Pins the exact text that the number formatter and the clock give for chosen doubles and seconds,
 * mostly as tables of a value and its expected string. The notation and the separators are static
 * state of the formatter, so a choice made in one test would outlive it. The plain tests count on
 * the default notation being in force; a test that changes either setting belongs to the Notations
 * fixture, which resets both afterwards. The driver helpers are checked against the same strings,
 * and the last test runs the clock inside a small scene of its own.
 */
#include "ui/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/timer.h"

namespace {

// A bare pair of input and expected text. The formatter it is meant for depends on the loop that
// reads the table: the same 1234.5 would read differently in another one.
struct Row {
    double value;
    const char* text;
};

TEST(NumberFormatter, IdleNumbersTable) {
    // The suffix is picked from the value before rounding. 999.996 is under 1000, so it gets two
    // decimals and no suffix and rounds to "1000.00"; 999999.9 is under a million, so it becomes
    // 999.9999 K and rounds to "1000.000 K". Negative amounts take no suffix: -5000 is written
    // out, and only from -1e45 downwards does the power of ten appear.
    const Row rows[] = {
        {0, "0.00"},
        {7, "7.00"},
        {12.345, "12.35"},
        {999.994, "999.99"},
        {999.996, "1000.00"},
        {-5000, "-5000.00"},
        {1000, "1.000 K"},
        {1234.56, "1.235 K"},
        {999999, "999.999 K"},
        {999999.9, "1000.000 K"},
        {1e6, "1.000 M"},
        {12345678, "12.346 M"},
        {2.5e9, "2.500 B"},
        {7.77e13, "77.700 T"},
        {1e15, "1.000 Qd"},
        {3.2e20, "320.000 Qn"},
        {4.56789e23, "456.789 Sx"},
        {1e27, "1.000 O"},
        {1e33, "1.000 D"},
        {9.99e41, "999.000 Dd"},
        {1e44, "100.000 Tdc"},
        // Past the last suffix a short power of ten, never a label of every digit.
        {1e45, "1.000e45"},
        {1e308, "1.000e308"},
        {std::numeric_limits<double>::max(), "1.798e308"},
        {-1e308, "-1.000e308"},
        {-1e45, "-1.000e45"},
    };
    for (const Row& r : rows) EXPECT_EQ(NumberFormatter::IdleNumbers(r.value), r.text) << r.value;
}

TEST(NumberFormatter, EverySuffixRowAndItsBounds) {
    const char* suffixes[] = {" K", " M", " B", " T", " Qd", " Qn", " Sx", " Sp", " O", " N", " D", " Udc", " Dd", " Tdc"};
    // The bounds as the literals the table names (1e33 is not 1e30 * 1000 in doubles).
    const double bounds[] = {1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45};
    // There is one bound more than there are suffixes, so bounds[i + 1] is still valid at i = 13,
    // where 1e45 closes the range of " Tdc". Each suffix holds from its own bound, included, up to
    // the next one, excluded. A new suffix needs an entry in both arrays and a higher loop limit.
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(NumberFormatter::IdleNumbers(bounds[i]), std::string("1.000") + suffixes[i]) << i;
        EXPECT_EQ(NumberFormatter::IdleNumbers(bounds[i] * 5), std::string("5.000") + suffixes[i]) << i;
        // Just below the next bound: the quotient rounds up but keeps the lower suffix.
        EXPECT_EQ(NumberFormatter::IdleNumbers(std::nextafter(bounds[i + 1], 0.0)), std::string("1000.000") + suffixes[i]) << i;
    }
}

TEST(NumberFormatter, NonFiniteAndNegative) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberFormatter::IdleNumbers(nan), "NaN");
    EXPECT_EQ(NumberFormatter::IdleNumbers(inf), "Infinity");
    EXPECT_EQ(NumberFormatter::IdleNumbers(-inf), "-Infinity");
    EXPECT_EQ(NumberFormatter::Wissenschaftlich(nan), "NaN");
    EXPECT_EQ(NumberFormatter::NumberOnly(nan), "NaN");
    // With no suffix for negatives, -1e20 comes out as all its 21 digits plus two decimals.
    EXPECT_EQ(NumberFormatter::IdleNumbers(-1e20), "-100000000000000000000.00");
    // Negative amounts that round to nothing show no sign.
    EXPECT_EQ(NumberFormatter::IdleNumbers(-0.001), "0.00");
    EXPECT_EQ(NumberFormatter::IdleNumbers(-0.0), "0.00");
    // The half rounds away from zero, so a digit other than zero is left and the sign stays;
    // -0.001 above rounds to zero and loses it.
    EXPECT_EQ(NumberFormatter::IdleNumbers(-0.005), "-0.01");
    // All digits past the fifteenth are zeros.
    EXPECT_EQ(NumberFormatter::Fixed(1.0 / 3.0 * 1e20, 1), "33333333333333300000.0");
    // Only the leading 1 is significant within fifteen digits, so 300 zeros follow, not the digits
    // of the double's exact binary value.
    EXPECT_EQ(NumberFormatter::Fixed(1e300, 0), "1" + std::string(300, '0'));
}

TEST(NumberFormatter, RoundsFifteenDigitsThenHalfAwayFromZero) {
    // Rounding runs in two stages: first to fifteen significant digits, then to the decimals asked
    // for, halves away from zero. The double nearest 2.675 is about 2.67499999999999982; the first
    // stage makes it 2.67500000000000, the second 2.68. Rounding the double directly would give
    // 2.67. 0.0049999 is still below the half after the first stage and ends as 0.00.
    const Row rows[] = {
        {2.675, "2.68"},       // the double lies just below the half
        {1.005, "1.01"},
        {-2.675, "-2.68"},
        {0.125, "0.13"},
        {999.995, "1000.00"},
        {0.0049999, "0.00"},
        {123456789.125, "123456789.13"},
    };
    for (const Row& r : rows) EXPECT_EQ(NumberFormatter::Fixed(r.value, 2), r.text) << r.value;
    EXPECT_EQ(NumberFormatter::Fixed(0.0005, 3), "0.001");
    // The carry adds a digit before the point, and the count of decimals stays at three.
    EXPECT_EQ(NumberFormatter::Fixed(9.9995, 3), "10.000");
    EXPECT_EQ(NumberFormatter::Fixed(0.05, 1), "0.1");
}

// A value exactly halfway at the sixteenth significant digit rounds away from zero when it is
// cut to fifteen; to_chars alone would round it to even. Near misses keep their side.
TEST(NumberFormatter, SixteenthDigitTiesRoundAwayFromZero) {
    // Doubles of this size lie 0.125 apart, so these ties are held exactly and nextafter moves
    // just 0.125 off the half. That makes the near misses the closest values that must still fall
    // on their own side.
    const Row whole[] = {
        {806262973669626.5, "806262973669627"},
        {-806262973669626.5, "-806262973669627"},
        {1000000000000005, "1000000000000010"},   // even would keep ...000
        {1000000000000015, "1000000000000020"},
        {-1000000000000005, "-1000000000000010"},
        {std::nextafter(1000000000000005.0, 0.0), "1000000000000000"},  // just below the half
        {std::nextafter(1000000000000005.0, 2e15), "1000000000000010"},
        {999999999999999.5, "1000000000000000"},  // the carry runs through every digit
    };
    for (const Row& r : whole) EXPECT_EQ(NumberFormatter::NumberOnly(r.value), r.text) << r.text;
    // The cut to fifteen digits comes first and uses up the .5, so the two decimals asked for are
    // zeros, not "50".
    EXPECT_EQ(NumberFormatter::Fixed(806262973669626.5, 2), "806262973669627.00");
    EXPECT_EQ(NumberFormatter::GameNotation(1000000000000005), "1.000 Qd");
}

// The notation the player chose, for every amount; the fixture puts the game's back.
class Notations : public ::testing::Test {
protected:
    // Runs even when a check in the test has failed. Without it a leftover Scientific choice would
    // make IdleNumbers(1234.56) return "1.235e3" in a later test that expects "1.235 K".
    void TearDown() override {
        NumberFormatter::SetNotation(NumberFormatter::Notation::Idle);
        NumberFormatter::SetSeparators({});
    }
};

TEST_F(Notations, EachChoiceAcrossTheRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* idle;
        const char* sci;
        const char* eng;
        const char* local;  // with German signs
    };
    // Scientific keeps one digit before the point; Engineering keeps the exponent a multiple of
    // three with one to three digits before it, so 12345678 is 1.235e7 in one and 12.346e6 in the
    // other. Below 1000 in size they all show two plain decimals. Unlike the idle notation, both
    // power notations shorten negatives as well: -5000 is -5.000e3.
    const Case cases[] = {
        {0, "0.00", "0.00", "0.00", "0,00"},
        {999.994, "999.99", "999.99", "999.99", "999,99"},
        {-5, "-5.00", "-5.00", "-5.00", "-5,00"},
        {1000, "1.000 K", "1.000e3", "1.000e3", "1,000 K"},
        {1234.56, "1.235 K", "1.235e3", "1.235e3", "1,235 K"},
        {4000, "4.000 K", "4.000e3", "4.000e3", "4,000 K"},
        {12345678, "12.346 M", "1.235e7", "12.346e6", "12,346 M"},
        {123456789, "123.457 M", "1.235e8", "123.457e6", "123,457 M"},
        // Where the game's notation keeps the lower suffix, the powers carry.
        {999999.9, "1000.000 K", "1.000e6", "1.000e6", "1.000,000 K"},
        {99999.95, "100.000 K", "1.000e5", "100.000e3", "100,000 K"},
        {-5000, "-5000.00", "-5.000e3", "-5.000e3", "-5.000,00"},
        {-1e20, "-100000000000000000000.00", "-1.000e20", "-100.000e18", "-100.000.000.000.000.000.000,00"},
        {1e45, "1.000e45", "1.000e45", "1.000e45", "1,000e45"},
        {1.5e300, "1.500e300", "1.500e300", "1.500e300", "1,500e300"},
        {806262973669626.5, "806.263 T", "8.063e14", "806.263e12", "806,263 T"},
        {1000000000000005, "1.000 Qd", "1.000e15", "1.000e15", "1,000 Qd"},
        {nan, "NaN", "NaN", "NaN", "NaN"},
        {inf, "Infinity", "Infinity", "Infinity", "Infinity"},
        {-inf, "-Infinity", "-Infinity", "-Infinity", "-Infinity"},
    };
    using N = NumberFormatter::Notation;
    // The decimal sign comes first, the group sign second. They are set for the whole table, yet
    // only the local column shows them; the other three keep the point.
    NumberFormatter::SetSeparators({",", "."});
    for (const Case& c : cases) {
        const std::pair<N, const char*> expected[] = {{N::Idle, c.idle}, {N::Scientific, c.sci}, {N::Engineering, c.eng}, {N::Local, c.local}};
        for (auto [notation, text] : expected) {
            NumberFormatter::SetNotation(notation);
            // Despite its name, IdleNumbers is the call that follows the player's choice;
            // GameNotation is the one fixed to the suffixes.
            EXPECT_EQ(NumberFormatter::IdleNumbers(c.value), text) << c.value << " in " << NumberFormatter::NotationName(notation);
        }
    }
    // The named notations do not follow the choice.
    NumberFormatter::SetNotation(N::Engineering);
    // Engineering is in force here, so a call that followed it would return "1.235e3".
    EXPECT_EQ(NumberFormatter::GameNotation(1234.56), "1.235 K");
    EXPECT_EQ(NumberFormatter::Scientific(12345678), "1.235e7");
    EXPECT_EQ(NumberFormatter::NumberOnly(1234.5), "1235");
    EXPECT_EQ(FormatForDriver("idle", 1234.56).value(), "1.235 K");
    EXPECT_EQ(FormatForDriver("eng", 12345678).value(), "12.346e6");
    // Separators are kept apart from the notation: the German signs set above still apply,
    // although Engineering is the current choice.
    EXPECT_EQ(FormatForDriver("local", 4000).value(), "4,000 K");
}

// The local notation groups a whole count too, with the language's own signs; the other
// notations never group, and the driver's plain number does not follow the choice.
TEST_F(Notations, LocalGroupsWholeCountsInTheLanguagesSigns) {
    using N = NumberFormatter::Notation;
    struct Case {
        double value;
        const char* plain;
        const char* english;
        const char* german;
    };
    // Rounding to a whole number comes before grouping: 1234.5 becomes 1235, then "1,235". Groups
    // are counted from the right, and the minus sign takes no part, so -1234567 starts with a
    // group of one digit.
    const Case cases[] = {
        {0, "0", "0", "0"},
        {999.4, "999", "999", "999"},
        {1234.5, "1235", "1,235", "1.235"},
        {-1234567, "-1234567", "-1,234,567", "-1.234.567"},
        {1e20, "100000000000000000000", "100,000,000,000,000,000,000", "100.000.000.000.000.000.000"},
    };
    for (const Case& c : cases) {
        NumberFormatter::SetNotation(N::Idle);
        EXPECT_EQ(NumberFormatter::NumberOnly(c.value), c.plain);
        NumberFormatter::SetNotation(N::Local);
        // Back to the default signs, since the previous pass of the loop left the German ones set.
        NumberFormatter::SetSeparators({});
        EXPECT_EQ(NumberFormatter::NumberOnly(c.value), c.english);
        NumberFormatter::SetSeparators({",", "."});
        EXPECT_EQ(NumberFormatter::NumberOnly(c.value), c.german);
        // Asked while Local and the German signs are still in force, the state in which NumberOnly
        // itself groups.
        EXPECT_EQ(FormatForDriver("number", c.value).value(), c.plain);
    }
    // A sign of more than one byte: French writes a narrow no-break space between groups.
    EXPECT_EQ(NumberFormatter::WithSeparators("-12345.678 K", {",", "\u202f"}), "-12\u202f345,678 K");
    EXPECT_EQ(NumberFormatter::WithSeparators("Infinity", {",", "."}), "Infinity");
}

// A chart's round values: the chosen notation without the zeros that end its decimals.
TEST_F(Notations, ScaleValuesDropTheirTrailingZeros) {
    using N = NumberFormatter::Notation;
    struct Case {
        double value;
        const char* idle;
        const char* local;  // with German signs
        const char* sci;
    };
    // Only zeros after the decimal sign go, and the sign goes with them if nothing is left behind
    // it: "20.000 K" becomes "20 K", while 500 keeps its zeros. In the power notation the mantissa
    // is trimmed and the exponent left alone, so "2.000e4" becomes "2e4".
    const Case cases[] = {
        {0, "0", "0", "0"},
        {500, "500", "500", "500"},
        {2.5, "2.5", "2,5", "2.5"},
        {0.75, "0.75", "0,75", "0.75"},
        {1250, "1.25 K", "1,25 K", "1.25e3"},
        {7500, "7.5 K", "7,5 K", "7.5e3"},
        {20000, "20 K", "20 K", "2e4"},
        {1.5e6, "1.5 M", "1,5 M", "1.5e6"},
        {1e45, "1e45", "1e45", "1e45"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN", "NaN"},
    };
    NumberFormatter::SetSeparators({",", "."});
    for (const Case& c : cases) {
        const std::pair<N, const char*> expected[] = {{N::Idle, c.idle}, {N::Local, c.local}, {N::Scientific, c.sci}};
        for (auto [notation, text] : expected) {
            NumberFormatter::SetNotation(notation);
            EXPECT_EQ(NumberFormatter::ScaleNumbers(c.value), text) << c.value << " in " << NumberFormatter::NotationName(notation);
        }
    }
}

TEST_F(Notations, SignsThatCannotSeparateFallBackToPointAndComma) {
    EXPECT_EQ(NumberFormatter::ParseSeparators(",", ".").decimal, ",");
    EXPECT_EQ(NumberFormatter::ParseSeparators(",", "\u202f").group, "\u202f");
    // One unusable sign discards the pair: for "1" and "." the result is "." and ",". Keeping the
    // usable "." as the group sign would make it equal to the decimal sign fallen back to.
    const std::pair<const char*, const char*> bad[] = {
        {"", "."}, {",", ""}, {",", ","}, {"number_decimal_sign", "."}, {"1", "."}, {",", "-"}, {",", "     "},
    };
    // Capturing starts before the loop because the message is logged during parsing.
    engine::Log::StartCapture();
    for (auto [decimal, group] : bad) {
        const NumberFormatter::Separators s = NumberFormatter::ParseSeparators(decimal, group);
        EXPECT_EQ(s.decimal, ".") << decimal << " " << group;
        EXPECT_EQ(s.group, ",") << decimal << " " << group;
    }
    EXPECT_TRUE(engine::Log::CapturedContains("cannot tell a number's parts apart"));
    engine::Log::StopCapture();
}

TEST_F(Notations, NamesRoundTripAndUnknownOnesAreRefused) {
    using N = NumberFormatter::Notation;
    for (N n : {N::Idle, N::Local, N::Scientific, N::Engineering}) EXPECT_EQ(NumberFormatter::ParseNotation(NumberFormatter::NotationName(n)), n);
    EXPECT_FALSE(NumberFormatter::ParseNotation("").has_value());
    EXPECT_FALSE(NumberFormatter::ParseNotation("Sci").has_value());
    // Parsing a name only returns the notation and does not select it, so the default is still in
    // force after the calls above.
    EXPECT_EQ(NumberFormatter::notation(), N::Idle);  // the default
}

TEST(NumberFormatter, NumberOnlyAndWissenschaftlich) {
    // 2.5 tells the rounding rule apart: halves to even would give 2, halves away from zero give
    // 3.
    const Row whole[] = {{0, "0"}, {999.4, "999"}, {2.5, "3"}, {3.5, "4"}, {1234.5, "1235"}, {-2.5, "-3"}, {0.5, "1"}, {1e20, "100000000000000000000"}};
    for (const Row& r : whole) EXPECT_EQ(NumberFormatter::NumberOnly(r.value), r.text) << r.value;
    // Values under 1000, and all the negative ones here, stay in plain two decimals. From 1000 up
    // the mantissa has two decimals and the exponent a sign and at least three digits; 9995 is
    // 9.995e3, which carries to "1.00e+004".
    const Row sci[] = {
        {999.5, "999.50"}, {1000, "1.00e+003"}, {12345.678, "1.23e+004"}, {9995, "1.00e+004"},
        {1e45, "1.00e+045"}, {1.5e300, "1.50e+300"}, {-3, "-3.00"}, {-1e6, "-1000000.00"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const Row& r : sci) EXPECT_EQ(NumberFormatter::Wissenschaftlich(r.value), r.text) << r.value;
    // Exponent2 has no lower limit and no exception for negatives: -12345.678 gets an exponent
    // here, where Wissenschaftlich leaves -1e6 written out.
    EXPECT_EQ(NumberFormatter::Exponent2(0.000123456), "1.23e-004");
    EXPECT_EQ(NumberFormatter::Exponent2(-12345.678), "-1.23e+004");
}

TEST(NumberFormatter, DriverHelper) {
    EXPECT_EQ(FormatForDriver("idle", 1234.56).value(), "1.235 K");
    EXPECT_EQ(FormatForDriver("number", 2.5).value(), "3");
    // What the screens show in the scientific notation.
    EXPECT_EQ(FormatForDriver("sci", 12345.678).value(), "1.235e4");
    EXPECT_EQ(FormatForDriver("sci", 999.5).value(), "999.50");
    engine::Log::StartCapture();
    // An unknown mode gives an empty optional and a log line, not a fallback notation.
    EXPECT_FALSE(FormatForDriver("fancy", 1).has_value());
    EXPECT_FALSE(ParseDriverNumber("").has_value());
    // The whole text has to be a number; a valid start such as 12 is not enough.
    EXPECT_FALSE(ParseDriverNumber("12abc").has_value());
    EXPECT_TRUE(engine::Log::CapturedContains("unknown mode"));
    engine::Log::StopCapture();
    EXPECT_EQ(ParseDriverNumber("1e6").value(), 1e6);
    // NaN is unequal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(ParseDriverNumber("nan").value()));
    EXPECT_EQ(FormatForDriver("idle", ParseDriverNumber("inf").value()).value(), "Infinity");
    EXPECT_EQ(FormatForDriver("idle", ParseDriverNumber("-inf").value()).value(), "-Infinity");
}

TEST(Timer, ClockTexts) {
    struct T {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded: 59.99 shows 59. Hours start over after a day: 90061 is 86400 +
    // 3661, which leaves 1:01:01.
    const T rows[] = {{0, "0:00:00"}, {59.99f, "0:00:59"}, {3725.4f, "1:02:05"}, {86399, "23:59:59"}, {86400, "0:00:00"}, {90061, "1:01:01"}};
    for (const T& r : rows) EXPECT_EQ(timer::Format(r.seconds), r.text) << r.seconds;
}

TEST(Timer, CountsFramesIntoItsLabel) {
    engine::Scene scene;
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    auto& label = canvas.AddChild("Clock").AddComponent<engine::Text>();
    auto& clock = canvas.AddComponent<timer>();
    clock.TimerText = &label;
    scene.Begin();
    // Three frames of 20 seconds add up to one minute, so the label shows the sum and not the last
    // frame's time.
    for (int i = 0; i < 3; ++i) scene.Frame(20.f);
    EXPECT_EQ(label.text, "0:01:00");
    // 60 + 3665 = 3725 seconds, or 1:02:05: a single long frame is counted in full.
    scene.Frame(3665.f);
    EXPECT_EQ(label.text, "1:02:05");
}

}  // namespace
