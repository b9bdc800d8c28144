/*
 * Checks circle casts, line casts and point queries against box, circle and polygon colliders.
 * Each test builds nodes at known places, casts, and compares the hits with distances worked out
 * by hand. A hit's distance is how far the circle's centre travels until its edge touches, so in a
 * head-on cast it is the gap to the surface less the radius. Casts look through the colliders of
 * the whole world, so leftovers from an earlier test would change the counts.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

using Engine::BoxCollider2D;
using Engine::CastHit2D;
using Engine::CircleCollider2D;
using Engine::Node;
using Engine::PolygonCollider2D;
using Engine::Vector2;
namespace Physics2D = Engine::Physics2D;

constexpr int kHatLayer = 10;
// A layer mask has one bit per layer, so layer 10 is 1024.
constexpr uint32_t kHatMask = 1u << kHatLayer;

// The position is the box's centre and the size its full width and height: {10, 0} with {2, 2}
// spans x from 9 to 11.
Node* BoxAt(const char* _name, Vector2 _position, Vector2 _size, int _layer = 0) {
    Node* n = Node::Create(_name);
    n->SetLayer(_layer);
    n->SetLocalPosition({_position.x, _position.y, 0});
    n->AddComponent<BoxCollider2D>()->SetSize(_size);
    return n;
}

Node* CircleAt(const char* _name, Vector2 _position, float _radius, int _layer = 0) {
    Node* n = Node::Create(_name);
    n->SetLayer(_layer);
    n->SetLocalPosition({_position.x, _position.y, 0});
    n->AddComponent<CircleCollider2D>()->SetRadius(_radius);
    return n;
}

TEST(CircleCast, DistanceAndContactAgainstEachShape) {
    BoxAt("box", {10, 0}, {2, 2});
    CircleAt("circle", {0, 10}, 1.0f);
    Node* tri = Node::Create("triangle");
    tri->SetLocalPosition({-10, 0, 0});
    // These are local points; with the node at x = -10 the upright side lies at x = -9, facing the
    // cast.
    tri->AddComponent<PolygonCollider2D>()->SetPath(0, {{1, -1}, {1, 1}, {-1, 0}});
    // A box turned 45° about its centre: its corner points at the cast.
    Node* diamond = BoxAt("diamond", {0, -10}, {2, 2});
    diamond->SetLocalRotation(45.0f);

    struct Case {
        Vector2 direction;
        const char* node;
        float distance;
        Vector2 point;
        Vector2 normal;
    };
    // Half the diagonal of a 2 by 2 box is the square root of 2, so the turned corner is about
    // 8.586 from the origin and a circle of radius 1 stops at about 7.586.
    const float corner = 10.0f - std::sqrt(2.0f);
    const Case cases[] = {
        {{1, 0}, "box", 8.0f, {9, 0}, {-1, 0}},
        {{0, 1}, "circle", 8.0f, {0, 9}, {0, -1}},
        {{-1, 0}, "triangle", 8.0f, {-9, 0}, {1, 0}},
        {{0, -1}, "diamond", corner - 1.0f, {0, -corner}, {0, 1}},
    };
    std::vector<CastHit2D> hits;
    for (const Case& c : cases) {
        // The direction is three units long, yet distances are expected in world units, so the
        // cast has to normalise it.
        ASSERT_EQ(Physics2D::CircleCast({0, 0}, 1.0f, c.direction * 3.0f, 20.0f, Engine::kAllLayers,
                                        hits),
                  1)
            << c.node;
        const CastHit2D& h = hits[0];
        ASSERT_TRUE(h.node) << c.node;
        EXPECT_EQ(h.node->Name(), c.node);
        EXPECT_NEAR(h.distance, c.distance, 1e-4f) << c.node;
        EXPECT_NEAR(h.fraction, c.distance / 20.0f, 1e-5f) << c.node;
        EXPECT_NEAR(h.point.x, c.point.x, 1e-4f) << c.node;
        EXPECT_NEAR(h.point.y, c.point.y, 1e-4f) << c.node;
        EXPECT_NEAR(h.normal.x, c.normal.x, 1e-4f) << c.node;
        EXPECT_NEAR(h.normal.y, c.normal.y, 1e-4f) << c.node;
        // The circle's centre at the moment of contact; the cast starts at the origin, so this is
        // direction times distance.
        EXPECT_NEAR(h.centroid.x, (c.direction * c.distance).x, 1e-4f) << c.node;
        EXPECT_NEAR(h.centroid.y, (c.direction * c.distance).y, 1e-4f) << c.node;
    }
}

TEST(CircleCast, HitsMissesAndCastsThatDoNotMove) {
    BoxAt("box", {5, 0}, {2, 2});
    struct Case {
        Vector2 origin;
        float radius;
        Vector2 direction;
        float distance;
        int hits;
        float hitDistance;
        const char* what;
    };
    // The box spans x 4 to 6 and y -1 to 1, so radius 0.5 stops at 3.5. In the corner case the
    // centre passes 0.4 above (4, 1), and 0.5² - 0.4² = 0.3² puts contact at 4 - 0.3 = 3.7. The
    // slanted cast touches the left side with its centre at (3.5, -0.5). A cast that begins in
    // contact is a hit at distance 0, even with no length or direction.
    const Case cases[] = {
        {{0, 0}, 0.5f, {1, 0}, 10.0f, 1, 3.5f, "straight on"},
        {{0, 0}, 0.5f, {1, 0}, 3.4f, 0, 0, "stops short"},
        {{0, 0}, 0.5f, {1, 0}, 3.5f, 1, 3.5f, "just reaches"},
        {{0, 0}, 0.5f, {-1, 0}, 10.0f, 0, 0, "going away"},
        {{0, 1.6f}, 0.5f, {1, 0}, 10.0f, 0, 0, "passes above"},
        {{0, 1.4f}, 0.5f, {1, 0}, 10.0f, 1, 3.7f, "grazes the top corner"},
        {{0, 3}, 0.5f, {1, -1}, 10.0f, 1, std::sqrt(2.0f) * 3.5f, "comes down on a slant"},
        {{5, 3}, 0.0f, {0, -1}, 10.0f, 1, 2.0f, "radius zero is a line"},
        {{5, 0}, 0.5f, {1, 0}, 0.0f, 1, 0, "zero length, inside"},
        {{3.7f, 0}, 0.5f, {0, 0}, 10.0f, 1, 0, "zero direction, touching"},
        {{3.4f, 0}, 0.5f, {1, 0}, 0.0f, 0, 0, "zero length, clear of it"},
        {{4, 0}, 0.5f, {1, 0}, 10.0f, 1, 0, "starts inside"},
    };
    std::vector<CastHit2D> hits;
    for (const Case& c : cases) {
        int n = Physics2D::CircleCast(c.origin, c.radius, c.direction, c.distance,
                                      Engine::kAllLayers, hits);
        ASSERT_EQ(n, c.hits) << c.what;
        ASSERT_EQ(hits.size(), static_cast<size_t>(n)) << c.what;
        if (n == 1) {
            EXPECT_NEAR(hits[0].distance, c.hitDistance, 1e-4f) << c.what;
        }
    }
}

TEST(CircleCast, ReportsEveryHitNearestFirstWithItsNode) {
    // Created out of distance order, so the expected result cannot simply be the order of
    // creation.
    BoxAt("far", {9, 0}, {1, 1});
    CircleAt("near", {3, 0.5f}, 0.5f);
    BoxAt("middle", {6, -0.4f}, {1, 1});
    BoxAt("aside", {6, 5}, {1, 1});
    std::vector<CastHit2D> hits;
    ASSERT_EQ(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 20.0f, Engine::kAllLayers, hits), 3);
    EXPECT_EQ(hits[0].node->Name(), "near");
    EXPECT_EQ(hits[1].node->Name(), "middle");
    EXPECT_EQ(hits[2].node->Name(), "far");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_LT(hits[1].distance, hits[2].distance);
}

TEST(CircleCast, OnlyEnabledCollidersOnTheAskedLayers) {
    BoxAt("plain", {3, 0}, {1, 1});
    BoxAt("hat", {6, 0}, {1, 1}, kHatLayer);
    Node* off = BoxAt("disabled", {4, 0}, {1, 1}, kHatLayer);
    off->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Node* hidden = BoxAt("inactive", {5, 0}, {1, 1}, kHatLayer);
    hidden->SetActive(false);
    Node* trigger = BoxAt("trigger", {7, 0}, {1, 1}, kHatLayer);
    trigger->GetComponent<BoxCollider2D>()->SetTrigger(true);

    std::vector<CastHit2D> hits;
    ASSERT_EQ(Physics2D::CircleCast({0, 0}, 0.2f, {1, 0}, 20.0f, kHatMask, hits), 2);
    EXPECT_EQ(hits[0].node->Name(), "hat");
    EXPECT_EQ(hits[1].node->Name(), "trigger");
    ASSERT_EQ(Physics2D::CircleCast({0, 0}, 0.2f, {1, 0}, 20.0f, kHatMask, hits,
                                    Engine::TriggerQuery::Ignore),
              1);
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.2f, {1, 0}, 20.0f, 0u, hits), 0);
    // Mask 1 is bit 0, the layer BoxAt uses by default.
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.2f, {1, 0}, 20.0f, 1u, hits), 1) << "Default only";

    // Both come back, and with the hat and the trigger they make four; the plain box is still on
    // another layer.
    off->GetComponent<BoxCollider2D>()->SetEnabled(true);
    hidden->SetActive(true);
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.2f, {1, 0}, 20.0f, kHatMask, hits), 4);
}

TEST(CircleCast, FollowsTheNodeTransformAndForgetsDestroyedColliders) {
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2});
    Node* child = Node::Create("child", parent);
    child->SetLocalPosition({0, 2, 0});  // world (10, 4)
    auto* poly = child->AddComponent<PolygonCollider2D>();
    // The parent's scale of 2 turns this unit square into one spanning x 9 to 11 and y 3 to 5.
    poly->SetPath(0, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});

    std::vector<CastHit2D> hits;
    ASSERT_EQ(Physics2D::CircleCast({0, 4}, 0.5f, {1, 0}, 20.0f, Engine::kAllLayers, hits), 1);
    EXPECT_NEAR(hits[0].distance, 8.5f, 1e-4f) << "scaled to 2 × 2, left side at x = 9";
    EXPECT_TRUE(poly->OverlapPoint({10.9f, 4.9f}));

    parent->SetLocalPosition({20, 0, 0});
    ASSERT_EQ(Physics2D::CircleCast({0, 4}, 0.5f, {1, 0}, 30.0f, Engine::kAllLayers, hits), 1);
    EXPECT_NEAR(hits[0].distance, 18.5f, 1e-4f) << "the cached outline moved with the node";

    parent->Destroy();
    // Destroying the parent must take the child's collider along; the count is read once the frame
    // has ended.
    Engine::World::Get().EndOfFrame();
    EXPECT_EQ(Physics2D::RegisteredCount(), 0);
    EXPECT_EQ(Physics2D::CircleCast({0, 4}, 0.5f, {1, 0}, 30.0f, Engine::kAllLayers, hits), 0);
}

TEST(CircleCast, InsideAHoleIsOutsideTheShape) {
    Node* ring = Node::Create("ring");
    ring->AddComponent<PolygonCollider2D>()->SetPaths(
        {{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}}});
    std::vector<CastHit2D> hits;
    ASSERT_EQ(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 10.0f, Engine::kAllLayers, hits), 1);
    // The hole's right edge is at x = 2, so the centre stops at 2 - 0.5 = 1.5, and the cast of
    // length 1 below falls short of it.
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f) << "stopped by the hole's edge";
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 1.0f, Engine::kAllLayers, hits), 0);
    EXPECT_EQ(Physics2D::CircleCast({3, 0}, 0.5f, {1, 0}, 1.0f, Engine::kAllLayers, hits), 1)
        << "in the solid part from the start";
}

TEST(Linecast, FirstHitAndOverlapPoint) {
    BoxAt("a", {3, 0}, {1, 1});
    BoxAt("b", {6, 0}, {1, 1});
    CastHit2D hit;
    // Cast from right to left, so b comes first: its right side is at 6.5, which is 3.5 from the
    // start.
    ASSERT_TRUE(Physics2D::Linecast({10, 0}, {0, 0}, Engine::kAllLayers, hit));
    EXPECT_EQ(hit.node->Name(), "b");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    // Reuses the filled hit, so a miss must clear it.
    EXPECT_FALSE(Physics2D::Linecast({0, 1}, {10, 1}, Engine::kAllLayers, hit));
    EXPECT_FALSE(hit.collider) << "cleared without a hit";
    // Exactly the corner of b: the border belongs to the shape.
    ASSERT_NE(Physics2D::OverlapPoint({6.5f, 0.5f}, Engine::kAllLayers), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 0}, Engine::kAllLayers), nullptr);
}

}  // namespace
