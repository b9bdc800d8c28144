/*
 * Checks the float Range and the integer RangeInt: interpolation, containment, rounding, text and
 * random draws. The two differ at the upper end: Range counts its maximum as inside, while
 * RangeInt leaves it out of random draws. The random tests set a fixed seed first, so their
 * results are repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/random/random.h"
#include "framework/core/range.h"

namespace Vesk::Tests {
namespace {

TEST(Range, PercentLerpCenter) {
    struct Case {
        Range range;
        float percentOf, percent, lerpOf, lerp;
    };
    // Both directions clamp: 15 gives 1 and a factor of 1.5 gives 10. For the reversed range, (2.5
    // - 10) / (0 - 10) = 0.75, and a quarter of the way from 10 to 0 is 7.5.
    const Case cases[] = {
        {{0, 10}, 15, 1, 1.5f, 10},
        {{0, 10}, -3, 0, -0.5f, 0},
        {{0, 10}, 2.5f, 0.25f, 0.25f, 2.5f},
        {{10, 0}, 2.5f, 0.75f, 0.25f, 7.5f},  // reversed bounds are allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range.ToString());
        EXPECT_EQ(c.range.Percent(c.percentOf), c.percent);
        EXPECT_EQ(c.range.Lerp(c.lerpOf), c.lerp);
    }
    // Both the distance and the length are 0, and 0 / 0 is NaN in floating point.
    EXPECT_TRUE(std::isnan(Range(2, 2).Percent(2))) << "an empty range has no percent";
    EXPECT_EQ(Range(1, 3).Center(), 2.0f);
    EXPECT_EQ(Range(1, 3).Magnitude(), 2.0f);
}

TEST(Range, ContainClampAndText) {
    Range r(1, 3);
    EXPECT_TRUE(r.Contain(1));
    EXPECT_TRUE(r.Contain(3));
    EXPECT_FALSE(r.Contain(3.01f));
    EXPECT_EQ(r.Clamp(0), 1);
    EXPECT_EQ(r.Clamp(4), 3);
    // Here min is 5 and max is 1. As 3 is below 5, the result is 5 before max is looked at.
    EXPECT_EQ(Range(5, 1).Clamp(3), 5) << "the lower bound is tested first";
    EXPECT_EQ(Range(0.5f, 10).ToString(), "min: 0.5 - max: 10");
    EXPECT_EQ(RangeInt(-3, 7).ToString(), "min: -3 - max: 7");
    EXPECT_EQ(Range(Engine::Vector2(1, 2)), Range(1, 2));
}

TEST(RangeInt, CenterAndRoundingFromVector) {
    struct Case {
        RangeInt range;
        int center;
    };
    // Halves are cut towards zero, so -1.5 becomes -1 and 2.5 becomes 2. The last row adds up to
    // more than an int can hold, yet its centre must be exact.
    const Case cases[] = {{{-3, 0}, -1},
                          {{1, 3}, 2},
                          {{1, 4}, 2},
                          {{-4, -1}, -2},
                          {{2147483647, 2147483645}, 2147483646}};
    for (const Case& c : cases)
        EXPECT_EQ(c.range.Center(), c.center) << c.range.ToString();
    // Halves go to the even neighbour.
    EXPECT_EQ(RangeInt(Engine::Vector2(2.5f, 3.5f)), RangeInt(2, 4));
    EXPECT_EQ(RangeInt(Engine::Vector2(-0.5f, 1.4f)), RangeInt(0, 1));
}

TEST(RangeInt, RandomNeverReturnsMax) {
    Engine::Random::SetSeed(7);
    struct Case {
        RangeInt range;
        std::set<int> allowed;
    };
    // The range 5 to 5 has no value below its maximum, so it returns 5 itself. Comparing whole
    // sets checks both that nothing else appears and that each allowed value does.
    const Case cases[] = {{{2, 5}, {2, 3, 4}}, {{5, 5}, {5}}, {{-1, 1}, {-1, 0}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(c.range.Random());
        EXPECT_EQ(seen, c.allowed) << c.range.ToString();
    }
}

TEST(Range, RandomStaysInsideBothEnds) {
    Engine::Random::SetSeed(3);
    Range r(-2, 2);
    for (int i = 0; i < 500; ++i) {
        float v = r.Random();
        ASSERT_TRUE(r.Contain(v)) << v;
    }
}

}  // namespace
}  // namespace Vesk::Tests
