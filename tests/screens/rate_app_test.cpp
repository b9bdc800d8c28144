/*
 * Loads the rating prompt, taps it by direct calls or an injected finger, and checks which stars
 * light, whether the store is opened and that the prompt goes away. The fixture swaps the store
 * opener for one that records addresses, so no browser starts and the tests read the outcome from
 * that list. Time moves only through Frame, a sixtieth of a second each. The prompt pointer is
 * good only while the screen is loaded.
 */
#include "screens/rate_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_node.h"
#include "framework/device/event_system_manager.h"
#include "screens/screens.h"

namespace {

using Menus::RateApp;

void Frame() {
    Engine::Host::RunFrame(1.0f / 60.0f);
}

void Seconds(float _s) {
    // Rounds to whole frames, so a float product just under an integer loses none: 0.12 s is 7.2
    // and runs 7 frames.
    for (int i = 0; i < static_cast<int>(std::lround(_s * 60.0f)); ++i)
        Frame();
}

class RateAppPrompt : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        // Installed before the screen loads, so no tap can reach the real opener. It captures this
        // fixture, and the next SetUp replaces it.
        RateApp::StoreOpener() = [this](const std::string& _address) {
            opened.push_back(_address);
        };
        Menus::RegisterScreens();
        RateApp::Loader().Start();
        for (int i = 0; i < 10 && !RateApp::IsLoaded(); ++i)
            Frame();
        ASSERT_TRUE(RateApp::IsLoaded());
        prompt = RateApp::instanceTyped();
        ASSERT_EQ(prompt->stars.size(), 5u);
    }
    int Lit() const {
        int n = 0;
        for (const auto& star : prompt->stars)
            n += star.Get()->IsOn() ? 1 : 0;
        return n;
    }
    // Runs until the prompt has gone, at most two seconds.
    void UntilClosed() {
        // Running out of frames is not a failure here; a caller has to check IsLoaded where it
        // matters.
        for (int i = 0; i < 120 && RateApp::IsLoaded(); ++i)
            Frame();
    }

    std::vector<std::string> opened;
    RateApp* prompt = nullptr;
};

struct StarCase {
    int tapped;
    int lit;
    bool store;
};

class RateAppStars : public RateAppPrompt, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RateAppStars, LightTheStarsUpToTheTapThenCloseByWayOfTheStoreForAHighRating) {
    const StarCase c = GetParam();
    prompt->ButtonStar(c.tapped);
    int lit = 0;
    for (int i = 0; i < 120 && RateApp::IsLoaded(); ++i) {
        // Keeps the highest count, since the stars vanish with the prompt. It is read before the
        // frame, while the loop condition has just shown the prompt to be loaded.
        lit = std::max(lit, Lit());
        Frame();
    }
    EXPECT_EQ(lit, c.lit);
    EXPECT_FALSE(RateApp::IsLoaded());
    EXPECT_EQ(opened.size(), c.store ? 1u : 0u);
    EXPECT_TRUE(Vesk::EventSystemManager::ClickEnabled());
}

// The store opens from 4 stars up. Taps outside the range are clamped: 9 lights all 5 and counts
// as a high rating, -2 lights none.
INSTANTIATE_TEST_SUITE_P(Taps, RateAppStars,
                         ::testing::Values(StarCase{0, 0, false}, StarCase{3, 3, false},
                                           StarCase{4, 4, true}, StarCase{5, 5, true},
                                           StarCase{9, 5, true}, StarCase{-2, 0, false}),
                         [](const auto& _info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so -2 becomes "Minus2Stars".
                             const int n = _info.param.tapped;
                             return (n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n)) +
                                    "Stars";
                         });

TEST_F(RateAppPrompt, TheStarsLightAPartAndTheStoreOpensAQuarterSecondAfterTheLast) {
    prompt->ButtonStar(5);
    Seconds(0.12f);  // stars at 0, 0.05 and 0.10 s
    EXPECT_EQ(Lit(), 3);
    // Now 19 frames in, about 0.32 s: the fifth star lit at 0.20 s and the store is due at 0.45 s.
    // The next wait ends near 0.57 s.
    Seconds(0.2f);
    EXPECT_EQ(Lit(), 5);
    EXPECT_TRUE(opened.empty());
    Seconds(0.25f);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RateAppPrompt, ASecondTapDuringTheStarsIsIgnored) {
    // A low rating first, so an opened store could only come from one of the later taps.
    prompt->ButtonStar(2);
    Seconds(0.05f);
    prompt->ButtonStar(5);
    prompt->ButtonYes();
    UntilClosed();
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateAppPrompt, YesOpensTheStoreAndNoOnlyCloses) {
    prompt->ButtonYes();
    UntilClosed();
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only there, which makes this a test for the
    // prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    RateApp::Loader().Start();
    for (int i = 0; i < 10 && !RateApp::IsLoaded(); ++i)
        Frame();
    // Fetched again because prompt still points to the screen that was closed.
    RateApp::instanceTyped()->ButtonNo();
    UntilClosed();
    EXPECT_EQ(opened.size(), 1u);
}

// A finger, not a call: the screen's fade group once hid every button from it.
TEST_F(RateAppPrompt, AFingerOnNoClosesThePrompt) {
    Seconds(0.5f);
    Engine::Node* no = prompt->GetNode().Find("Card/ButtonNo");
    ASSERT_NE(no, nullptr);
    // Fingers count y up from the bottom, the screen's rectangles down from the top.
    const Engine::Vector2 centre = Engine::UI::RectOf(*no).ScreenBounds().Center();
    // A centre 1500 down from the top becomes 420 up from the bottom.
    const Engine::Vector2 at{centre.x, 1920.0f - centre.y};
    Engine::Input::InjectDown(1, at);
    // A frame between down and up lets the press be seen before the release of the same finger.
    Frame();
    Engine::Input::InjectUp(1, at);
    Frame();
    UntilClosed();
    EXPECT_FALSE(RateApp::IsLoaded());
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateAppPrompt, AnAddressThatIsNotAWebPageIsNotOpened) {
    // Changed after loading, so the check has to happen when the store is opened.
    prompt->storeAddress = "file:///etc/passwd";
    Engine::LogCapture log;
    prompt->ButtonYes();
    UntilClosed();
    EXPECT_TRUE(opened.empty());
    // The warning shows that the address was refused, and not that the tap was lost.
    EXPECT_TRUE(log.Contains("not an https address", Engine::LogLevel::Warning));
}

}  // namespace
