/*
 * Pins the easing functions and keyed curves to values worked out by hand. The easing tests go
 * through static calls that take an Ease value, and two of them walk the enum from 0 up to
 * Ease::Count, so a newly added ease is covered without touching them. The curve test builds its
 * keys directly and samples them between, on and outside the key times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/curve.h"
#include "engine/tween/easing.h"

namespace {

using Engine::Ease;

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Inputs on both sides of 0.5 cover the two halves of the InOut forms: InOutQuad gives 2 * 0.25² =
// 0.125 at 0.25 and mirrors it to 1 - 0.125 = 0.875 at 0.75.
TEST(Easing, ValuesAtKnownPoints) {
    const EasePoint cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        // Back overshoots: below 0 on the way in, above 1 on the way out.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Engine::Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << Engine::Easing::Name(c.ease) << " at " << c.t;
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        Ease e = static_cast<Ease>(i);
        // Exact equality matters at the ends: the bare formula 1 - 2^(-10t) for OutExpo reaches
        // only 0.99902 at t = 1. The 0.01 tolerance just inside the range leaves room for that
        // small step.
        EXPECT_EQ(Engine::Easing::Evaluate(e, 0.0f), 0.0f) << Engine::Easing::Name(e);
        EXPECT_EQ(Engine::Easing::Evaluate(e, 1.0f), 1.0f) << Engine::Easing::Name(e);
        // Continuous near both ends: no jump just inside the range.
        EXPECT_NEAR(Engine::Easing::Evaluate(e, 1e-6f), 0.0f, 0.01f) << Engine::Easing::Name(e);
        EXPECT_NEAR(Engine::Easing::Evaluate(e, 1.0f - 1e-6f), 1.0f, 0.01f)
            << Engine::Easing::Name(e);
    }
}

TEST(Easing, NamesReadBack) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        Ease e = static_cast<Ease>(i);
        Ease back = Ease::Linear;
        ASSERT_TRUE(Engine::Easing::FromName(Engine::Easing::Name(e), back));
        EXPECT_EQ(back, e);
    }
    // A failed lookup must leave the output alone. It starts as OutBack, so a fallback to Linear
    // would show.
    Ease untouched = Ease::OutBack;
    EXPECT_FALSE(Engine::Easing::FromName("outback", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
}

TEST(Curve, HermiteBetweenKeysAndFlatOutside) {
    Engine::Curve up;  // 0 → 1 with zero slopes: the smoothstep shape
    up.keys = {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    Engine::Curve line = Engine::Curve::Linear();
    Engine::Curve bump;  // up and down again, as an authored flash
    // Key fields are time, value, arriving slope and leaving slope. Slopes count per unit of time,
    // so they scale with the segment length: at 0.25 the value is 0.5 * 1 + 0.125 * 4 * 0.5 =
    // 0.75.
    bump.keys = {{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}};
    Engine::Curve step;
    // An infinite leaving slope holds the key's value until the next key: still 2 at 0.99, then 5
    // at 1.
    step.keys = {{0.0f, 2.0f, 0.0f, INFINITY}, {1.0f, 5.0f, 0.0f, 0.0f}};
    struct Case {
        const Engine::Curve* curve;
        float t;
        float expected;
    };
    const Case cases[] = {
        {&up, 0.5f, 0.5f},     {&up, 0.25f, 0.15625f}, {&up, -1.0f, 0.0f},  {&up, 2.0f, 1.0f},
        {&line, 0.3f, 0.3f},   {&bump, 0.5f, 1.0f},    {&bump, 1.0f, 0.0f}, {&bump, 0.25f, 0.75f},
        {&bump, 0.75f, 0.75f}, {&step, 0.99f, 2.0f},   {&step, 1.0f, 5.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << c.t;
    EXPECT_EQ(Engine::Curve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(Engine::Curve::Constant(3.0f).Evaluate(0.5f), 3.0f);
}

}  // namespace
