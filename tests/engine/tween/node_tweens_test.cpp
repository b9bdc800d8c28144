/*
 * Drives tweens on a node's transform through whole host frames and reads the node back. The
 * tweens get no explicit owner here, yet destroying the node ends them.
 */
#include <gtest/gtest.h>

#include "engine/app/host.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace {

using Engine::Ease;
using Engine::Node;
using Engine::Vector2;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

void Frame(float _delta = 0.25f) {
    Engine::Host::RunFrame(_delta);
}

TEST(NodeTweens, ReadTheirStartWhenTheyStartAndEndOnTheTarget) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({1.0f, 2.0f, 3.0f});
    n->SetLocalRotation(350.0f);
    Tweens::LocalMoveTo(n, {0.3f, -0.7f, 3.0f}, 1.0f).SetEase(Ease::Linear);
    // The delay puts its start at 0.5 s, so after the second frame it is half way: 2 + (0.5 - 2) *
    // 1.0877 is about 0.37, below the target of 0.5.
    Tweens::ScaleTo(n, 0.5f, 1.0f).SetEase(Ease::OutBack).SetDelay(0.5f);
    Tweens::RotateTo(n, 10.0f, 1.0f).SetEase(Ease::Linear);
    n->SetLocalScale({2.0f, 2.0f});  // before the scale starts: that is its start
    Frame(0.5f);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, 0.65f);
    // Half way from 350 to 10 may be stored as 360 or as 0; the remainder accepts both.
    EXPECT_FLOAT_EQ(std::remainder(n->LocalRotation(), 360.0f), 0.0f);  // the short way, through 0
    EXPECT_EQ(n->LocalScale(), Vector2(2.0f, 2.0f));
    Frame(0.5f);
    EXPECT_LT(n->LocalScale().x, 0.45f);  // OutBack overshoots the target on the way
    Frame(1.0f);
    EXPECT_EQ(n->LocalPosition(), Vector3(0.3f, -0.7f, 3.0f));
    EXPECT_EQ(n->LocalRotation(), 10.0f);
    EXPECT_EQ(n->LocalScale(), Vector2(0.5f, 0.5f));
}

TEST(NodeTweens, PunchScaleReturnsAndOwnerEndsThem) {
    Node* n = Node::Create("n");
    n->SetLocalScale({0.9f, 1.2f});
    Tweens::PunchScale(n, 0.5f, 0.5f, 10, 1.0f);
    Frame(0.125f);
    EXPECT_NE(n->LocalScale(), Vector2(0.9f, 1.2f));
    // Runs past the 0.5 s length; the scale must then equal its start exactly, with no rest of the
    // swing left.
    Frame(0.5f);
    EXPECT_EQ(n->LocalScale(), Vector2(0.9f, 1.2f));

    Engine::Tween move = Tweens::MoveTo(n, {5.0f, 5.0f, 0.0f}, 1.0f);
    Frame();
    n->Destroy();
    Frame();
    Frame();
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
