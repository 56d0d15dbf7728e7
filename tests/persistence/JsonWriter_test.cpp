// JsonWriter: the save file's number format and compact layout.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

#include "persistence/JsonWriter.h"

using persistence::FormatDouble;
using persistence::JsonWriter;

TEST(JsonWriter, DoublesInRoundTripFormWithPointOrExponent) {
    struct Case {
        double v;
        const char* text;
    };
    // Size alone does not choose the form: 1e15 has a single significant digit and takes an
    // exponent, while the larger 12345678901234568 needs all its digits and stays plain. At the
    // small end 0.0001 is still plain and 1e-5 is not.
    const Case cases[] = {
        {0, "0.0"},
        {-0.0, "-0.0"},
        {300, "300.0"},
        {0.3, "0.3"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.5, "-2.5"},
        {1e20, "1E+20"},
        {1.5e15, "1.5E+15"},
        {1e15, "1E+15"},
        {1e14, "100000000000000.0"},
        {123456789012345.6, "123456789012345.6"},
        {12345678901234568.0, "12345678901234568.0"},  // 17 digits: still plain
        {1.2345678901234568e17, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {1e-5, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e300, "1E+300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDouble(c.v), c.text) << c.text;
}

TEST(JsonWriter, EveryFiniteDoubleReadsBackBitForBit) {
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {
        // Random bits taken as a double reach every exponent and the subnormals, which a uniform
        // range of values would hardly touch.
        const double v = std::bit_cast<double>(rng());
        if (!std::isfinite(v)) continue;
        const std::string text = FormatDouble(v);
        // Bits are compared because == would accept 0.0 for -0.0.
        EXPECT_EQ(std::bit_cast<uint64_t>(std::strtod(text.c_str(), nullptr)), std::bit_cast<uint64_t>(v)) << text;
    }
}

TEST(JsonWriter, CompactMembersInOrderNonNumbersAsStringsEscapedTexts) {
    JsonWriter w;
    w.BeginObject();
    w.Key("b").Int(-3);
    w.Key("a").Double(1);
    w.Key("n").Double(std::nan(""));
    // Widened to double, 2.7f is 2.700000047683716; the expected 2.7 needs the digits chosen at
    // float precision.
    w.Key("f").Float(2.7f);
    w.Key("list").BeginArray().Bool(true).Null().String("q\"\\\n\x01é").EndArray();
    w.Key("empty").BeginArray().EndArray();
    w.Key("o").BeginObject().EndObject();
    w.EndObject();
    EXPECT_EQ(w.str(), R"({"b":-3,"a":1.0,"n":"NaN","f":2.7,"list":[true,null,"q\"\\\n\u0001é"],"empty":[],"o":{}})");
}
