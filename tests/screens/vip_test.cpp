/*
 * Tests the VIP screen in three settings. The real screen is loaded to check its two wiping bands,
 * that touches pass through, and what happens when it closes early. A hand-built screen without
 * bands replaces the flashes with animators that record their triggers, so order, placement and
 * timing can be checked exactly. The last test covers the small component that keeps one node on
 * another's position. The flash queue runs on its own once started, so several tests let time pass
 * after the screen is gone.
 */
#include "screens/vip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "framework/time/vesk_time.h"
#include "screens/screens.h"
#include "screens/screens_fixture.h"

namespace {

using Menus::Vip;

void Frames(int _count, float _delta = 1.0f / 60.0f) {
    for (int i = 0; i < _count; ++i)
        Engine::Host::RunFrame(_delta);
}

// OffsetMax.x is negative when the right edge is pulled inwards, so the sign is flipped to make
// both insets positive towards the middle.
float RightInset(const Engine::UI::RectTransform* _band) {
    return -_band->OffsetMax().x;
}
float LeftInset(const Engine::UI::RectTransform* _band) {
    return _band->OffsetMin().x;
}

class VipScreen : public ScreenTests::OnScreens<> {
  protected:
    // The screen of the game, with _atInit run before it opens.
    static void Open(std::function<void()> _atInit = {}) {
        // The callback runs before the load starts playing, which lets a test change the screen's
        // fields, such as emptying its flashes, in time to have an effect.
        Vip::Loader().AtInit(std::move(_atInit)).Start();
        for (int i = 0; i < 5 && !Vip::IsLoaded(); ++i)
            Frames(1);
        ASSERT_TRUE(Vip::IsLoaded());
    }
};

TEST_F(VipScreen, TheBandsWipeInStayAndWipeOutBandBATenthLater) {
    Open();
    Vip* vip = Vip::instanceTyped();
    Engine::UI::RectTransform* a = vip->vipRectTransformA.Get();
    Engine::UI::RectTransform* b = vip->vipRectTransformB.Get();
    ASSERT_TRUE(a && b);
    // Steps of 0.05 s from the load: band B has not moved at 0.1 s and has at 0.15 s.
    const float start = RightInset(a);
    // Band A has already moved in the frame that loaded the screen, so its inset is below the full
    // size before the first step.
    EXPECT_LT(start, vip->vipRectSize);
    Frames(1, 0.05f);
    EXPECT_LT(RightInset(a), start);
    EXPECT_FLOAT_EQ(RightInset(b), vip->vipRectSize);
    Frames(1, 0.05f);
    Frames(1, 0.05f);
    EXPECT_LT(RightInset(b), vip->vipRectSize);
    // Both whole after their wipe, then out through the left inset.
    Frames(10, 0.05f);
    // 13 steps make 0.65 s, past A's wipe at 0.5 s and B's at 0.6 s.
    EXPECT_NEAR(RightInset(a), 0.0f, 1e-3f);
    EXPECT_NEAR(RightInset(b), 0.0f, 1e-3f);
    EXPECT_NEAR(LeftInset(a), 0.0f, 1e-3f);
    // 45 steps in all, or 2.25 s: A is out at 2 s and B at 2.1 s.
    Frames(32, 0.05f);  // 0.5 s in, 1 s shown, 0.5 s out, and B's tenth
    EXPECT_NEAR(LeftInset(a), vip->vipRectSize, 1e-3f);
    EXPECT_NEAR(LeftInset(b), vip->vipRectSize, 1e-3f);
}

TEST_F(VipScreen, TouchesGoThroughToTheHaircut) {
    Open();
    // About 0.67 s in, both bands are whole and not yet leaving, so they cover the most they ever
    // will.
    Frames(40);  // bands in, flashes going off
    for (Engine::Vector2 at :
         {Engine::Vector2{540, 960}, Engine::Vector2{540, 1920 * 0.31f}, Engine::Vector2{100, 600}})
        EXPECT_FALSE(Engine::UI::PointerRouter::IsOverInterface(at)) << at.x << ", " << at.y;
}

TEST_F(VipScreen, WithoutFlashesOnlyTheBandsPlay) {
    Engine::LogCapture log;
    Open([] { Vip::instanceTyped()->flashes.clear(); });
    Frames(60 * 3);
    EXPECT_NEAR(LeftInset(Vip::instanceTyped()->vipRectTransformA.Get()), 1500.0f, 1e-3f);
    // Warnings fail this as well as errors, because only the Info level is accepted.
    for (const Engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.level, Engine::LogLevel::Info) << entry.message;
}

// A screen built here: no bands, and flashes that count their triggers.
class VipFlashes : public ::testing::Test {
  protected:
    void SetUp() override {
        Vesk::VeskTime::Create();
        root = Engine::Node::Create("Vip");
        for (int i = 0; i < 6; ++i) {
            Engine::Node* node = Engine::Node::Create("Flash" + std::to_string(i), root);
            auto* animator = node->AddComponent<Engine::Animator>();
            // The trigger notes its node and returns an empty tween, so fired holds the order in
            // which the flashes went off.
            animator->AddTrigger("Flash", [this, node] {
                fired.push_back(node);
                return Engine::Tween{};
            });
            nodes.push_back(node);
        }
    }
    Vip* MakeScreen() {
        Vip* vip = root->AddComponent<Vip>();  // its load starts here: no band to wipe
        for (Engine::Node* node : nodes)
            vip->flashes.emplace_back(node->GetComponent<Engine::Animator>());
        return vip;
    }
    // Zero is straight up and angles grow anticlockwise: (0, 1) gives 0 and (-1, 0) gives 90.
    static float AngleOf(const Engine::Node* _node) {
        Engine::Vector3 p = _node->LocalPosition();
        return std::atan2(-p.x, p.y) * Engine::kRadToDeg;
    }
    // The step from _a to _b, in (-180, 180].
    static float Step(float _a, float _b) {
        // Adding 540 keeps the value given to fmod positive, since two angles differ by less than
        // 360. From 170 to -170 it is -340 + 540 = 200, less 180, so a step of 20 across the seam.
        // An exact half turn comes out as -180 and is turned into 180.
        float d = std::fmod(_b - _a + 540.0f, 360.0f) - 180.0f;
        return d <= -180.0f ? d + 360.0f : d;
    }
    Engine::Node* root = nullptr;
    std::vector<Engine::Node*> nodes;
    std::vector<Engine::Node*> fired;
};

TEST_F(VipFlashes, WithoutBandsTheFlashesWalkRoundTheCentreInListOrder) {
    Engine::LogCapture log;
    for (int run = 0; run < 40; ++run) {
        // A fixed seed for each run makes a failure repeatable, and the run number in the message
        // names it.
        Engine::Random::SetSeed(static_cast<uint32_t>(run + 1));
        fired.clear();
        Vip* vip = MakeScreen();
        vip->Load({});
        Frames(60 * 4);  // six flashes, at most half a second apart
        // Comparing whole lists checks that each flash fires once, none is missing and the order
        // is the list's.
        ASSERT_EQ(fired, nodes) << run;
        const float first = AngleOf(nodes[0]);
        EXPECT_GE(first, -70.0f - 1e-3f) << run;
        EXPECT_LE(first, 70.0f + 1e-3f) << run;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Engine::Vector3 p = nodes[i]->LocalPosition();
            const float distance = std::hypot(p.x, p.y);
            EXPECT_GE(distance, 200.0f - 1e-2f);
            EXPECT_LE(distance, 400.0f + 1e-2f);
            const float scale = nodes[i]->LocalScale().x;
            EXPECT_GE(scale, 1.0f);
            EXPECT_LE(scale, 1.5f);
            EXPECT_FLOAT_EQ(nodes[i]->LocalScale().y, scale);
            if (i == 0)
                continue;
            // The step is signed and must be positive, so the flashes keep going round the same
            // way and two neighbours are never closer than 45 degrees.
            const float step = Step(AngleOf(nodes[i - 1]), AngleOf(nodes[i]));
            EXPECT_GE(step, 45.0f - 1e-2f) << run << " " << i;
            EXPECT_LE(step, 115.0f + 1e-2f) << run << " " << i;
        }
        // Removes only the component. The root and its flash nodes stay for the next run, which
        // adds a new screen to them.
        vip->Destroy();
        Frames(1);
    }
    for (const Engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.level, Engine::LogLevel::Info) << entry.message;
}

TEST_F(VipFlashes, AQueueStillRunningAfterTheScreenHasGoneTouchesNothing) {
    Vip* vip = MakeScreen();
    // Equal ends turn the random wait into a fixed 0.5 s, so the flashes can be counted by time.
    // The first fires within Load itself, the second by frame 31.
    vip->waitBetweenRange = {0.5f, 0.5f};
    vip->Load({});
    ASSERT_EQ(fired.size(), 1u);
    vip->Destroy();  // the screen goes; its flashes stay a while
    Frames(31);
    EXPECT_EQ(fired.size(), 2u) << "the queue goes on";
    nodes[2]->Destroy();  // a flash that is gone is skipped
    // The four remaining turns need 2 s, so 3 s are enough. The destroyed flash uses up its turn
    // without a trigger, which leaves five of six.
    Frames(60 * 3);
    EXPECT_EQ(fired.size(), nodes.size() - 1);
}

TEST_F(VipScreen, TheGamesQueueOutlivesTheScreen) {
    Engine::LogCapture log;
    Open();
    Vip::Unloader().NoAnimation().Start();
    Frames(2);
    ASSERT_FALSE(Vip::IsLoaded());
    Frames(60 * 3);  // the flashes it had queued find their screen gone
    for (const Engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.level, Engine::LogLevel::Info) << entry.message;
}

TEST(FollowPositionOf, KeepsItsNodeOnItsTargetAfterTheUpdates) {
    Engine::Node* target = Engine::Node::Create("Target");
    Engine::Node* parent = Engine::Node::Create("Parent");
    // The offset parent separates world from local position: to reach (1, 2) the follower needs
    // the local position (-4, -3), so copying the target's numbers into it would fail.
    parent->SetLocalPosition({5, 5, 0});
    Engine::Node* follower = Engine::Node::Create("Follower", parent);
    auto* follow = follower->AddComponent<Menus::FollowPositionOf>();
    Frames(1);
    EXPECT_EQ(follower->LocalPosition().x, 0.0f) << "no target: left alone";
    follow->target = target;
    for (Engine::Vector3 at : {Engine::Vector3{1, 2, 0}, Engine::Vector3{-3, 7, 0}}) {
        target->SetPosition(at);
        Frames(1);
        EXPECT_NEAR(follower->Position().x, at.x, 1e-4f);
        EXPECT_NEAR(follower->Position().y, at.y, 1e-4f);
    }
}

}  // namespace
