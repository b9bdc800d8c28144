/*
 * Plays simulated pointer input and fixed frame steps against animated buttons, then reads back
 * alpha, scale, rotation and click counts. A test builds its nodes under the fixture's canvas,
 * runs at least one frame, and then changes flags or moves the pointer. Time passes just through
 * Seconds, so the expected values depend on how many frames fit into a wait. The numbers in the
 * checks follow the lengths of the fade, hover, press and idle animations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_fixture.h"
#include "ui/button_animated.h"
#include "ui/do_button_animation.h"

namespace {

using Engine::Vector2;
namespace Router = Engine::UI::PointerRouter;

class AnimatedButtons : public UiFixture {
  protected:
    // Runs whole frames until _s is covered. The small slack absorbs rounding in the summed
    // floats: 0.25 s gives five frames of 0.05, not a sixth when the sum lands just under 0.25. A
    // part step rounds up, so 0.12 s would run three frames.
    void Seconds(float _s) {
        for (float t = 0.0f; t < _s - 1e-4f; t += kStep)
            Engine::Host::RunFrame(kStep);
    }
    static constexpr float kStep = 0.05f;
};

TEST_F(AnimatedButtons, ClicksOnPressAndADimmedButtonLetsTheTapThrough) {
    struct Case {
        const char* what;
        bool ownFlag;    // the button's own interactable flag
        bool groupFlag;  // an enclosing group's
        bool clicks;
    };
    const Case cases[] = {
        {"interactable", true, true, true},
        {"switched off", false, true, false},
        {"inside a locked group", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test runner sets the fixture up once per test, not once per case, so the loop resets
        // and sets up by hand. Events of the last case must go too, or an old "behind:click" would
        // be found again.
        Engine::ResetAll();
        events.clear();
        SetUp();
        // Has the same rectangle as the animated button, so a tap at 300,300 lies inside both and
        // shows which of them takes it.
        LoggingButton("behind", {100, 100}, {400, 400});
        Engine::Node* panel = Engine::UI::CreateUiNode("panel", canvasNode);
        Engine::UI::RectOf(*panel).Stretch();
        auto* group = panel->AddComponent<Engine::UI::CanvasGroup>();
        Engine::Node* node = Box("animated", {100, 100}, {400, 400}, panel);
        auto* button = node->AddComponent<Vesk::ButtonAnimated>();
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        // One frame passes with the default flags, so the change below reaches a button that is
        // already running.
        Seconds(kStep);

        button->SetInteractable(c.ownFlag);
        group->SetInteractable(c.groupFlag);
        Seconds(0.5f);  // past the 0.25 s fade
        const float alpha = button->canvasGroup->Alpha();
        EXPECT_FLOAT_EQ(alpha, c.clicks ? 1.0f : Vesk::ButtonAnimated::kDimAlpha);
        EXPECT_EQ(button->disabled, !c.clicks);

        // The count is read after the press and again after the release, which tells a click on
        // press from one on release.
        Router::Down(1, {300, 300});
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << "raised on the press";
        Router::Up(1, {300, 300});
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << "and not again on release";
        // A dimmed button stops catching taps: the one behind it gets them.
        const bool behindTapped =
            std::find(events.begin(), events.end(), "behind:click") != events.end();
        EXPECT_EQ(behindTapped, !c.clicks);
        // A press sent to it directly does nothing either.
        button->OnPointerDown({});
        // The direct call goes round the router, so the button itself has to refuse it. The
        // clickable case ends at 2: one click from the routed press and one from this call.
        EXPECT_EQ(clicks, c.clicks ? 2 : 0);
    }
}

TEST_F(AnimatedButtons, ComingBackFromDisabledUndimsOnce) {
    Engine::Node* node = Box("animated", {100, 100}, {400, 400});
    auto* button = node->AddComponent<Vesk::ButtonAnimated>();
    Seconds(kStep);
    button->SetInteractable(false);
    // Two frames of a 0.25 s fade, so the alpha is still on its way down when the flag flips back.
    Seconds(0.1f);
    const float midway = button->canvasGroup->Alpha();
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 1.0f);
    button->SetInteractable(true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(button->canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(button->canvasGroup->BlocksTaps());
    EXPECT_FALSE(button->disabled);
}

TEST_F(AnimatedButtons, HoverAndPressChangesAddUp) {
    Engine::Node* node = Box("plain", {100, 100}, {400, 400});
    node->AddComponent<Engine::UI::Button>();
    Engine::Node* icon = Engine::UI::CreateUiNode("icon", node);
    auto* anim = node->AddComponent<Vesk::DoButtonAnimation>();
    anim->iconTransform = icon;
    Seconds(kStep);

    // The two changes run at once and are summed, not set as targets. After 0.25 s both first legs
    // are over: 1 + 0.25 - 0.75 = 0.5. Once the press has given its 0.75 back, the hover's 0.25
    // remains, which makes 1.25. The pointer is never released or moved away here.
    Router::Hover(0, {300, 300});  // +0.25 in 0.25 s
    Router::Down(0, {300, 300});   // -0.75 in 0.25 s, then +0.75 in 0.25 s
    Seconds(0.25f);
    EXPECT_NEAR(icon->LocalScale().x, 1.0f + 0.25f - 0.75f, 1e-3f);
    // Six frames, one more than the way back of the press needs.
    Seconds(0.3f);
    EXPECT_NEAR(icon->LocalScale().x, 1.25f, 1e-3f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, icon->LocalScale().y);
}

// A rewarded video makes the Watch button non-interactable while the pointer is on it: the
// growth of the visit is given back all the same, so it does not add up visit after visit.
TEST_F(AnimatedButtons, AHoverIsUndoneEvenWhenTheButtonTurnedNonInteractable) {
    Engine::Node* node = Box("animated", {100, 100}, {400, 400});
    Engine::Node* icon = Engine::UI::CreateUiNode("icon", node);
    auto* button = node->AddComponent<Vesk::ButtonAnimated>();
    button->iconTransform = icon;
    Seconds(1.0f);  // the idle breathing is back to nothing at every whole second
    // The four waits of a visit add up to 1.0 s, so the check lands on a whole second, where the
    // breathing adds nothing. Whoever changes one wait has to keep that sum.
    for (int visit = 1; visit <= 3; ++visit) {
        Router::Hover(0, {300, 300});
        Seconds(0.3f);
        button->SetInteractable(false);
        Seconds(0.2f);
        // The pointer leaves while the button is non-interactable, the moment at which the growth
        // could be left behind.
        Router::Hover(0, {900, 1500});
        Seconds(0.3f);
        button->SetInteractable(true);
        Seconds(0.2f);
        EXPECT_NEAR(icon->LocalScale().x, 1.0f, 1e-3f) << "after visit " << visit;
    }
}

TEST_F(AnimatedButtons, AddOnStaysStillWhileTheButtonIsNotInteractable) {
    Engine::Node* node = Box("plain", {100, 100}, {400, 400});
    auto* button = node->AddComponent<Engine::UI::Button>();
    node->AddComponent<Vesk::DoButtonAnimation>();
    Seconds(kStep);
    button->SetInteractable(false);
    Router::Hover(0, {300, 300});
    Router::Down(0, {300, 300});
    // Longer than the 0.5 s a press takes there and back. A press alone would have returned to 1
    // by now, but a hover's growth would still show.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.0f);
}

TEST_F(AnimatedButtons, IdleSwaysBackAndForthAndPausesWhileDisabled) {
    Engine::Node* node = Box("animated", {100, 100}, {400, 400});
    Engine::Node* icon = Engine::UI::CreateUiNode("icon", node);
    auto* button = node->AddComponent<Vesk::ButtonAnimated>();
    button->iconTransform = icon;
    Seconds(1.0f);  // one sway: -2.5 to +2.5 degrees, breathing in and out
    EXPECT_NEAR(icon->LocalRotation(), 2.5f, 0.05f);
    EXPECT_NEAR(icon->LocalScale().x, 1.0f, 1e-3f);
    // A sway there and back takes 2 s and a breath 1 s. At 1.5 s the rotation is therefore halfway
    // back at 0, while the scale is at its peak of 1.05.
    Seconds(0.5f);
    EXPECT_NEAR(icon->LocalRotation(), 0.0f, 0.1f) << "on its way back";
    EXPECT_NEAR(icon->LocalScale().x, 1.05f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(icon->LocalRotation(), -2.5f, 0.05f);

    button->SetEnabled(false);
    const float paused = icon->LocalRotation();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(icon->LocalRotation(), paused);
    button->SetEnabled(true);
    // From about -2.5 degrees, half a second of sway leads to about 0, well past the margin of
    // 0.5.
    Seconds(0.5f);
    EXPECT_GT(icon->LocalRotation(), paused + 0.5f) << "resumes where it stopped";
}

}  // namespace
