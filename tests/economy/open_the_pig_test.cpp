/*
 * Opens the pig's claim screen on its own and checks the multiplier it reports to its caller. The
 * callback and the amount are set before the screen is loaded, then one of the two buttons is
 * pressed, with or without a rewarded video behind it. The answer comes back later through the
 * callback, and the screen stays loaded, since closing it is the caller's part. A parameterised
 * suite covers the ways a video can end, and a separate test covers a claim with neither amount
 * nor callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/open_the_pig.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/temp_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/device/event_system_manager.h"
#include "framework/time/vesk_time.h"
#include "screens/screens.h"
#include "screens/screens_fixture.h"
#include "services/ads/ads_manager.h"
#include "services/consent/desktop_promotion.h"
#include "services/local/local_mediation.h"
#include "services/local/rewarded_network.h"
#include "services/local/video_screen.h"
#include "services/sdk/vantor_sdk.h"

namespace {

using Menus::OpenThePig;
namespace Network = Vantor::Local::RewardedNetwork;

using ScreenTests::Frames;
using ScreenTests::FramesUntil;

// None starts no ads at all, while NoFill starts them with nothing to show. Watched and
// ClosedEarly are set up alike; they differ only in whether the test closes the video.
enum class Video { None, Watched, ClosedEarly, NoFill };

struct ClaimCase {
    const char* name;
    Video video;
    bool accept;  // the video button, else "No thanks"
    // The answer expected in the callback: a factor for the caller to apply, not a number of
    // coins.
    int multiplier;
};

class PigClaim : public ScreenTests::OnScreens<::testing::TestWithParam<ClaimCase>> {
  protected:
    // Hides the base version, hence the qualified call inside.
    void StartAds(Video _video) {
        if (_video != Video::None)
            OnScreens::StartAds(_video == Video::NoFill ? Network::FillMode::Never
                                                        : Network::FillMode::Always);
    }

    void Open(int _coins) {
        OpenThePig::SetCallbackClose([this](int _m) { answers.push_back(_m); });
        OpenThePig::SetAmount(_coins);
        OpenThePig::Loader().Start();
        ASSERT_TRUE(FramesUntil([] { return OpenThePig::IsLoaded(); }));
    }

    TestSupport::TempFolder folder;
    // Keeps each answer instead of the last one, so a second callback shows up as a size of 2.
    std::vector<int> answers;
};

TEST_P(PigClaim, ReportsItsMultiplierOnceAndLeavesTheUnloadToItsCaller) {
    const ClaimCase& c = GetParam();
    StartAds(c.video);
    Open(480);
    OpenThePig* screen = OpenThePig::instanceTyped();
    EXPECT_EQ(screen->moneyText->GetText(), "480");
    EXPECT_NE(screen->bandText->GetText().find("COMPLETED!"), std::string::npos);
    if (c.accept)
        screen->ButtonMultiplicator();
    else
        screen->ButtonNoThank();
    EXPECT_TRUE(answers.empty()) << "the click guard waits a moment";
    if (c.video == Video::ClosedEarly) {
        ASSERT_TRUE(
            FramesUntil([] { return Vantor::Local::VideoScreen::instanceTyped() != nullptr; }));
        Frames(2);
        // A second tap while the video plays answers nothing.
        screen->ButtonNoThank();
        Frames(20);
        EXPECT_TRUE(answers.empty());
        Vantor::Local::VideoScreen::instanceTyped()->Close();
    }
    // Nobody closes the video in the Watched case, so the wait has to be long enough for it to
    // play to its end.
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }, 300));
    Frames(60);
    // Both buttons again after the answer. The 60 frames that follow outlast the click guard, so a
    // late second answer would be counted.
    screen->ButtonMultiplicator();
    screen->ButtonNoThank();
    Frames(60);
    ASSERT_EQ(answers.size(), 1u) << "one answer";
    EXPECT_EQ(answers.front(), c.multiplier);
    EXPECT_TRUE(OpenThePig::IsLoaded()) << "its caller unloads it";
    EXPECT_FLOAT_EQ(screen->toHideExplosionCanvasGroup.front()->Alpha(), 0.0f);
    EXPECT_FALSE(screen->toHideExplosionCanvasGroup.front()->Interactable());
    // The guard must have given clicks back, or input would stay blocked after the claim.
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
}

// Only a video watched to its end gives 5. Closing it early, having none to show, running without
// ads and declining all give 1, so the savings are never lost.
INSTANTIATE_TEST_SUITE_P(Answers, PigClaim,
                         ::testing::Values(ClaimCase{"Watched", Video::Watched, true, 5},
                                           ClaimCase{"ClosedEarly", Video::ClosedEarly, true, 1},
                                           ClaimCase{"NoVideoToShow", Video::NoFill, true, 1},
                                           ClaimCase{"NoAdsAtAll", Video::None, true, 1},
                                           ClaimCase{"NoThanks", Video::Watched, false, 1}),
                         [](const auto& _info) { return std::string(_info.param.name); });

// Uses no fixture, so it sets the canvas size, creates the clock and registers the screens itself
// before loading one.
TEST(PigClaimText, WithoutAnAmountTheClaimShowsTheLevelsCoins) {
    Engine::UI::Canvas::SetScreenSize({1080, 1920});
    Vesk::VeskTime::Create();
    Menus::RegisterScreens();
    OpenThePig::Loader().Start();
    ASSERT_TRUE(FramesUntil([] { return OpenThePig::IsLoaded(); }));
    EXPECT_EQ(OpenThePig::instanceTyped()->moneyText->GetText(), "0");  // no level playing
    OpenThePig::instanceTyped()->ButtonNoThank();                       // no callback set: skipped
    // Runs past the click guard, so the delayed answer really reaches the point where no callback
    // is set.
    Frames(30);
}

}  // namespace
