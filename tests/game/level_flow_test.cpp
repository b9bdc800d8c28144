// The level controller on the real game scene: seeded runs, fingers injected through the
// input layer, outcomes decided by which strands are cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "characters/arm_coin.h"
#include "characters/character.h"
#include "characters/hair_mesh.h"
#include "characters/hair_pattern.h"
#include "economy/player_progress.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/json.h"
#include "engine/assets/temp_folder.h"
#include "engine/capture/capture.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/frame.h"
#include "engine/render/moving_picture.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "framework/device/event_system_manager.h"
#include "framework/menus/menu_manager.h"
#include "framework/saves/save_writer.h"
#include "framework/signals/signal_hub.h"
#include "game/common.h"
#include "game/game.h"
#include "game/game_scene.h"
#include "game/level_fixture.h"
#include "game/names/scenes.h"
#include "game/preview_level.h"
#include "game/setting.h"
#include "screens/continue.h"
#include "screens/fail.h"
#include "screens/magic_menu.h"
#include "screens/perfect.h"
#include "screens/picture.h"
#include "screens/rate_app.h"
#include "screens/screens.h"
#include "screens/speaking_bubble.h"
#include "services/consent/desktop_promotion.h"
#include "services/local/journal.h"
#include "services/sdk/vantor_sdk.h"

namespace {

using Games::Character;
using Games::Game;
using Games::HairMesh;
using Games::Levels::Common;
using Phase = Common::Phase;

using LevelTests::kFrame;

class LevelFlow : public LevelTests::LevelFixture {
  protected:
    // The progression events sent so far, as "start Level_0001".
    std::vector<std::string> Progressions() const {
        std::vector<std::string> out;
        std::istringstream in(folder.Read(Vantor::Local::Journal::kFileName));
        for (std::string line; std::getline(in, line);) {
            auto json = Engine::Json::Parse(line, "analytics.jsonl");
            if (json && json->value("backend", "") == "analytics" &&
                json->value("kind", "") == "progression")
                out.push_back(json->value("status", "") + " " + json->value("name", ""));
        }
        return out;
    }

    static int Listeners() {
        return Vesk::Signals::Get<Common::SignalStepFinish>()->ListenerCount() +
               Vesk::Signals::Get<Common::SignalStepStart>()->ListenerCount() +
               Vesk::Signals::Get<Common::SignalStepReady>()->ListenerCount();
    }
};

// A whole ordinary level: every customer paid and saved as they go, the VIP last, the level
// number raised, and the money the sum of the payments.
TEST_F(LevelFlow, ALevelPaysEachCustomerAndEndsOnTheVip) {
    Start(1);
    Engine::LogCapture log;
    Common* level = Level();
    const int32_t customers = level->NumberOfCharacterToDo();
    int32_t paid = 0;
    for (int32_t place = 0; place < customers; ++place) {
        ASSERT_TRUE(RunUntil(Cutting, 5.0f)) << place;
        ASSERT_EQ(Level(), level);
        EXPECT_EQ(level->NumberOfCharacterDone(), place);
        EXPECT_EQ(Customer()->IsVip(), place == customers - 1) << place;
        const int32_t before = Money();
        Finish(/*_lose=*/false, /*_perfect=*/place % 2 == 0);
        EXPECT_EQ(Money() - before, Common::CoinsFor(Customer() ? Customer()->Score01() : 1.0f,
                                                     Games::Setting::DefaultCharacterMoney()));
        paid += Money() - before;
    }
    ASSERT_TRUE(ThroughThePhoto(10.0f));
    EXPECT_EQ(Game::PlayerProgress()->Level(), 2);
    EXPECT_EQ(Money(), paid);
    // Places 0 and 2 were perfect; the count is saved with the payments.
    EXPECT_EQ(Game::PlayerProgress()->NumberPerfectCut(), 2);
    Vesk::Saves::SaveWriter::Flush();
    auto saved = Saves::PlayerProgress::Create(Saves::PlayerProgress::kSaveName);
    ASSERT_TRUE(saved->Load());
    EXPECT_EQ(saved->NumberPerfectCut(), 2);
    EXPECT_EQ(saved->NumberCutDone(), customers);
    EXPECT_EQ(level->CoinWin(), paid);
    // Which VIP comes is the global random's pick; that the last place is one is not.
    bool vipSat = false;
    for (const char* vip :
         {"vip_mayor", "vip_film_star", "vip_chef", "vip_rock_legend", "vip_champion"}) {
        vipSat = vipSat || log.Contains("Customer 3 of 3 sits: " + std::string(vip) + " (VIP)",
                                        Engine::LogLevel::Info);
    }
    EXPECT_TRUE(vipSat);
    // Completed under the number just played.
    EXPECT_EQ(Progressions(),
              (std::vector<std::string>{"start Level_0001", "complete Level_0001"}));

    // The panel's continue starts the next level with a new copy.
    ASSERT_TRUE(RunUntil([level] { return level->CurrentPhase() == Phase::Ended; }, 5.0f));
    Menus::MagicMenu::instanceTyped()->ButtonContinue();
    ASSERT_TRUE(RunUntil(Cutting, 5.0f));
    EXPECT_NE(Level(), level);
    EXPECT_TRUE(log.Contains("Level 2 starts: 4 customers", Engine::LogLevel::Info));
    EXPECT_EQ(Game::RetiredLevelCount(), 0);
}

// A perfect haircut shows the success banner and waits 1 s before the gift, 0.5 s when the
// banner is still up from before.
TEST_F(LevelFlow, APerfectSuccessWaitsLessWhileItsBannerIsStillUp) {
    Start(1);
    Finish(false);
    const int withBanner =
        FramesUntil([] { return !Cutting() && Level()->CurrentPhase() == Phase::HandOver; });
    EXPECT_TRUE(RunUntil(Cutting, 5.0f));
    // A banner that is up and stays up for the next customer.
    Engine::Node::Create("Banner")->AddComponent<Menus::Perfect>();
    ASSERT_TRUE(Menus::Perfect::IsLoaded());
    Finish(false);
    const int stillUp = FramesUntil([] { return Level()->CurrentPhase() == Phase::HandOver; });
    EXPECT_NEAR(withBanner * kFrame, 2.0f, 0.05f);
    EXPECT_NEAR(stillUp * kFrame, 1.5f, 0.05f);
}

// The paying hand rises with the payment, takes as many coins as were paid (as many as it
// holds), and is down again by the time the customer starts to slide out; the success takes
// no longer for it.
TEST_F(LevelFlow, ThePayingHandTakesTheCoinsAndIsDownBeforeTheSlideOut) {
    Start(1);
    Character* customer = Customer();
    Games::ArmCoin* hand = customer->GetArmCoin();
    ASSERT_NE(hand, nullptr);
    ASSERT_FALSE(hand->coins.empty());
    const int32_t before = Money();
    Finish(/*_lose=*/false, /*_perfect=*/false);
    const int32_t paid = Money() - before;
    EXPECT_TRUE(hand->animator.Get()->GetBool(Games::ArmCoin::kDisplayed));
    ASSERT_TRUE(RunUntil([hand] { return !hand->inHandCoins.empty(); }, 1.0f));
    const size_t expected = std::min(hand->coins.size(), static_cast<size_t>(std::max(paid, 1)));
    EXPECT_EQ(hand->inHandCoins.size(), expected);
    RunUntil([] { return false; }, 0.1f + Games::ArmCoin::kCoinInterval * expected);
    int shown = 0;
    for (const auto& coin : hand->inHandCoins)
        shown += coin.Get() && coin.Get()->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(expected));
    EXPECT_TRUE(hand->animator.Get()->GetBool(Games::ArmCoin::kDisplayed));
    ASSERT_TRUE(RunUntil([] { return Level()->CurrentPhase() == Phase::HandOver; }, 3.0f));
    EXPECT_FALSE(hand->animator.Get()->GetBool(Games::ArmCoin::kDisplayed));
    EXPECT_FALSE(hand->animator.Get()->IsPlaying()) << "the hand is down before the slide-out";
}

// A customer sliding out after paying, and the next one sliding in, are each drawn as one
// picture of the whole customer; the picture ends once the customer sits to be cut.
TEST_F(LevelFlow, ASlidingCustomerIsOnePictureUntilItSits) {
    Start(1);
    auto picture = [](Character* _c) -> Engine::Render::MovingPicture* {
        auto* p = _c ? _c->GetNode().GetComponent<Engine::Render::MovingPicture>() : nullptr;
        return p && p->IsActiveAndEnabled() ? p : nullptr;
    };
    EXPECT_EQ(picture(Customer()), nullptr) << "seated, drawn directly";
    Engine::Ref<Character> leaving(Customer());
    Finish(/*_lose=*/false);
    ASSERT_TRUE(RunUntil([] { return Engine::Render::MovingPicture::Spares() > 0; }, 5.0f))
        << "its picture's target is made while the customer pays";
    ASSERT_TRUE(RunUntil([&] { return picture(leaving.Get()) != nullptr; }, 5.0f))
        << "slides out as one picture";
    EXPECT_GT(picture(leaving.Get())->Held(), leaving.Get()->HairMeshes().size());
    ASSERT_TRUE(RunUntil(
        [&] { return Customer() && Customer() != leaving.Get() && picture(Customer()); }, 5.0f))
        << "the next slides in as one picture";
    ASSERT_TRUE(RunUntil([] { return Cutting(); }, 5.0f));
    EXPECT_EQ(picture(Customer()), nullptr) << "seated, drawn directly again";
    EXPECT_EQ(Engine::Render::MovingPicture::Spares(), 0u) << "no target kept while cutting";
}

// The customer thinks of the haircut they want while it is still to do, and says how it went
// when paying; the bubbles never stand between the finger and the hair.
TEST_F(LevelFlow, TheBubblesShowTheWantedCutThenTheScoreAndTakeNoFinger) {
    Start(1);
    Menus::SpeakingBubble* bubbles = Menus::SpeakingBubble::instanceTyped();
    ASSERT_NE(bubbles, nullptr);
    Engine::Node* thought = bubbles->thinkingBubbleNode.Get();
    ASSERT_TRUE(thought->ActiveInHierarchy());
    const Games::HairPattern* pattern = Customer()->GetHairPattern();
    ASSERT_NE(pattern, nullptr);
    ASSERT_TRUE(pattern->wantedImage);
    EXPECT_EQ(bubbles->thinkingBubblePatternImage.Get()->GetSprite(), pattern->wantedImage);

    // A finger on the thought bubble is a finger on the hair; the screen-wide button, when
    // something enables it, is what would take it. Fingers count from the lower-left corner, y
    // up; the bubble's bounds from the top.
    const Engine::Vector2 middle = Engine::UI::RectOf(*thought).ScreenBounds().Center();
    const Engine::Vector2 centre{middle.x, static_cast<float>(LevelTests::kHeight) - middle.y};
    Engine::Input::InjectDown(2, centre);
    Frame();
    EXPECT_FALSE(Vesk::EventSystemManager::IsPointerOverElement(2));
    Engine::Input::InjectUp(2, centre);
    Frame();
    Menus::SpeakingBubble::EnableFullscreenButton(nullptr);
    Engine::Input::InjectDown(2, centre);
    Frame();
    EXPECT_TRUE(Vesk::EventSystemManager::IsPointerOverElement(2));
    Engine::Input::InjectUp(2, centre);
    Menus::SpeakingBubble::DisableFullscreenButton();
    Frame();

    // The first cut puts the thought away; the payment brings the dots, then the face.
    Vesk::Signals::Get<Common::SignalStepStart>()->Dispatch();
    RunUntil([] { return false; }, 0.5f);
    EXPECT_FALSE(thought->ActiveInHierarchy());
    Finish(/*_lose=*/false);
    const int face = Menus::SpeakingBubble::SmileyFor(Customer()->Score());
    Engine::Node* speech = bubbles->speakingBubbleNode.Get();
    EXPECT_TRUE(speech->ActiveInHierarchy());
    RunUntil([] { return false; }, 2.2f);
    EXPECT_NEAR(bubbles->speakingBubbleSmileysCanvasGroup.Get()->Alpha(), 1.0f, 1e-3f);
    EXPECT_EQ(bubbles->speakingBubbleSmileyAngryNode.Get()->ActiveSelf(), face < 0);
    EXPECT_EQ(bubbles->speakingBubbleSmileySmileNode.Get()->ActiveSelf(), face == 0);
    EXPECT_EQ(bubbles->speakingBubbleSmileyHappyNode.Get()->ActiveSelf(), face > 0);
    // The next customer is ready: the face goes, the new wanted cut comes.
    ASSERT_TRUE(RunUntil(Cutting, 5.0f));
    RunUntil([] { return false; }, 0.5f);
    EXPECT_FALSE(speech->ActiveInHierarchy());
    EXPECT_TRUE(thought->ActiveInHierarchy());
}

// Declining the second chance restarts the level from its first customer with a new copy; the
// money earned stays earned. Taking it keeps the customer and its place.
TEST_F(LevelFlow, TheSecondChanceRestartsOrRetriesTheCustomer) {
    Start(1);
    Finish(false);
    const int32_t earned = Money();
    ASSERT_GT(earned, 0);
    ASSERT_TRUE(RunUntil(Cutting, 5.0f));

    // Taken: the same customer in the same place, cut again from a fresh head.
    Character* customer = Customer();
    Finish(/*_lose=*/true);
    ASSERT_TRUE(RunUntil([] { return Menus::Fail::IsLoaded(); }, 1.0f));
    ASSERT_TRUE(RunUntil([] { return Menus::Continue::IsLoaded(); }, 2.0f));
    // The video watched to the end: the screen has gone when the answer comes.
    std::function<void()> yes = std::move(Menus::Continue::YesCallback());
    Menus::Continue::YesCallback() = nullptr;
    ASSERT_TRUE(yes);
    Menus::Continue::Unloader().Start();
    yes();
    ASSERT_TRUE(RunUntil(Cutting, 1.0f));
    EXPECT_EQ(Customer(), customer);
    EXPECT_EQ(Level()->NumberOfCharacterDone(), 1);
    EXPECT_FALSE(customer->Lose());
    EXPECT_EQ(customer->Score(), 0.0f);

    // Declined: a new copy from the first customer, the money kept.
    Common* first = Level();
    const int listeners = Listeners();
    Finish(/*_lose=*/true);
    ASSERT_TRUE(RunUntil([] { return Menus::Continue::IsLoaded(); }, 3.0f));
    Menus::Continue::instanceTyped()->ButtonNo();
    ASSERT_TRUE(RunUntil(Cutting, 5.0f));
    EXPECT_NE(Level(), first);
    EXPECT_EQ(Level()->NumberOfCharacterDone(), 0);
    EXPECT_EQ(Money(), earned);
    EXPECT_EQ(Game::PlayerProgress()->Level(), 1);
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start Level_0001", "start Level_0001",
                                                        "fail Level_0001", "start Level_0001"}));
    Frame();
    // Nothing of the old copy is left: its customer, listeners and queues have all gone.
    EXPECT_EQ(Game::RetiredLevelCount(), 0);
    EXPECT_EQ(Listeners(), listeners);
}

// A lost tutorial customer is no failure: no banner, no offer; the arm shows, the hair comes
// back after 0.5 s and the customer is ready again after 1 s, taking no cut in between.
TEST_F(LevelFlow, ALostTutorialCustomerIsResetWithoutAnOffer) {
    Start(0);
    Character* customer = Customer();
    ASSERT_TRUE(customer->IsTuto());
    Finish(/*_lose=*/true);
    const size_t lostStrands = customer->HairMeshes().size();
    EXPECT_TRUE(RunUntil(
        [customer, lostStrands] { return customer->HairMeshes().size() > lostStrands; }, 0.6f));
    EXPECT_FALSE(customer->Lose());
    EXPECT_FALSE(customer->OnStateReady() || customer->OnStateCutStarted())
        << "between its reset and its ready signal the customer takes no cut";
    ASSERT_TRUE(RunUntil(Cutting, 0.6f));
    EXPECT_TRUE(customer->OnStateReady());
    EXPECT_EQ(Customer(), customer);
    EXPECT_EQ(Level()->NumberOfCharacterDone(), 0);
    for (int i = 0; i < 120; ++i) {
        Frame();
        ASSERT_FALSE(Menus::Fail::IsLoaded());
        ASSERT_FALSE(Menus::Continue::IsLoaded());
    }
}

// The rating prompt comes after the level whose end makes the level number 3, and only then.
TEST_F(LevelFlow, TheRatingPromptFollowsTheThirdLevelOnly) {
    Start(2);
    for (int32_t levelNumber : {3, 4}) {
        Common* level = Level();
        Game::instance()->DebugEndCurrentLevel();
        ASSERT_TRUE(ThroughThePhoto(10.0f));
        ASSERT_TRUE(RunUntil([level] { return level->CurrentPhase() == Phase::Ended; }, 10.0f));
        for (int i = 0; i < 3; ++i)  // the prompt's scene loads
            Frame();
        EXPECT_EQ(Game::PlayerProgress()->Level(), levelNumber);
        EXPECT_EQ(Menus::RateApp::IsLoaded(), levelNumber == 3) << levelNumber;
        if (Menus::RateApp::IsLoaded())
            Menus::RateApp::instanceTyped()->ButtonNo();
        Menus::MagicMenu::instanceTyped()->ButtonContinue();
        ASSERT_TRUE(RunUntil(Cutting, 5.0f));
    }
}

// The panel's continue tapped while the level end still runs (its last customer sliding out,
// the rating prompt and the listener removal to come): the old copy stops listening at once,
// finishes what it started while the next customer slides in, and goes.
TEST_F(LevelFlow, AContinueDuringTheLevelEndLeavesNothingOfTheOldCopyBehind) {
    Start(2);
    const int listeners = Listeners();
    Common* old = Level();
    Engine::Ref<Character> lastCustomer(Customer());
    Game::instance()->DebugEndCurrentLevel();
    ASSERT_TRUE(ThroughThePhoto(10.0f));
    ASSERT_EQ(old->CurrentPhase(), Phase::Ending)
        << "the continue comes before the end's last steps";
    ASSERT_TRUE(lastCustomer);
    Menus::MagicMenu::instanceTyped()->ButtonContinue();
    ASSERT_TRUE(RunUntil([old] { return Level() != old; }, 1.0f));
    ASSERT_EQ(Game::RetiredLevelCount(), 1) << "its slide-out still runs";
    EXPECT_FALSE(old->Listening());
    ASSERT_TRUE(RunUntil(Cutting, 5.0f));
    EXPECT_FALSE(lastCustomer) << "the old customer slid out and went";
    EXPECT_TRUE(Menus::RateApp::IsLoaded()) << "the old copy's last steps still ran";
    Frame();
    EXPECT_EQ(Game::RetiredLevelCount(), 0);
    EXPECT_EQ(Listeners(), listeners);
}

// A customer is made one frame after it is asked for, by nothing that owns it: if its level
// was replaced meanwhile, it goes again instead of sitting in nobody's chair.
TEST_F(LevelFlow, ACustomerMadeForAReplacedLevelGoesAgain) {
    Start(1);
    const int ready = Vesk::Signals::Get<Common::SignalStepReady>()->ListenerCount();
    Common* old = Level();
    Finish(false);
    // The slide-out has ended and the next customer is on its way.
    ASSERT_TRUE(RunUntil(
        [old] { return old->CurrentPhase() == Phase::HandOver && !old->CurrentCharacter().Get(); },
        5.0f));
    Engine::LogCapture log;
    Games::Levels::PreviewLevel::Install();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(log.Contains("made for a level that was replaced", Engine::LogLevel::Info));
    // The customer that was in the chair and the one made too late have both gone.
    EXPECT_EQ(Vesk::Signals::Get<Common::SignalStepReady>()->ListenerCount(), ready - 1);
    EXPECT_EQ(Game::RetiredLevelCount(), 0);
}

// A preview puts its level in place from the game scene's load callback: the session's first
// frame starts no level of its own over it, and opens no wallet.
TEST(Previews, KeepTheLevelTheyInstallAtLoad) {
    TestSupport::TempFolder folder;
    Menus::RegisterScreens();
    Games::RegisterGameScene();
    Games::Levels::PreviewLevel* installed = nullptr;
    Engine::SceneManager::LoadAsync(
        std::string(Games::Scenes::Game), Engine::LoadMode::Replace,
        [&](Engine::Scene&) { installed = Games::Levels::PreviewLevel::Install(); });
    for (int i = 0; i < 10; ++i)
        Engine::Host::RunFrame(kFrame);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(Game::CurrentLevel(), installed);
    EXPECT_EQ(Game::LevelsPlayedDuringSession(), 0);
    EXPECT_FALSE(Vesk::MenuManager::MenuIsLoadedOrInLoad("Menus.Wallet"));
}

// The debug keys do nothing during a hand-over.
TEST_F(LevelFlow, TheDebugKeysWaitForACustomerInTheChair) {
    Start(1);
    Game::instance()->DebugNextCharacter();
    EXPECT_TRUE(RunUntil([] { return Level()->CurrentPhase() == Phase::HandOver; }, 3.0f));
    Game::instance()->DebugNextCharacter();
    Game::instance()->DebugEndCurrentLevel();
    ASSERT_TRUE(RunUntil(Cutting, 5.0f));
    EXPECT_EQ(Level()->NumberOfCharacterDone(), 1);
    EXPECT_EQ(Game::PlayerProgress()->Level(), 1);
}

}  // namespace
