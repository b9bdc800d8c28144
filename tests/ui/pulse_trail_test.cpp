/*
 * Steps the engine by hand in fixed frames and checks what two components write. The Pulse test
 * rebuilds its scene for each mix of targets and samples alpha, scale and rotation near the turns
 * of a one-second cycle. The trail test uses a fixture that ties a UI target to a trail in the
 * world, and moves the target with Fly before reading the results.
 */
#include <gtest/gtest.h>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/render/trail.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "ui/pulse.h"
#include "ui/ui_trail.h"

namespace {

// The 1e-4 margin absorbs the rounding that builds up in t, so 0.5 runs ten frames and not an
// eleventh when the sum lands just below 0.5.
void Seconds(float _s) {
    constexpr float kStep = 0.05f;
    for (float t = 0.0f; t < _s - 1e-4f; t += kStep)
        Engine::Host::RunFrame(kStep);
}

TEST(Pulse, AnimatesOnlyTheAspectsWhoseTargetExists) {
    struct Case {
        const char* what;
        bool withGroup;
        bool withNode;
    };
    const Case cases[] = {
        {"group and node", true, true},
        {"no opacity group", false, true},
        {"no node", true, false},
        {"nothing to animate", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps sequences of an earlier case out of the engine-wide count read at the end.
        Engine::ResetAll();
        Engine::Node* node = Engine::UI::CreateUiNode("icon", nullptr);
        // Group and node exist in all four cases; what varies is whether the pulse is told of
        // them. An aspect left out must keep its resting value.
        auto* group = node->AddComponent<Engine::UI::CanvasGroup>();
        auto* pulse = node->AddComponent<Vesk::Pulse>();
        if (c.withGroup)
            pulse->canvasGroup = group;
        if (c.withNode)
            pulse->transform = node;

        Seconds(0.05f);  // one frame in: within a step of the start values
        EXPECT_NEAR(group->Alpha(), c.withGroup ? 0.95f : 1.0f, 2e-3f);
        EXPECT_NEAR(node->LocalScale().x, c.withNode ? 0.95f : 1.0f, 2e-3f);
        EXPECT_NEAR(node->LocalRotation(), c.withNode ? -5.0f : 0.0f, 0.3f);

        Seconds(0.5f);  // half a cycle: at the max
        // This sample and the next lie one frame past the turn, so the tolerances leave room: 0.3
        // of a 10 degree swing, 0.002 of a 0.05 swing.
        EXPECT_NEAR(group->Alpha(), 1.0f, 2e-3f);
        EXPECT_NEAR(node->LocalScale().x, 1.0f, 2e-3f);
        EXPECT_NEAR(node->LocalRotation(), c.withNode ? 5.0f : 0.0f, 0.3f);

        Seconds(0.5f);  // and back
        EXPECT_NEAR(group->Alpha(), c.withGroup ? 0.95f : 1.0f, 2e-3f);
        EXPECT_NEAR(node->LocalRotation(), c.withNode ? -5.0f : 0.0f, 0.3f);
        EXPECT_EQ(pulse->sequence.IsActive(), c.withGroup || c.withNode);

        node->Destroy();
        Seconds(0.05f);
        EXPECT_EQ(Engine::Tweens::ActiveSequenceCount(), 0) << "stopped with its node";
    }
}

class UiTrailTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::Platform::SetScreenSize(1080, 1920);
        Engine::Node* cameraNode = Engine::Node::Create("Camera");
        cameraNode->AddComponent<Engine::Render::Camera>();
        target = Box("coin", {500, 900}, {80, 80});
        targetGroup = target->AddComponent<Engine::UI::CanvasGroup>();
        Engine::Node* trailNode = Engine::Node::Create("Trail");
        trail = trailNode->AddComponent<Engine::Render::Trail>();
        trail->time = 1.0f;
        trail->minVertexDistance = 0.01f;
        follower = trailNode->AddComponent<Vesk::UiTrail>();
        follower->targetTransform = &Engine::UI::RectOf(*target);
        follower->targetCanvasGroup = targetGroup;
    }
    // Moves the target 20 px a frame for _frames frames.
    void Fly(int _frames) {
        for (int i = 0; i < _frames; ++i) {
            auto& rect = Engine::UI::RectOf(*target);
            rect.SetAnchoredPosition(rect.AnchoredPosition() + Engine::Vector2{20, 0});
            // Layout runs before the frame so that the follower finds the target at its new place.
            Engine::UI::Canvas::LayoutAll();
            Engine::Host::RunFrame(0.05f);
        }
    }
    Engine::Node* target = nullptr;
    Engine::UI::CanvasGroup* targetGroup = nullptr;
    Engine::Render::Trail* trail = nullptr;
    Vesk::UiTrail* follower = nullptr;
};

TEST_F(UiTrailTest, FollowsItsTargetAndFadesWithIt) {
    Fly(6);
    EXPECT_FLOAT_EQ(follower->trailTimeDefault, 1.0f);
    EXPECT_GT(trail->PointCount(), 3);
    Engine::Vector3 screen = target->Position();
    // Projecting the follower back through the camera lets both positions be compared in pixels.
    Engine::Vector2 back =
        Engine::Render::Camera::Main()->WorldToScreen(follower->GetNode().Position());
    EXPECT_NEAR(back.x, screen.x, 0.5f);
    EXPECT_NEAR(back.y, screen.y, 0.5f);
    EXPECT_FLOAT_EQ(follower->GetNode().Position().z, 0.0f);

    targetGroup->SetAlpha(0.5f);
    Fly(1);
    // The default time scaled by the alpha: 1.0 * 0.5.
    EXPECT_FLOAT_EQ(trail->time, 0.5f);

    targetGroup->SetAlpha(0.0f);  // fully transparent: nothing lingers behind
    Fly(4);
    EXPECT_LE(trail->PointCount(), 1);

    targetGroup->SetAlpha(1.0f);
    // Grows the trail again first; otherwise the short trail left by the transparent step could
    // pass for a cleared one.
    Fly(4);
    follower->ClearTrail();
    Fly(1);
    EXPECT_LE(trail->PointCount(), 1) << "cleared, then one fresh point";
    EXPECT_FALSE(follower->clearTrail);
}

}  // namespace
