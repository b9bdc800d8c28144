#include <gtest/gtest.h>

#include <cmath>

#include "characters/hat.h"
#include "engine/app/host.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/trail.h"
#include "engine/scene/node.h"
#include "game/names/layers.h"

namespace {

using Engine::Vector2;
using Games::Hat;

Hat* MakeHat(Vector2 _defaultDirection = {0.0f, 1.0f}) {
    Games::HatData data;
    data.colliders = {{{0.0f, 1.0f}, 2.0f}, {{2.0f, 0.0f}, 0.5f}};
    data.defaultFlyDirection = _defaultDirection;
    data.flyDistance = 10.0f;
    data.flyDuration = 0.5f;
    data.flyRotation = 360.0f;
    Engine::Node* node = Hat::MakeTemplate("hat", data).Instantiate();
    node->SetPosition({0.0f, 5.0f, 0.0f});
    return node->GetComponent<Hat>();
}

void Frames(int _count) {
    for (int i = 0; i < _count; ++i)
        Engine::Host::RunFrame(0.05f);
}

TEST(Hat, SitsWithItsTrailOffAndItsCollidersOnTheHatLayer) {
    Games::Layers::DefineProjectLayers();
    Hat* hat = MakeHat();
    Frames(1);
    EXPECT_TRUE(hat->onTheHead);
    EXPECT_FALSE(hat->trailRenderer->Enabled());
    ASSERT_EQ(hat->colliders.size(), 2u);
    for (const auto& collider : hat->colliders) {
        EXPECT_TRUE(collider->Enabled());
        EXPECT_EQ(collider->Layer(), Games::Layers::Hat.Get());
    }
}

TEST(Hat, FliesToTheDefaultSideMirroredWhenHitAgainstIt) {
    struct Case {
        Vector2 movement;
        Vector2 direction;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 1.0f}},    // no movement: the default direction
        {{0.005f, 0.0f}, {0.0f, 1.0f}},  // too small to count
        {{1.0f, 1.0f}, {s, s}},          // with the default side: as it moved
        {{1.0f, -1.0f}, {s, s}},         // against it: mirrored
        {{-3.0f, -3.0f}, {-s, s}},       // against it: mirrored
        {{2.0f, 0.0f}, {1.0f, 0.0f}},    // across it (d · n = 0) mirrors onto itself
    };
    for (const Case& c : cases) {
        Hat* hat = MakeHat();
        Vector2 d = hat->FlyDirection(c.movement);
        EXPECT_NEAR(d.x, c.direction.x, 1e-5f) << c.movement.x << "," << c.movement.y;
        EXPECT_NEAR(d.y, c.direction.y, 1e-5f) << c.movement.x << "," << c.movement.y;
        hat->GetNode().Destroy();
    }
}

TEST(Hat, FlyMovesSpinsAndDestroysItOnceAndOnlyOnce) {
    Hat* hat = MakeHat();
    Frames(1);
    Engine::Ref<Engine::Node> node(&hat->GetNode());
    // Moving down against an upward default, from the left of the hat.
    hat->Fly({0.0f, -2.0f}, {-1.0f, 5.0f});
    EXPECT_FALSE(hat->onTheHead);
    EXPECT_TRUE(hat->trailRenderer->Enabled());
    for (const auto& collider : hat->colliders)
        EXPECT_FALSE(collider->Enabled());
    Frames(5);  // half way
    ASSERT_TRUE(node.Alive());
    Engine::Vector3 mid = node->Position();
    EXPECT_NEAR(mid.x, 0.0f, 1e-4f);
    EXPECT_GT(mid.y, 5.0f) << "mirrored upwards";
    EXPECT_LT(mid.y, 15.0f);
    // From the point to the left, (-1, 0), to (0, 1) is a turn to the right: negative.
    EXPECT_LT(node->LocalRotation(), 0.0f);

    hat->Fly({5.0f, 0.0f}, {0.0f, 0.0f});  // a second hit changes nothing
    Frames(4);
    ASSERT_TRUE(node.Alive());
    EXPECT_NEAR(node->Position().x, 0.0f, 1e-4f);
    Frames(3);
    EXPECT_FALSE(node.Alive()) << "destroyed when the move ends";
}

TEST(Hat, SpinsPositivelyWhenHitFromTheRight) {
    Hat* hat = MakeHat();
    Frames(1);
    Engine::Ref<Engine::Node> node(&hat->GetNode());
    hat->Fly({0.0f, 1.0f}, {1.0f, 5.0f});
    Frames(9);
    ASSERT_TRUE(node.Alive());
    // OutQuad: 99 % of the way after 90 % of the time.
    EXPECT_NEAR(node->LocalRotation(), 360.0f * 0.99f, 0.5f);
    EXPECT_NEAR(node->Position().y, 5.0f + 10.0f * 0.99f, 0.02f);
}

}  // namespace
