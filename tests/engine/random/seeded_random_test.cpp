/*
 * Guards the repeatability of the random generators and the ranges of their results. Seeded
 * sequences are compared with fixed values, while bounded draws and noise are sampled many times
 * against their limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/random/random.h"
#include "engine/random/seeded_random.h"

namespace {

// Golden values worked out independently of this code: a seed must give the same sequence with
// every compiler and platform.
TEST(SeededRandom, SeedsGiveTheirGoldenSequences) {
    struct Case {
        uint64_t seed;
        std::vector<uint32_t> raw;
        std::vector<uint32_t> belowTen;
    };
    const std::vector<Case> cases = {
        {0, {174444157u, 2543941438u, 3225358906u}, {1, 4, 3, 5, 0}},
        {42, {1898997482u, 1014631766u, 4096008554u}, {1, 4, 4, 7, 8}},
        {123456789, {989459641u, 91113624u, 4067360659u}, {4, 5, 6, 5, 5}},
    };
    for (const Case& c : cases) {
        Engine::SeededRandom r(c.seed);
        std::vector<uint32_t> raw, below;
        // One generator serves both lists, so the bounded draws continue from where the raw ones
        // stopped. Swapping the loops or changing the number of raw draws would change the
        // expected values.
        for (size_t i = 0; i < c.raw.size(); ++i)
            raw.push_back(r.NextUInt());
        for (size_t i = 0; i < c.belowTen.size(); ++i)
            below.push_back(r.NextBelow(10));
        EXPECT_EQ(raw, c.raw) << "seed " << c.seed;
        EXPECT_EQ(below, c.belowTen) << "seed " << c.seed;
    }
}

TEST(SeededRandom, BoundedDrawsStayInRange) {
    Engine::SeededRandom r(7);
    EXPECT_EQ(r.NextBelow(0), 0u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range returns its lower argument instead of failing.
    EXPECT_EQ(r.Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        float f = r.NextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // The span here is 2³² - 1, too large for a signed 32-bit difference. The upper bound is still
    // excluded.
    int extreme = r.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(extreme, INT32_MAX);
}

TEST(Random, NoiseStaysInUnitRangeAndGlobalSeedRepeats) {
    for (float x = -20.0f; x < 20.0f; x += 0.37f) {
        float n = Engine::PerlinNoise(x, x * 0.5f + 3.0f);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
    }
    Engine::Random::SetSeed(99);
    float a = Engine::Random::Value();
    Engine::Random::SetSeed(99);
    // Exact comparison is right here: the same seed must give the same bits, not merely a close
    // value.
    EXPECT_EQ(Engine::Random::Value(), a);
}

}  // namespace
