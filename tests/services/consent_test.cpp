/*
 * Follows a consent answer from the button tap through a worker thread and the main-thread queue
 * to the preference, the close action and the start of analytics. Queued actions run inside
 * Host::RunFrame, so a test decides when an answer takes effect by choosing when to run frames.
 * The first two tests check that queue alone; the others open the window through the facade, press
 * a button, wait until the answer is queued and then run frames. Presets, a reset during an answer
 * and the look of the window are checked as well.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/capture/encode.h"
#include "engine/log/log.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "services/analytics/fan_out.h"
#include "services/consent/consent_scene.h"
#include "services/consent/consent_window.h"
#include "services/consent/vantor_promo.h"
#include "services/sdk/cross_promo.h"
#include "services/sdk/main_thread_executer.h"
#include "services/sdk/vantor_internal.h"
#include "services_fixture.h"
#include "ui/button_animated.h"

namespace {

using Vantor::ConsentPreset;
using Vantor::ConsentWindow;
using Vantor::GDPROptInStatus;
using Vantor::MainThreadExecuter;
using Vantor::VantorPromo;
using Vantor::VantorSDK;

// Six threads add 500 numbered actions each while the main thread runs a frame. Order is checked
// per producer only, as the way the threads interleave differs from run to run.
TEST(MainThreadHandOff, ActionsFromManyThreadsRunOnceOnTheMainThreadInTheirOrder) {
    MainThreadExecuter::Start();
    constexpr int kProducers = 6;
    constexpr int kActions = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Needs no lock: the lists are filled by the actions, which are expected on the main thread,
    // and are read there after the last frame.
    std::vector<std::vector<int>> seen(kProducers);
    std::atomic<int> offMain{0};
    std::vector<std::thread> producers;
    std::atomic<bool> go{false};
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            // Holds the threads back until all of them exist, so that they compete for the queue
            // instead of running one after another.
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < kActions; ++i) {
                // p and i are copied because the action runs later, when the loop has moved on. A
                // reference to i would record the wrong numbers.
                MainThreadExecuter::Enqueue([&, p, i] {
                    if (std::this_thread::get_id() != mainThread)
                        ++offMain;
                    seen[p].push_back(i);
                });
            }
        });
    }
    go = true;
    // Frames run while the producers are still adding.
    while (MainThreadExecuter::PendingCount() == 0)
        std::this_thread::yield();
    // Runs what has been queued so far, while producers may still be adding.
    Engine::Host::RunFrame(1.0f / 60.0f);
    for (auto& producer : producers)
        producer.join();
    // After the joins nothing can be added any more, so this frame must empty the queue.
    Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(offMain, 0);
    for (int p = 0; p < kProducers; ++p) {
        ASSERT_EQ(seen[p].size(), static_cast<size_t>(kActions)) << "producer " << p;
        for (int i = 0; i < kActions; ++i)
            ASSERT_EQ(seen[p][i], i) << "producer " << p;
    }
    EXPECT_EQ(MainThreadExecuter::PendingCount(), 0);
}

TEST(MainThreadHandOff, AnActionQueuedByAnActionWaitsForTheNextFrame) {
    MainThreadExecuter::Start();
    std::vector<int> order;
    MainThreadExecuter::Enqueue([&] {
        order.push_back(1);
        // Queued while the frame is working through the queue. If it ran in the same frame, an
        // action that keeps queueing itself would never let the frame end.
        MainThreadExecuter::Enqueue([&] { order.push_back(2); });
    });
    Engine::Host::RunFrame(1.0f / 60.0f);
    // A queue that is drained until it is empty would already give {1, 2} here.
    EXPECT_EQ(order, std::vector<int>{1});
    Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

class Consent : public ServicesTests::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Vantor::RegisterConsentScene();
    }

    // Opens the window through the facade and waits until it has opened.
    void OpenWindow(bool* _closed) {
        // The lambda keeps the pointer, so the caller's flag has to live until the window has
        // closed or the queue has been dropped.
        VantorSDK::CrossPromo().ShowGdpr([_closed] { *_closed = true; });
        // Loading takes some frames. The limit of 20 turns a window that never appears into a
        // failure instead of a hang.
        for (int i = 0; i < 20 && !ConsentWindow::IsLoaded(); ++i)
            Frames(1);
        // A failed ASSERT leaves this helper only; the calling test carries on after it.
        ASSERT_TRUE(ConsentWindow::IsLoaded());
        Frames(3);
    }
    // Taps one of the window's buttons the way its click does.
    void Press(const char* _button) {
        Engine::Node* node =
            ConsentWindow::instanceTyped()->GetNode().Find(std::string("Panel/") + _button);
        ASSERT_NE(node, nullptr);
        // Invokes the click event directly, so no pointer position or hit test is involved.
        node->GetComponent<Vesk::ButtonAnimated>()->onClick.Invoke();
    }
    // The helper answers from its worker thread: wait until the answer is in the hand-off.
    static void WaitForTheAnswer() {
        // Runs no frames while it waits, so the answer stays in the queue and a caller can check
        // the state before delivery. The five seconds keep a lost answer from blocking the test
        // run.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (MainThreadExecuter::PendingCount() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        ASSERT_GT(MainThreadExecuter::PendingCount(), 0);
    }
    int AppLaunches() {
        int n = 0;
        // rfind with position 0 matches at the start of the line only, so "design AppLaunch=1"
        // counts and "design FirstAppLaunch" does not.
        for (const auto& e : Events())
            n += e.rfind("design AppLaunch", 0) == 0;
        return n;
    }
};

TEST_F(Consent, AFirstLaunchIsNotConsentAndADesktopAsksForIt) {
    Launch(ConsentPreset::None);
    EXPECT_EQ(VantorPromo::GetGdprValue(), GDPROptInStatus::GDPR_FIRST_LAUNCH);
    // The yes-or-no question has no third value: a player who has not been asked yet counts as not
    // having agreed.
    EXPECT_FALSE(VantorSDK::CrossPromo().GetGdprValue());
    EXPECT_TRUE(VantorSDK::CrossPromo().CheckGdprCountry());
    EXPECT_FALSE(Vantor::VantorInternal::Analytics().IsInitialized());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Consent, AcceptingFromTheWorkerThreadStartsAnalyticsOnceAndIsRemembered) {
    Launch(ConsentPreset::None);
    bool closed = false;
    OpenWindow(&closed);
    Press("Accept");
    Press("Accept");  // a second tap while the window closes is no second answer
    // The answer travels through the worker thread and the hand-off: nothing has happened yet
    // on the main thread.
    WaitForTheAnswer();
    EXPECT_FALSE(Vantor::VantorInternal::Analytics().IsInitialized());
    EXPECT_FALSE(closed);
    // Enough frames to run the queued answer and let the window close.
    Frames(4);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Vantor::VantorInternal::Analytics().IsInitialized());
    EXPECT_TRUE(VantorSDK::CrossPromo().GetGdprValue());
    EXPECT_FALSE(ConsentWindow::IsLoaded());
    // Both taps together count one launch.
    EXPECT_EQ(AppLaunches(), 1);

    // Accepting again in the same run does not count the launch again.
    closed = false;
    OpenWindow(&closed);
    Press("Accept");
    WaitForTheAnswer();
    Frames(4);
    EXPECT_TRUE(closed);
    EXPECT_EQ(AppLaunches(), 1);

    // The next run answers from the stored preference and starts analytics itself.
    Launch(ConsentPreset::None);
    EXPECT_EQ(VantorPromo::GetGdprValue(), GDPROptInStatus::GDPR_ACCEPTED);
    // The journal now holds AppLaunch=1 and AppLaunch=2. The second came without a window, from
    // the stored answer alone.
    EXPECT_EQ(AppLaunches(), 2);
}

TEST_F(Consent, RefusingRunsTheCloseActionAndStartsNothing) {
    Launch(ConsentPreset::None);
    bool closed = false;
    OpenWindow(&closed);
    Press("Refuse");
    WaitForTheAnswer();
    Frames(4);
    // The close action runs after a refusal too, so a caller waiting for the window to close can
    // go on.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Vantor::VantorInternal::Analytics().IsInitialized());
    EXPECT_EQ(VantorPromo::GetGdprValue(), GDPROptInStatus::GDPR_REFUSED);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Consent, APresetAnswersForTheRunWithoutTouchingTheStoredAnswer) {
    struct Case {
        ConsentPreset preset;
        GDPROptInStatus answer;
        bool windowOpens;
    };
    for (const Case& c : {Case{ConsentPreset::Accepted, GDPROptInStatus::GDPR_ACCEPTED, false},
                          Case{ConsentPreset::Refused, GDPROptInStatus::GDPR_REFUSED, false},
                          Case{ConsentPreset::Ask, GDPROptInStatus::GDPR_FIRST_LAUNCH, true}}) {
        // Two launches per case: the first gives a run in which the refusal can be stored, the
        // second starts over that stored value with the preset under test.
        Launch(ConsentPreset::None);
        Engine::Preferences::SetInt(Vantor::DesktopPromotion::kPreferenceKey,
                                    static_cast<int>(GDPROptInStatus::GDPR_REFUSED));
        Launch(c.preset);
        Vantor::RegisterConsentScene();
        EXPECT_EQ(VantorPromo::GetGdprValue(), c.answer);
        Frames(3);
        // With Ask the window opens although a refusal is stored; the other two presets keep it
        // closed.
        EXPECT_EQ(ConsentWindow::IsLoaded(), c.windowOpens);
        EXPECT_EQ(Engine::Preferences::GetInt(Vantor::DesktopPromotion::kPreferenceKey),
                  static_cast<int>(GDPROptInStatus::GDPR_REFUSED));
    }
}

TEST_F(Consent, AResetWithAnAnswerInFlightJoinsTheWorkerAndDropsTheAnswer) {
    Launch(ConsentPreset::None);
    bool closed = false;
    OpenWindow(&closed);
    Press("Accept");
    // The worker may or may not have queued its answer by now. Either way the queue must be empty
    // once the reset returns.
    Engine::ResetAll();
    EXPECT_EQ(MainThreadExecuter::PendingCount(), 0);
    // An action left over from before the reset would run in these frames and set closed.
    Frames(2);
    EXPECT_FALSE(closed);
}

TEST_F(Consent, TheWindowDrawsItsTwoAnswersOverADimmedGameWithoutAWarning) {
    RenderTests::HeadlessDevice device(540, 960, Engine::Render::Backend::OpenGL);
    // A machine without a usable graphics context skips the test instead of failing it.
    if (!device.Open())
        GTEST_SKIP() << "no headless drawing here";
    // Starts after the device is open, so messages from opening it do not count against the
    // window.
    Engine::LogCapture log;
    VantorSDK::Create();
    bool closed = false;
    OpenWindow(&closed);
    Frames(2);
    Engine::Render::Frame::DrawNow();
    Engine::Image frame = RenderTests::ReadFrame();
    ASSERT_EQ(frame.width, 540);
    const std::string path = ::testing::TempDir() + "salon_consent_window.png";
    Engine::Capture::WriteImage(path, frame);
    std::printf("consent window written to %s\n", path.c_str());

    // The left end of each button, away from its label.
    auto sample = [&frame](const char* _button) {
        Engine::Node* node =
            ConsentWindow::instanceTyped()->GetNode().Find(std::string("Panel/") + _button);
        Engine::Rect r = Engine::UI::RectOf(*node).ScreenBounds();
        return frame.At(static_cast<int>(r.x + r.width * 0.08f),
                        static_cast<int>(r.y + r.height * 0.5f));
    };
    // Leaves a distance of 12 for small differences in drawing and rounding, instead of asking for
    // the exact colour.
    EXPECT_LE(RenderTests::ChannelDistance(
                  sample("Accept"), Engine::ToColor32(Vesk::ColorList::GetColor("UI_Primary"))),
              12);
    EXPECT_LE(RenderTests::ChannelDistance(sample("Refuse"), Engine::Color32{255, 255, 255, 255}),
              12);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
