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

struct Row {
    double value;
    const char* text;
};

TEST(NumberFormatter, IdleNumbersTable) {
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
        {1e45, "1000000000000000000000000000000000000000000000.0"},
    };
    for (const Row& r : rows) EXPECT_EQ(NumberFormatter::IdleNumbers(r.value), r.text) << r.value;
}

TEST(NumberFormatter, EverySuffixRowAndItsBounds) {
    const char* suffixes[] = {" K", " M", " B", " T", " Qd", " Qn", " Sx", " Sp", " O", " N", " D", " Udc", " Dd", " Tdc"};
    // The bounds as the literals the table names (1e33 is not 1e30 * 1000 in doubles).
    const double bounds[] = {1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45};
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
    EXPECT_EQ(NumberFormatter::IdleNumbers(-1e20), "-100000000000000000000.00");
    // Negative amounts that round to nothing show no sign.
    EXPECT_EQ(NumberFormatter::IdleNumbers(-0.001), "0.00");
    EXPECT_EQ(NumberFormatter::IdleNumbers(-0.0), "0.00");
    EXPECT_EQ(NumberFormatter::IdleNumbers(-0.005), "-0.01");
    // All digits past the fifteenth are zeros.
    EXPECT_EQ(NumberFormatter::Fixed(1.0 / 3.0 * 1e20, 1), "33333333333333300000.0");
    EXPECT_EQ(NumberFormatter::Fixed(1e300, 0), "1" + std::string(300, '0'));
}

TEST(NumberFormatter, RoundsFifteenDigitsThenHalfAwayFromZero) {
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
    EXPECT_EQ(NumberFormatter::Fixed(9.9995, 3), "10.000");
    EXPECT_EQ(NumberFormatter::Fixed(0.05, 1), "0.1");
}

TEST(NumberFormatter, NumberOnlyAndWissenschaftlich) {
    const Row whole[] = {{0, "0"}, {999.4, "999"}, {2.5, "3"}, {3.5, "4"}, {1234.5, "1235"}, {-2.5, "-3"}, {0.5, "1"}, {1e20, "100000000000000000000"}};
    for (const Row& r : whole) EXPECT_EQ(NumberFormatter::NumberOnly(r.value), r.text) << r.value;
    const Row sci[] = {
        {999.5, "999.50"}, {1000, "1.00e+003"}, {12345.678, "1.23e+004"}, {9995, "1.00e+004"},
        {1e45, "1.00e+045"}, {1.5e300, "1.50e+300"}, {-3, "-3.00"}, {-1e6, "-1000000.00"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const Row& r : sci) EXPECT_EQ(NumberFormatter::Wissenschaftlich(r.value), r.text) << r.value;
    EXPECT_EQ(NumberFormatter::Exponent2(0.000123456), "1.23e-004");
    EXPECT_EQ(NumberFormatter::Exponent2(-12345.678), "-1.23e+004");
}

TEST(NumberFormatter, DriverHelper) {
    EXPECT_EQ(FormatForDriver("idle", 1234.56).value(), "1.235 K");
    EXPECT_EQ(FormatForDriver("number", 2.5).value(), "3");
    EXPECT_EQ(FormatForDriver("sci", 12345.678).value(), "1.23e+004");
    engine::Log::StartCapture();
    EXPECT_FALSE(FormatForDriver("fancy", 1).has_value());
    EXPECT_FALSE(ParseDriverNumber("").has_value());
    EXPECT_FALSE(ParseDriverNumber("12abc").has_value());
    EXPECT_TRUE(engine::Log::CapturedContains("unknown mode"));
    engine::Log::StopCapture();
    EXPECT_EQ(ParseDriverNumber("1e6").value(), 1e6);
    EXPECT_TRUE(std::isnan(ParseDriverNumber("nan").value()));
    EXPECT_EQ(FormatForDriver("idle", ParseDriverNumber("inf").value()).value(), "Infinity");
    EXPECT_EQ(FormatForDriver("idle", ParseDriverNumber("-inf").value()).value(), "-Infinity");
}

TEST(Timer, ClockTexts) {
    struct T {
        float seconds;
        const char* text;
    };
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
    for (int i = 0; i < 3; ++i) scene.Frame(20.f);
    EXPECT_EQ(label.text, "0:01:00");
    scene.Frame(3665.f);
    EXPECT_EQ(label.text, "1:02:05");
}

}  // namespace
