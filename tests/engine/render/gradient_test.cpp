/*
 * Checks gradient evaluation against values worked out by hand. A table of positions runs through
 * one gradient whose mode is switched for each row, and then a gradient without keys, a solid one
 * and a two-colour one are sampled directly. Evaluate works on plain values here, so no device or
 * scene is opened.
 */
#include <gtest/gtest.h>

#include "engine/render/color_gradient.h"

using namespace Engine;

namespace {

struct GradientCase {
    const char* what;
    GradientMode mode;
    float t;
    Color expected;
};

TEST(ColorGradient, EvaluatesColourAndAlphaKeys) {
    ColorGradient g;
    // Deliberately unsorted keys.
    g.colorKeys = {{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.0f}, {Color(0, 1, 0), 0.5f}};
    // A key is its value followed by its position, so alpha stays 1 up to 0.2 and falls to 0 at 1.
    // At 0.25 that gives 1 - 0.05 / 0.8 = 0.9375, as the table expects.
    g.alphaKeys = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    const GradientCase cases[] = {
        {"start", GradientMode::Blend, 0.0f, {1, 0, 0, 1}},
        {"between first two", GradientMode::Blend, 0.25f, {0.5f, 0.5f, 0, 0.9375f}},
        {"on a key", GradientMode::Blend, 0.5f, {0, 1, 0, 0.625f}},
        {"end", GradientMode::Blend, 1.0f, {0, 0, 1, 0}},
        {"below zero clamps", GradientMode::Blend, -3.0f, {1, 0, 0, 1}},
        {"above one clamps", GradientMode::Blend, 7.0f, {0, 0, 1, 0}},
        {"fixed takes the next key", GradientMode::Fixed, 0.25f, {0, 1, 0, 0}},
        {"fixed before the first alpha key", GradientMode::Fixed, 0.1f, {0, 1, 0, 1}},
    };
    for (const GradientCase& c : cases) {
        g.mode = c.mode;
        Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f) << c.what;
        if (c.mode == GradientMode::Blend) {
            EXPECT_NEAR(got.a, c.expected.a, 1e-4f) << c.what;
        }
    }
}

TEST(ColorGradient, EmptyAndSingleKeyGradients) {
    ColorGradient empty;
    EXPECT_EQ(empty.Evaluate(0.3f), Color::White());
    ColorGradient solid = ColorGradient::Solid(Color(0.2f, 0.4f, 0.6f, 0.5f));
    for (float t : {0.0f, 0.5f, 1.0f}) {
        Color c = solid.Evaluate(t);
        EXPECT_NEAR(c.g, 0.4f, 1e-5f);
        EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    }
    // Red climbs from 0 to 1 while alpha falls from 1 to 0, so halfway both read 0.5.
    ColorGradient between = ColorGradient::Between(Color::Black(), Color::White().WithAlpha(0.0f));
    EXPECT_NEAR(between.Evaluate(0.5f).r, 0.5f, 1e-5f);
    EXPECT_NEAR(between.Evaluate(0.5f).a, 0.5f, 1e-5f);
}

}  // namespace
