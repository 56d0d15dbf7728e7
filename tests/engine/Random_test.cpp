/*
 * Checks the range rules and the repeatability of a seeded generator. Whole-number ranges leave
 * out the upper bound while float ranges may include it, and one sequence of draws serves both.
 * Fixed seeds make each run of these tests draw the same numbers.
 */
#include "engine/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

using engine::Random;

TEST(Random, IntRangeExcludesTheUpperBoundAndReachesEveryOtherValue) {
    struct Case {
        int min, max;
    };
    // A plain range, one that crosses zero and one that holds a single value.
    for (const Case c : {Case{0, 3}, Case{-2, 2}, Case{7, 8}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        Random random(42);
        std::set<int> seen;
        // 2000 draws from at most four values make it practically certain that each one appears.
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // All draws lie within the bounds, so as many distinct values as the range is wide means
        // none is missing: -2 to 2 must give 4.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
    }
}

// Neither kind of range is an error. For the widest one, INT_MAX - INT_MIN is 4294967295, which
// doesn't fit an int.
TEST(Random, EmptyOrReversedRangeGivesTheMinimum) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    // The widest range must not overflow on the way.
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, SameSeedSameSequence) {
    // Mixes the three kinds of draw, so a kind that kept state apart from the seed would break the
    // match.
    auto draw = [](uint32_t seed) {
        Random random(seed);
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(static_cast<float>(random.Range(0, 1000)));
            out.push_back(random.Value());
            out.push_back(random.Range(-1.f, 1.f));
        }
        return out;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));

    Random reseeded(9);
    const int first = reseeded.Range(0, 1'000'000);
    // Seeding again starts the sequence over, whatever has been drawn since.
    reseeded.Seed(9);
    EXPECT_EQ(reseeded.Range(0, 1'000'000), first);
}

TEST(Random, FloatsStayInTheirBounds) {
    Random random(3);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        const float r = random.Range(2.f, 4.f);
        ASSERT_GE(r, 2.f);
        ASSERT_LE(r, 4.f);
    }
}
