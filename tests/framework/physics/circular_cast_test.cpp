/*
 * Checks a cast that travels along an arc around a centre and reports the first collider it meets.
 * Small boxes are placed on a circle of radius 5, so the angle of each box tells when the arc
 * reaches it, and the expected hit follows from the start direction, the axis and the signed
 * angle. The rotation helper is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "framework/physics/physics_extensions.h"

namespace {

using Engine::CastHit2D;
using Engine::Node;
using Engine::Vector2;
using Engine::Vector3;
namespace PhysicsExtensions = Vesk::PhysicsExtensions;

// A small box centred on the circle of radius 5 about the origin, at _degrees from +x.
Node* BoxOnCircle(const char* _name, float _degrees, int _layer = 0) {
    Node* n = Node::Create(_name);
    float rad = _degrees * Engine::kDegToRad;
    n->SetLocalPosition({5 * std::cos(rad), 5 * std::sin(rad), 0});
    n->SetLayer(_layer);
    // The box stays aligned with the axes wherever it stands, so the arc enters it a few degrees
    // before its centre. At 60 degrees it spans x from about 2 to 3, and the circle crosses x 3 at
    // (3, 4), near 53 degrees.
    n->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
    return n;
}

TEST(CircularCast, FindsTheFirstHitAlongTheArc) {
    BoxOnCircle("at 60", 60.0f);
    BoxOnCircle("at 150", 150.0f);
    BoxOnCircle("at -90", -90.0f);
    struct Case {
        Vector3 axis;
        Vector3 start;
        float angle;
        const char* first;  // nullptr: no hit
    };
    // From (1, 0, 0) about +z the arc runs from 0 to 180 degrees and meets 60 before 150. From (0,
    // 1, 0) it runs from 90 to 270, so 150 comes first.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 180.0f, "at 60"},
        {{0, 0, 1}, {0, 1, 0}, 180.0f, "at 150"},   // starts past the first box
        {{0, 0, -1}, {1, 0, 0}, 180.0f, "at -90"},  // the other way round
        {{0, 0, 1}, {1, 0, 0}, -180.0f, "at -90"},  // a negative angle also turns back
        {{0, 0, 1}, {1, 0, 0}, 45.0f, nullptr},     // stops before the first box
        {{0, 0, 1}, {3, 0, 0}, 180.0f, "at 60"},    // the start direction is only a direction
    };
    for (const Case& c : cases) {
        CastHit2D hit;
        bool found =
            PhysicsExtensions::CircularCast({0, 0, 0}, c.axis, 5.0f, c.start, c.angle, 36, hit);
        ASSERT_EQ(found, c.first != nullptr) << (c.first ? c.first : "no hit");
        if (!c.first) {
            EXPECT_FALSE(hit.collider) << "cleared";
            continue;
        }
        ASSERT_TRUE(hit.node);
        EXPECT_EQ(hit.node->Name(), c.first);
        // The reported point has to belong to the reported collider, not merely lie somewhere on
        // the arc.
        EXPECT_TRUE(hit.collider->OverlapPoint(hit.point));
    }
}

TEST(CircularCast, KeepsToTheLayerMaskAndTheTriggerHandling) {
    BoxOnCircle("near", 30.0f, 3);
    Node* trigger = BoxOnCircle("trigger", 10.0f, 4);
    trigger->GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
    BoxOnCircle("far", 120.0f, 4);
    CastHit2D hit;
    // The trigger at 10 degrees comes first and counts by default.
    ASSERT_TRUE(PhysicsExtensions::CircularCast({0, 0, 0}, {0, 0, 1}, 5.0f, {1, 0, 0}, 180.0f, 36,
                                                hit, 1u << 4));
    EXPECT_EQ(hit.node->Name(), "trigger");
    // With triggers ignored the arc passes 10 degrees, then the box at 30, which only the mask
    // rules out because it is on layer 3, and ends at the box at 120.
    ASSERT_TRUE(PhysicsExtensions::CircularCast({0, 0, 0}, {0, 0, 1}, 5.0f, {1, 0, 0}, 180.0f, 36,
                                                hit, 1u << 4,
                                                Vesk::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.node->Name(), "far");
}

TEST(CircularCast, DepthIsIgnoredAndACentreOffTheOriginWorks) {
    Node* n = Node::Create("box");
    n->SetLocalPosition({20, 15, 0});
    n->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
    CastHit2D hit;
    // From (20, 10) + (0, 5) along a quarter turn about the depth axis, at depth 7.
    EXPECT_TRUE(
        PhysicsExtensions::CircularCast({20, 10, 7}, {0, 0, 1}, 5.0f, {-1, 0, 0}, -90.0f, 8, hit));
    // From the other side the same turn runs from (25, 10) to (20, 5), away from the box at (20,
    // 15).
    EXPECT_FALSE(
        PhysicsExtensions::CircularCast({20, 10, 7}, {0, 0, 1}, 5.0f, {1, 0, 0}, -90.0f, 8, hit));
}

TEST(RotateAbout, TurnsRightHandedAboutAnyAxis) {
    struct Case {
        Vector3 v, axis;
        float degrees;
        Vector3 expected;
    };
    // The axis of length 2 shows that it need not be normalised, and the zero axis, which gives no
    // direction to turn about, must return the vector unchanged.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 90.0f, {0, 1, 0}},
        {{0, 0, 1}, {0, 1, 0}, 90.0f, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 2}, -90.0f, {0, -1, 0}},
        {{1, 2, 3}, {0, 0, 0}, 90.0f, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Vector3 r = PhysicsExtensions::RotateAbout(c.v, c.axis, c.degrees);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(r.z, c.expected.z, 1e-5f);
    }
}

}  // namespace
