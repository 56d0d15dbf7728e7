// The number text the save and the formatter are made of must not depend on the toolchain: the
// shims are held to the standard library's own to_chars/from_chars where it has them.
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// to_chars adds no terminating zero, so the string is built from the start of the buffer and the
// returned end pointer. With no precision given it writes the fewest digits that read back to the
// same value.
std::string Std(double v) {
    char b[64];
    return {b, std::to_chars(b, b + sizeof b, v, std::chars_format::scientific).ptr};
}
// Floats need their own overload: the shortest text for 0.1f is 1e-01, but widened to double the
// same value needs 1.0000000149011612e-01.
std::string Std(float v) {
    char b[64];
    return {b, std::to_chars(b, b + sizeof b, v, std::chars_format::scientific).ptr};
}
// At precision 780 the longest text is a sign, a digit, a point, 780 digits and a five-character
// exponent such as e-324, 788 in all, so 900 is enough.
std::string Std(double v, int precision) {
    char b[900];
    return {b, std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, precision).ptr};
}
template <class... A>
std::string Shim(A... a) {
    char b[900];
    auto r = engine::ToCharsScientific(b, b + sizeof b, a...);
    EXPECT_EQ(r.ec, std::errc());
    return {b, r.ptr};
}

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberText, WritesWhatToCharsWrites) {
    const double edges[] = {0.0, -0.0, 1.0, 0.1, 100.0, 1e21, 1e22, 1e-7, 1e-4, 5e-324, 1e-320,
                            1.7976931348623157e308, 123456789012345678.0, 0.5, 2.5, 1000000000000002.5, kInf, -kInf};
    for (double d : edges) {
        EXPECT_EQ(Shim(d), Std(d)) << d;
        EXPECT_EQ(Shim(static_cast<float>(d)), Std(static_cast<float>(d))) << d;
        for (int p : {0, 1, 14, 15, 780}) EXPECT_EQ(Shim(d, p), Std(d, p)) << d << " at " << p;
    }
    // Random bit patterns, and the round amounts a game mostly holds.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        uint64_t bits = random();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        // Odd rounds swap the random bits for the quotient of a whole number below 100000000 and a
        // divisor from 1 to 1000.
        if (i % 2) d = static_cast<double>(random() % 100000000) / static_cast<double>(1 + random() % 1000);
        if (!std::isfinite(d)) continue;
        ASSERT_EQ(Shim(d), Std(d));
        ASSERT_EQ(Shim(static_cast<float>(d)), Std(static_cast<float>(d)));
        ASSERT_EQ(Shim(d, i % 20), Std(d, i % 20));
    }
}

TEST(NumberText, TooSmallABufferIsRefused) {
    // 1.5 takes seven characters as 1.5e+00, and twelve at precision 6, so neither fits in four.
    char b[4];
    EXPECT_EQ(engine::ToCharsScientific(b, b + sizeof b, 1.5).ec, std::errc::value_too_large);
    EXPECT_EQ(engine::ToCharsScientific(b, b + sizeof b, 1.5, 6).ec, std::errc::value_too_large);
}

TEST(NumberText, ReadsWhatFromCharsReads) {
    // Out of range keeps the value, as std::from_chars does; an infinity spelled out is a value.
    const char* texts[] = {"0", "-0", "1.5", ".5", "-.5", "1e5", "1E-5", "1.", "2e308", "-2e308", "1e-400", "-1e-400",
                           "4.9e-324", "inf", "-inf", "infinity", "nan", "+1", "1e", "  1", "0x10", "1e+5x", "", "-", "e5"};
    for (const char* t : texts) {
        const char* end = t + std::strlen(t);
        // Both start from the same 7, so when one parse leaves its output alone the other must do
        // so too to compare equal.
        double a = 7, b = 7;
        const auto ra = std::from_chars(t, end, a);
        const auto rb = engine::FromChars(t, end, b);
        EXPECT_EQ(rb.ptr - t, ra.ptr - t) << '"' << t << '"';
        EXPECT_EQ(rb.ec, ra.ec) << '"' << t << '"';
        if (!std::isnan(a)) {
            // Comparing bytes tells -0 from 0, which == would not; NaN is left out since its bits
            // may differ.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << '"' << t << '"';
        }
    }
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        uint64_t bits = random();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        // The shortest text is enough to identify the double, so reading it back must restore
        // every bit.
        const std::string text = Std(d);
        double back = 0;
        engine::FromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(std::memcmp(&back, &d, sizeof d), 0) << text;
    }
}

}  // namespace
