/*
 * Drives the speaking bubble screen through its static operations, one simulated frame at a time,
 * and checks node activity, opacities, callback counts and layout. The fixture loads the screen
 * for each test and keeps its instance, so a test can call an operation, let a set time pass and
 * read the screen's fields. Delays are pinned from both sides: nothing just before the event is
 * due, exactly one call just after. The tests outside the fixture cover a screen that was not
 * loaded, one closed while a show is running, and the preview opened through its menu entry.
 */
#include "screens/speaking_bubble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "framework/device/device.h"
#include "framework/device/event_system_manager.h"
#include "framework/time/vesk_time.h"
#include "screens/screens.h"

namespace {

using Menus::SpeakingBubble;

void Frame() {
    Engine::Host::RunFrame(1.0f / 60.0f);
}

// Rounds to whole frames instead of truncating, because a product such as 1.55 * 60 may land just
// under 93 in floating point and would lose a frame.
void Seconds(float _s) {
    for (int i = 0; i < static_cast<int>(std::lround(_s * 60.0f)); ++i)
        Frame();
}

float Alpha(const Engine::Ref<Engine::UI::CanvasGroup>& _group) {
    return _group.Get()->Alpha();
}

class SpeakingBubbleTest : public ::testing::Test {
  protected:
    // The clock, device and event system exist before the loader starts. Loading takes some
    // frames, so the loop gives it up to three. If the assertion fails, GoogleTest skips the test
    // body, so no test runs with a null b.
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Vesk::VeskTime::Create();
        Vesk::Device::Create();
        Vesk::EventSystemManager::Create();
        Menus::RegisterSpeakingBubbleScene();
        SpeakingBubble::Loader().Start();
        for (int i = 0; i < 3 && !SpeakingBubble::IsLoaded(); ++i)
            Frame();
        ASSERT_TRUE(SpeakingBubble::IsLoaded());
        b = SpeakingBubble::instanceTyped();
    }
    SpeakingBubble* b = nullptr;
};

// Alphas are compared exactly: the closed state is set outright and is not the tail of a fade.
TEST_F(SpeakingBubbleTest, OpensWithBothBubblesHiddenAndEmpty) {
    EXPECT_FALSE(b->speakingBubbleNode.Get()->ActiveSelf());
    EXPECT_FALSE(b->thinkingBubbleNode.Get()->ActiveSelf());
    EXPECT_FALSE(b->fullscreenButtonNode.Get()->ActiveSelf());
    EXPECT_EQ(Alpha(b->speakingBubbleTextCanvasGroup), 0.0f);
    EXPECT_EQ(Alpha(b->speakingBubblePointsCanvasGroup), 0.0f);
    EXPECT_EQ(Alpha(b->speakingBubbleSmileysCanvasGroup), 0.0f);
    EXPECT_EQ(Alpha(b->thinkingBubblePatternCanvasGroup), 0.0f);
}

// All cases run on one open screen with no hide between them, so each show must also switch off
// the face of the previous one. No frame passes either: the face is chosen inside the call. Null
// callbacks are accepted.
TEST_F(SpeakingBubbleTest, TheScoreChoosesOneFaceWithTheBoundsInclusive) {
    const struct {
        float score;
        const char* face;
    } cases[] = {{-1.0f, "Angry"}, {-0.33f, "Angry"}, {-0.32f, "Smile"}, {0.0f, "Smile"},
                 {0.32f, "Smile"}, {0.33f, "Happy"},  {1.0f, "Happy"}};
    for (const auto& c : cases) {
        SpeakingBubble::ShowSpeakingBubbleSmiley(c.score, nullptr, nullptr);
        // "Happy" is the fallback when neither other face is active, so this name alone would also
        // pass with no face at all, or with two. The count below closes that gap.
        const std::string shown = b->speakingBubbleSmileyAngryNode.Get()->ActiveSelf()   ? "Angry"
                                  : b->speakingBubbleSmileySmileNode.Get()->ActiveSelf() ? "Smile"
                                                                                         : "Happy";
        const int active = b->speakingBubbleSmileyAngryNode.Get()->ActiveSelf() +
                           b->speakingBubbleSmileySmileNode.Get()->ActiveSelf() +
                           b->speakingBubbleSmileyHappyNode.Get()->ActiveSelf();
        EXPECT_EQ(shown, c.face) << c.score;
        EXPECT_EQ(active, 1) << c.score;
    }
}

// The timeline runs on the slowed clock, the burst and its callback on real time: at half
// speed they come while the face has not even begun to fade in.
TEST_F(SpeakingBubbleTest, AtHalfSpeedTheBurstComesBeforeTheFaceHasFadedIn) {
    int atSmiley = 0, done = 0;
    float smileyAlphaAtBurst = -1.0f;
    // From here one real second moves the timeline by half a second, which pulls the two clocks
    // apart far enough to tell which one drives what.
    Engine::Time::SetTimeScale(0.5f);
    SpeakingBubble::ShowSpeakingBubbleSmiley(
        0.5f, [&] { ++done; },
        [&] {
            ++atSmiley;
            smileyAlphaAtBurst = Alpha(b->speakingBubbleSmileysCanvasGroup);
        });
    // 93 frames, or 1.55 s of real time: the burst is not due yet. Six more frames bring it to
    // 1.65 s, which is only 0.825 s on the slowed clock, so the completion callback must still be
    // waiting.
    Seconds(1.55f);
    EXPECT_EQ(atSmiley, 0);
    Seconds(0.1f);
    EXPECT_EQ(atSmiley, 1);
    EXPECT_LT(smileyAlphaAtBurst, 1.0f);
    EXPECT_TRUE(b->speakingBubbleSmileyParticleSystem.Get()->IsAlive());
    EXPECT_EQ(done, 0);
    Seconds(2.6f);  // 2.1 s of the slowed clock after the start
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(Alpha(b->speakingBubbleSmileysCanvasGroup), 1.0f, 1e-4f);
}

TEST_F(SpeakingBubbleTest, TheThoughtBubbleEndsOnItsCloudAndKeepsAnEarlierPicture) {
    auto picture = b->thinkingBubblePatternImage.Get()->GetSprite();
    int shown = 0;
    // A null picture means "keep the sprite already there", which the comparison with the stored
    // sprite confirms after the show.
    SpeakingBubble::ShowThinkingBubble(nullptr, [&] { ++shown; });
    EXPECT_TRUE(b->thinkingBubbleNode.Get()->ActiveSelf());
    // 75 frames pass without the callback and 81 are enough, so the show ends between 1.25 s and
    // 1.35 s. By then backgrounds A and B have given way to C.
    Seconds(1.25f);
    EXPECT_EQ(shown, 0);
    Seconds(0.1f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(b->thinkingBubblePatternImage.Get()->GetSprite(), picture);
    EXPECT_NEAR(Alpha(b->thinkingBubbleBackgroundACanvasGroup), 0.0f, 1e-4f);
    EXPECT_NEAR(Alpha(b->thinkingBubbleBackgroundBCanvasGroup), 0.0f, 1e-4f);
    EXPECT_NEAR(Alpha(b->thinkingBubbleBackgroundCCanvasGroup), 1.0f, 1e-4f);
    EXPECT_NEAR(Alpha(b->thinkingBubblePatternCanvasGroup), 1.0f, 1e-4f);

    int hidden = 0;
    SpeakingBubble::HideThinkingBubble([&] { ++hidden; });
    Seconds(0.3f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(b->thinkingBubbleNode.Get()->ActiveSelf());
    // Hiding resets the pattern's opacity to exactly zero, so the next show starts from the same
    // state as a fresh screen.
    EXPECT_EQ(Alpha(b->thinkingBubblePatternCanvasGroup), 0.0f);
}

TEST_F(SpeakingBubbleTest, TextReplacesTheSmileyAndOnlyTheHideEmptiesTheBubble) {
    SpeakingBubble::ShowSpeakingBubbleSmiley(0.0f, nullptr, nullptr);
    // Lets the smiley show run to its end first, so the switch starts from a fully visible face.
    Seconds(2.2f);
    int switched = 0;
    SpeakingBubble::SwitchSmileyToSimpleText("Lovely!", [&] { ++switched; });
    // The text is in place before a frame has run; only the fade between the two groups takes
    // time.
    EXPECT_EQ(b->speakingBubbleText.Get()->GetText(), "Lovely!");
    Seconds(0.55f);
    EXPECT_EQ(switched, 1);
    EXPECT_NEAR(Alpha(b->speakingBubbleSmileysCanvasGroup), 0.0f, 1e-4f);
    EXPECT_NEAR(Alpha(b->speakingBubbleTextCanvasGroup), 1.0f, 1e-4f);
    // Switching the content leaves the bubble itself open. Only the hide below turns its node off
    // and clears the text's opacity.
    EXPECT_TRUE(b->speakingBubbleNode.Get()->ActiveSelf());
    SpeakingBubble::HideSpeakingBubble(nullptr);
    Seconds(0.3f);
    EXPECT_FALSE(b->speakingBubbleNode.Get()->ActiveSelf());
    EXPECT_EQ(Alpha(b->speakingBubbleTextCanvasGroup), 0.0f);
}

TEST_F(SpeakingBubbleTest, OneTapRunsTheCallbackOnceAndAClosedGateLeavesTheButtonArmed) {
    int taps = 0;
    SpeakingBubble::EnableFullscreenButton([&] { ++taps; });
    Frame();
    const Engine::Vector2 anywhere{300, 1500};
    // Another handler holds the gate: the tap is ignored and the button stays armed.
    Vesk::EventSystemManager::DisableClick();
    Engine::PointerRouter::Down(0, anywhere);
    Engine::PointerRouter::Up(0, anywhere);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(b->fullscreenButtonNode.Get()->ActiveSelf());
    Vesk::EventSystemManager::EnableClick();
    Frame();
    Engine::PointerRouter::Down(0, anywhere);
    Engine::PointerRouter::Up(0, anywhere);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(b->fullscreenButtonNode.Get()->ActiveSelf());
    EXPECT_TRUE(static_cast<bool>(b->fullscreenButtonCallback)) << "the callback stays stored";
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
    Frame();
    // The callback is still stored at this point, so the count stays at 1 only because the
    // button's node is inactive. Disabling the button is what finally drops the callback.
    Engine::PointerRouter::Down(0, anywhere);
    Engine::PointerRouter::Up(0, anywhere);
    EXPECT_EQ(taps, 1);
    SpeakingBubble::DisableFullscreenButton();
    EXPECT_FALSE(static_cast<bool>(b->fullscreenButtonCallback));
}

// The share between the two ends is (ratio - 0.45) / 0.3, clamped to 0..1. 1080 x 1920 gives
// 0.5625 and so 0.375; 1536 x 2048 gives 0.75 and so exactly 1. Position and scale must both use
// that same share.
TEST_F(SpeakingBubbleTest, ARatioBeyondThePhoneRangeTakesTheNearerEnd) {
    const struct {
        int w, h;
        float p;                      // expected share between the two ends
    } cases[] = {{1080, 2700, 0.0f},  // 0.4: below the range
                 {1080, 2400, 0.0f},  // 0.45: its first end
                 {1080, 1920, (0.5625f - 0.45f) / 0.3f},
                 {1536, 2048, 1.0f},
                 {1920, 1080, 1.0f}};  // landscape: far beyond
    for (const auto& c : cases) {
        Engine::Platform::SetScreenSize(c.w, c.h);
        Frame();  // the device announces the new ratio
        const Engine::UI::RectTransform* bubbles = b->bubblesTransform.Get();
        const Engine::Vector2 at = bubbles->AnchoredPosition();
        const Engine::Vector2 expected =
            Engine::Vector2::Lerp(b->positionPhoneMin, b->positionPhoneMax, c.p);
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(bubbles->GetNode().LocalScale().x, b->scalePhone.Lerp(c.p), 1e-4f)
            << c.w << "x" << c.h;
    }
}

// No fixture here, so no instance exists when the operations are called. The 180 frames are 3 s,
// longer than any show timed above, so a callback that was queued despite the missing screen would
// be caught.
TEST(SpeakingBubbleUnloaded, EveryOperationIsHarmlessAndRunsNoCallback) {
    int calls = 0;
    auto count = [&] { ++calls; };
    SpeakingBubble::ShowThinkingBubble(nullptr, count);
    SpeakingBubble::HideThinkingBubble(count);
    SpeakingBubble::ShowSpeakingBubbleSimpleText("Hi", count);
    SpeakingBubble::HideSpeakingBubble(count);
    SpeakingBubble::ShowSpeakingBubbleSmiley(1.0f, count, count);
    SpeakingBubble::SwitchSmileyToSimpleText("Hi", count);
    SpeakingBubble::EnableFullscreenButton(count);
    SpeakingBubble::DisableFullscreenButton();
    SpeakingBubble::ButtonFullscreenClick();
    for (int i = 0; i < 180; ++i)
        Frame();
    EXPECT_EQ(calls, 0);
}

// Closed mid-show, the screen's real-time call to the smiley finds nothing to do.
TEST(SpeakingBubbleClosing, ALateSmileyCallDoesNothingOnceTheScreenHasGone) {
    Engine::UI::Canvas::SetScreenSize({1080, 1920});
    Engine::Platform::SetScreenSize(1080, 1920);
    Vesk::VeskTime::Create();
    Vesk::Device::Create();
    Menus::RegisterSpeakingBubbleScene();
    SpeakingBubble::Loader().Start();
    Seconds(0.1f);
    ASSERT_TRUE(SpeakingBubble::IsLoaded());
    int atSmiley = 0;
    // The show and the unload start in the same frame. At normal speed the burst is due about 1.6
    // s later, so the 2 s that follow pass that moment with the screen already gone.
    SpeakingBubble::ShowSpeakingBubbleSmiley(1.0f, nullptr, [&] { ++atSmiley; });
    SpeakingBubble::Unloader().NoAnimation().Start();
    Seconds(2.0f);
    EXPECT_FALSE(SpeakingBubble::IsLoaded());
    EXPECT_EQ(atSmiley, 0);
}

TEST(SpeakingBubblePreview, OpensWithBothBubblesShowing) {
    Engine::UI::Canvas::SetScreenSize({1080, 1920});
    Engine::Platform::SetScreenSize(1080, 1920);
    Vesk::VeskTime::Create();
    Menus::RegisterScreens();
    bool opened = false;
    // The open callback is the signal that the preview is ready; the loop stops on it, or after 3
    // s if it never comes.
    Menus::FindMenu("SpeakingBubble")->open([&] { opened = true; });
    for (int i = 0; i < 180 && !opened; ++i)
        Frame();
    ASSERT_TRUE(opened);
    SpeakingBubble* b = SpeakingBubble::instanceTyped();
    EXPECT_TRUE(b->thinkingBubbleNode.Get()->ActiveSelf());
    EXPECT_TRUE(b->speakingBubbleNode.Get()->ActiveSelf());
    EXPECT_TRUE(b->speakingBubbleSmileyHappyNode.Get()->ActiveSelf());
}

}  // namespace
