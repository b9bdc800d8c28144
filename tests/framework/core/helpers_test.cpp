/*
 * Checks small helpers for class names, vectors, colours, node layers and components, and the
 * SmoothDamp easing function. Most are pure functions compared with hand-worked results.
 * SmoothDamp is different: it keeps its state in a velocity passed by reference, so a caller must
 * hand the same variable back on each step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/node.h"
#include "framework/core/camera_extensions.h"
#include "framework/core/node_extensions.h"
#include "framework/core/smooth_damp.h"
#include "framework/core/type_extensions.h"
#include "framework/core/vector_extensions.h"

namespace Vesk::Tests {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Has no kModuleName, so its class reference falls back to "Salon" after the comma, while
// Elsewhere supplies its own.
struct Named {
    static constexpr std::string_view kClassName = "Games.Levels.Common+SignalStepReady";
};
struct Elsewhere {
    static constexpr std::string_view kClassName = "VantorTools.Core.Ads";
    static constexpr std::string_view kModuleName = "VantorTools";
};

TEST(TypeExtensions, GetClassRef) {
    EXPECT_EQ(TypeExtensions::GetClassRef<Named>(), "Games.Levels.Common+SignalStepReady, Salon");
    EXPECT_EQ(TypeExtensions::GetClassRef<Elsewhere>(), "VantorTools.Core.Ads, VantorTools");
    EXPECT_EQ(TypeExtensions::GetClassRef(""), "");
}

TEST(VectorExtensions, AxesAndMagnitude) {
    Vector2 v(1, 2);
    // The letters name the axes that receive v.x and then v.y. ZX puts 1 into z and 2 into x,
    // which reads as (2, 0, 1); the unnamed axis is 0.
    EXPECT_EQ(Vector2Extensions::Vector3ZX(v), Vector3(2, 0, 1));
    EXPECT_EQ(Vector2Extensions::Vector3YZ(v), Vector3(0, 1, 2));
    EXPECT_EQ(Vector2Extensions::Vector3ZY(v), Vector3(0, 2, 1));
    EXPECT_EQ(Vector2Extensions::Vector3XZ(v), Vector3(1, 0, 2));
    EXPECT_EQ(Vector2Extensions::Vector3YX(v), Vector3(2, 1, 0));
    EXPECT_EQ(Vector3Extensions::ToVector2YZ(Vector3(1, 2, 3)), Vector2(2, 3));
    // The length of (3, 0, 4) is 5, so a magnitude of 10 doubles it. A zero vector has no
    // direction to scale and stays zero.
    EXPECT_EQ(Vector3Extensions::WithMagnitude(Vector3(3, 0, 4), 10), Vector3(6, 0, 8));
    EXPECT_EQ(Vector3Extensions::WithMagnitude(Vector3(), 10), Vector3());
    // The differences are 1, 2 and 3, and 1 + 4 + 9 = 14.
    EXPECT_EQ(MathExtensions::OpimizedSubstractSqrMagnitude(Vector3(1, 2, 3), Vector3(2, 4, 6)),
              14.0f);
    // Red, green and blue come from the second colour and the alpha from the first.
    EXPECT_EQ(ColorExtensions::WithColor({1, 1, 1, 0.5f}, {0, 0.5f, 1, 1}),
              Engine::Color(0, 0.5f, 1, 0.5f));
    // The bits of the second mask are cleared from the first: 0xFF without 0x0A is 0xF5.
    EXPECT_EQ(CameraExtensions::LayerCullingHide(0xFFu, 0x0Au), 0xF5u);
}

TEST(NodeExtensions, SetLayerAndGetOrAddComponent) {
    Engine::Node* root = Engine::Node::Create("root");
    Engine::Node* child = Engine::Node::Create("child", root);
    Engine::Node* grandchild = Engine::Node::Create("grandchild", child);
    NodeExtensions::SetLayer(*root, 3, false);
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_EQ(grandchild->Layer(), 0);
    NodeExtensions::SetLayer(*root, 5, true);
    EXPECT_EQ(child->Layer(), 5);
    EXPECT_EQ(grandchild->Layer(), 5);

    auto* first = NodeExtensions::GetOrAddComponent<Engine::Component>(*root);
    // The second call must find the component added by the first, which is why the count below
    // stays at 1.
    EXPECT_EQ(NodeExtensions::GetOrAddComponent<Engine::Component>(*root), first);
    EXPECT_EQ(root->ComponentCount(), 1);
}

TEST(SmoothDamp, ReachesTheTargetWithoutOvershooting) {
    struct Case {
        float from, to, smoothTime, delta;
    };
    // Two rows use a step longer than the smooth time, where an easing step could most easily jump
    // past the target.
    const Case cases[] = {{0, 1, 0.25f, 1 / 60.0f},
                          {5, -3, 0.1f, 0.25f},
                          {0, 1, 0.5f, 1.0f},
                          {2, 2.001f, 0.3f, 0.02f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        float value = c.from, velocity = 0;
        // Overshooting means passing the target from the starting side, so the comparison depends
        // on the direction of travel.
        bool rising = c.to > c.from;
        for (int i = 0; i < 2000; ++i) {
            value = SmoothDamp(value, c.to, velocity, c.smoothTime, c.delta);
            ASSERT_TRUE(rising ? value <= c.to : value >= c.to) << "step " << i << ": " << value;
        }
        EXPECT_NEAR(value, c.to, 1e-4f);
    }
}

TEST(SmoothDamp, AZeroSmoothTimeArrivesAtOnce) {
    float velocity = 0;
    // The rate is 2 / smoothTime, as the one-step test shows with 2 / 0.25 = 8, so a zero time
    // needs handling to keep infinities and NaN out of the result.
    float value = SmoothDamp(0.0f, 0.5f, velocity, 0.0f, 1 / 60.0f);
    EXPECT_FALSE(std::isnan(value));
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Vector3 v3;
    Vector3 at = SmoothDamp(Vector3(), Vector3(1, -2, 3), v3, 0.0f, 0.02f);
    EXPECT_NEAR(at.y, -2.0f, 1e-3f);
}

TEST(SmoothDamp, MatchesTheFormulaForOneStep) {
    // omega = 8, x = 2, e = 1 / (1 + 2 + 1.92 + 1.88), c = -1, t = (0 - 8) * 0.25 = -2.
    float velocity = 0;
    float value = SmoothDamp(0.0f, 1.0f, velocity, 0.25f, 0.25f);
    const float e = 1.0f / 6.8f;
    // This is 1 - 3 / 6.8, about 0.559, and the velocity is 16 / 6.8, about 2.353. The vector
    // overload, moving along x alone, must agree with the scalar one.
    EXPECT_FLOAT_EQ(value, 1.0f + (-1.0f - 2.0f) * e);
    EXPECT_FLOAT_EQ(velocity, (0.0f + 8.0f * 2.0f) * e);
    Vector2 v2;
    EXPECT_FLOAT_EQ(SmoothDamp(Vector2(0, 0), Vector2(1, 0), v2, 0.25f, 0.25f).x, value);
}

}  // namespace
}  // namespace Vesk::Tests
