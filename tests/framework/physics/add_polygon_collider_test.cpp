/*
 * Checks that colliders built from art follow the outline of that art, moved inwards by an offset.
 * One form of the call is given an image and its frame, the other takes the sprite and its flips
 * from the node's renderer. The results are compared with a separate trace of the same image or
 * probed with points inside and outside. Where no outline can be made, a collider without paths
 * and a logged warning are expected.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/physics/outline_tracer.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_images.h"
#include "engine/render/sprite_renderer.h"
#include "framework/physics/node_extensions_physics.h"

namespace {

using Engine::OutlinePaths;
using Engine::Vector2;
namespace Polygon = Engine::Polygon;

// The pivot is in the middle and 10 pixels make a unit, so a disc of 40 pixels has a radius of 4
// units about its node.
const Engine::SpriteFrame kFrame{{0.5f, 0.5f}, 10.0f};

TEST(AddPolygonCollider2D, SpriteOutlineShrunkByTheOffset) {
    struct Case {
        const char* what;
        Engine::Image image;
        float offset;
    };
    const Case cases[] = {
        {"disc", PhysicsTest::Disc(100, 40.0f), 0.5f},
        {"concave C", PhysicsTest::LetterC(), 0.5f},
    };
    for (const Case& c : cases) {
        Engine::Node* node = Engine::Node::Create(c.what);
        auto* collider =
            Vesk::NodeExtensions::AddPolygonCollider2D(*node, c.image, kFrame, c.offset, 0.05f);
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(node->GetComponent<Engine::PolygonCollider2D>(), collider);
        ASSERT_EQ(collider->PathCount(), 1) << c.what;
        const OutlinePaths traced = Engine::Outline::Trace(c.image, kFrame, 0.0f);
        // Both checks are needed: being inside says nothing about how deep a point lies, and a
        // distance alone need not tell inside from outside. The 0.08 leaves room for the 0.05 of
        // simplification.
        for (Vector2 p : collider->GetPath(0)) {
            EXPECT_TRUE(Polygon::Contains(traced, p)) << c.what;
            EXPECT_NEAR(Polygon::DistanceToBoundary(traced, p), c.offset, 0.08f) << c.what;
        }
        EXPECT_TRUE(Polygon::IsSimple(collider->GetPath(0))) << c.what;
        EXPECT_LT(collider->GetPath(0).size(), 40u) << c.what << ": simplified";
        node->Destroy();
    }
}

TEST(AddPolygonCollider2D, OutlineFollowsTheNodeInQueries) {
    Engine::Node* node = Engine::Node::Create("face");
    node->SetLocalPosition({10, 0, 0});
    // The disc of 4 units shrunk by 0.5 reaches 3.5 from the node at x 10, so its edge is at 13.5,
    // between the two probes below.
    Vesk::NodeExtensions::AddPolygonCollider2D(*node, PhysicsTest::Disc(100, 40.0f), kFrame, 0.5f,
                                               0.05f);
    // Inside the art but within the offset of its edge, the outline does not reach.
    EXPECT_NE(Engine::Physics2D::OverlapPoint({13.3f, 0}, Engine::kAllLayers), nullptr);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({13.7f, 0}, Engine::kAllLayers), nullptr);
}

// A node drawing the "C" (opening to the right) through a sprite renderer.
Engine::Node* NodeDrawingC(const char* _name, bool _readable, bool _flipX, bool _flipY) {
    Engine::Render::TextureOptions options;
    options.readable = _readable;
    auto texture = Engine::Render::Texture::FromImage(PhysicsTest::LetterC(), options);
    Engine::Node* node = Engine::Node::Create(_name);
    auto* renderer = node->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->sprite = Engine::Render::Sprite::Create(texture, kFrame.pixelsPerUnit, kFrame.pivot);
    renderer->flipX = _flipX;
    renderer->flipY = _flipY;
    return node;
}

TEST(AddPolygonCollider2D, TakesTheSpriteTheNodeDrawsWithItsFlips) {
    // The C spans -3..3 with its notch on the right between y -1 and 1; a point of the back
    // and a point of the notch, both deep enough to be clear of the offset.
    struct Case {
        bool flipX, flipY;
        Vector2 back, notch;
    };
    // Flipping x swaps the sides of back and notch; flipping y changes neither point, because both
    // lie on y 0.
    const Case cases[] = {
        {false, false, {-2, 0}, {2.5f, 0}},
        {true, false, {2, 0}, {-2.5f, 0}},
        {false, true, {-2, 0}, {2.5f, 0}},
        {true, true, {2, 0}, {-2.5f, 0}},
    };
    for (const Case& c : cases) {
        Engine::Node* node = NodeDrawingC("c", true, c.flipX, c.flipY);
        auto* collider = Vesk::NodeExtensions::AddPolygonCollider2D(*node, 0.25f, 0.05f);
        ASSERT_EQ(collider->PathCount(), 1);
        EXPECT_TRUE(collider->OverlapPoint(c.back)) << c.flipX << c.flipY;
        EXPECT_FALSE(collider->OverlapPoint(c.notch)) << c.flipX << c.flipY;
        // A single flip mirrors the points and so reverses the direction they run in; unless their
        // order is turned round as well, the area becomes negative. Both flips together are a half
        // turn, which keeps it.
        EXPECT_GT(Polygon::SignedArea(collider->GetPath(0)), 0.0f) << "winding kept";
        node->Destroy();
    }
}

TEST(AddPolygonCollider2D, NoReadableSpriteGivesAnEmptyOutlineAndAWarning) {
    Engine::LogCapture log;
    Engine::Node* bare = Engine::Node::Create("bare");
    Engine::Node* locked = NodeDrawingC("locked", false, false, false);
    // The first node has no renderer at all, the second draws a sprite whose texture is not
    // readable. They share one log capture, so each warning is told apart by the node's name.
    for (Engine::Node* node : {bare, locked}) {
        auto* collider = Vesk::NodeExtensions::AddPolygonCollider2D(*node, 0.25f, 0.05f);
        EXPECT_EQ(collider->PathCount(), 0);
        EXPECT_TRUE(log.Contains(node->Name(), Engine::LogLevel::Warning));
    }
}

TEST(AddPolygonCollider2D, NothingLeftGivesAnEmptyOutlineAndAWarning) {
    Engine::LogCapture log;
    Engine::Node* node = Engine::Node::Create("tiny");
    // 3 pixels at 10 per unit are a radius of 0.3, less than the offset of 0.5, so shrinking uses
    // up the whole disc.
    auto* collider = Vesk::NodeExtensions::AddPolygonCollider2D(*node, PhysicsTest::Disc(20, 3.0f),
                                                                kFrame, 0.5f, 0.05f);
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->PathCount(), 0);
    EXPECT_FALSE(collider->OverlapPoint({0, 0}));
    EXPECT_TRUE(log.Contains("tiny", Engine::LogLevel::Warning));
}

}  // namespace
