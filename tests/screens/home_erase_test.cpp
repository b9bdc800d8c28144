// "Erase my data" on the home screen: the question, and the erase with the fresh start that
// follows it inside the running program.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "economy/player_shop.h"
#include "economy/wallet.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/json.h"
#include "engine/assets/preferences.h"
#include "engine/assets/temp_folder.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/menus/menu_manager.h"
#include "framework/saves/persistent_data_path_file.h"
#include "framework/saves/save_writer.h"
#include "game/game.h"
#include "game/restart.h"
#include "game_registry.h"
#include "screens/home.h"
#include "screens/splash_screen.h"
#include "services/consent/consent_window.h"
#include "services/consent/desktop_promotion.h"
#include "services/local/journal.h"
#include "services/sdk/cross_promo.h"
#include "services/sdk/vantor_sdk.h"

namespace {

using Games::Game;
using Menus::Home;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kOldKey = "ErasedLater";

// A record's file as the disk holds it now; null when there is none.
template <class R>
std::unique_ptr<R> OnDisk() {
    Vesk::Saves::SaveWriter::Flush();
    auto record = R::Create(R::kSaveName);
    auto* file = dynamic_cast<Vesk::Saves::PersistentDataPathFile<R>*>(record->GetSaveSystem());
    if (!file || !std::filesystem::exists(file->FilePath()))
        return nullptr;
    EXPECT_TRUE(record->Load());
    return record;
}

class HomeErase : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::UI::Canvas::SetScreenSize({1080, 1920});
        Engine::Platform::SetScreenSize(1080, 1920);
        Games::Restart::SetStarter([this] {
            Vantor::DesktopPromotion::SetPreset(preset);  // what the run's --consent says
            Games::StartAgain();
        });
        Vantor::DesktopPromotion::SetPreset(preset);
        Games::StartAgain();
        ASSERT_TRUE(RunUntil(GameStarted, 5.0f));
    }

    static void Frame() {
        while (Engine::Render::Textures::PendingPreloads() > 0) {
            Engine::Render::Textures::UploadPreloaded(4);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Engine::Host::RunFrame(kFrame);
    }
    static bool RunUntil(const std::function<bool()>& _done, float _seconds) {
        for (int i = 0; i < static_cast<int>(_seconds / kFrame); ++i) {
            if (_done())
                return true;
            Frame();
        }
        return _done();
    }
    static bool GameStarted() {
        return Game::instance() && Game::PlayerProgress() && Game::CurrentLevel() &&
               Vesk::MenuManager::MenuIsLoaded<Menus::Wallet>();
    }

    // A player some way in: level 3, 600 coins, a tool bought, consent given, a preference and
    // an analytics line of their own; then the home screen open with sound switched off on
    // this visit, not yet saved.
    void Play() {
        Saves::PlayerProgress* progress = Game::PlayerProgress();
        progress->ResetLevel(3);
        progress->AddMoney(600);
        progress->IncrementNumberPerfectCut();
        progress->Save();
        auto shop = Saves::PlayerShop::Create(Saves::PlayerShop::kSaveName);
        shop->Load();
        shop->UnlockCutter("bought-tool");
        shop->Save();
        Engine::Preferences::SetInt(kOldKey, 7);
        Vantor::Local::Journal::Append("test", "old", {{"line", "old-line"}});
        if (preset != Vantor::ConsentPreset::Accepted)
            Vantor::DesktopPromotion::WindowAnswered(true);
        Home::Loader().Start();
        ASSERT_TRUE(RunUntil([] { return Home::IsLoaded(); }, 1.0f));
        Home::instanceTyped()->ButtonSwitchSound();
        ASSERT_TRUE(RunUntil([] { return !Game::PlayerSetting()->SoundEnabled(); }, 1.0f));
        RunUntil([] { return false; }, 0.5f);
        ASSERT_TRUE(Vantor::VantorSDK::CrossPromo().GetGdprValue());
        Vesk::Saves::SaveWriter::Flush();
        ASSERT_TRUE(folder.Has(Vantor::Local::Journal::kFileName));
        ASSERT_TRUE(folder.Has(Engine::Preferences::kFileName));
    }

    // Nothing of the old game on disk: each file gone or a new game's.
    void ExpectNothingOld() {
        if (auto progress = OnDisk<Saves::PlayerProgress>()) {
            EXPECT_EQ(progress->Level(), 0);
            EXPECT_EQ(progress->Money(), 0);
            EXPECT_EQ(progress->NumberPerfectCut(), 0);
        }
        if (auto setting = OnDisk<Saves::PlayerSetting>()) {
            EXPECT_TRUE(setting->SoundEnabled());
        }
        if (auto shop = OnDisk<Saves::PlayerShop>()) {
            EXPECT_FALSE(shop->CutterIsUnlocked("bought-tool"));
        }
        EXPECT_EQ(folder.Read(Engine::Preferences::kFileName).find(kOldKey), std::string::npos);
        EXPECT_EQ(folder.Read(Engine::Preferences::kFileName).find("GdprOptIn"), std::string::npos);
        EXPECT_EQ(folder.Read(Vantor::Local::Journal::kFileName).find("old-line"),
                  std::string::npos);
    }

    TestSupport::TempFolder folder;
    Vantor::ConsentPreset preset = Vantor::ConsentPreset::None;
};

TEST_F(HomeErase, NoOrTheBackKeyLeavesEverythingAsItWas) {
    Play();
    Home* home = Home::instanceTyped();
    Engine::Node* question = home->erasePanel.Get();
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->ActiveSelf()) << "closed when the screen opens";
    home->ButtonEraseYes();  // with no question up, nothing to say yes to
    Frame();
    EXPECT_FALSE(Games::Restart::Pending());

    // Back answers no: the question closes and the home screen stays.
    struct Answer {
        const char* name;
        std::function<void()> say;
    };
    const Answer answers[] = {{"no", [home] { home->ButtonEraseNo(); }},
                              {"back", [] { EXPECT_TRUE(Vesk::MenuManager::Back()); }}};
    // The question is drawn over the wallet and the end panel under it, the screen is not.
    const int wallet = Vesk::MenuManager::GetLoadedMenu<Menus::Wallet>()
                           ->GetNode()
                           .GetComponent<Engine::UI::Canvas>()
                           ->SortingOrder();
    const Engine::UI::Canvas* canvas = home->canvas.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_LT(canvas->SortingOrder(), wallet);
    for (const Answer& answer : answers) {
        home->ButtonEraseData();
        EXPECT_TRUE(question->ActiveSelf()) << answer.name;
        EXPECT_GT(canvas->SortingOrder(), wallet) << answer.name;
        answer.say();
        Frame();
        EXPECT_FALSE(question->ActiveSelf()) << answer.name;
        EXPECT_LT(canvas->SortingOrder(), wallet) << answer.name;
        EXPECT_FALSE(Games::Restart::Pending()) << answer.name;
        EXPECT_TRUE(Home::IsLoaded()) << answer.name;
    }
    RunUntil([] { return false; }, 0.5f);
    EXPECT_FALSE(Menus::SplashScreen::IsLoaded());
    EXPECT_EQ(Game::PlayerProgress()->Level(), 3);
    EXPECT_EQ(OnDisk<Saves::PlayerProgress>()->Money(), 600);
    EXPECT_NE(folder.Read(Engine::Preferences::kFileName).find(kOldKey), std::string::npos);
    EXPECT_NE(folder.Read(Vantor::Local::Journal::kFileName).find("old-line"), std::string::npos);
    EXPECT_TRUE(Vantor::VantorSDK::CrossPromo().GetGdprValue());
}

// Every old value is gone from disk and from memory, the unsaved switch is not written over
// the erase on the way out, and nothing cached writes an old value back once the new game
// runs: the splash, then level 0 with 0 coins in the wallet, and consent not given.
TEST_F(HomeErase, YesErasesTheDataAndStartsAgainAtTheSplash) {
    Play();
    Home* home = Home::instanceTyped();
    home->ButtonEraseData();
    home->ButtonEraseYes();
    EXPECT_TRUE(Games::Restart::Pending());
    Frame();
    EXPECT_FALSE(Games::Restart::Pending());
    EXPECT_FALSE(Home::IsLoaded());
    EXPECT_EQ(Game::instance(), nullptr);
    EXPECT_EQ(OnDisk<Saves::PlayerProgress>(), nullptr);
    EXPECT_EQ(OnDisk<Saves::PlayerSetting>(), nullptr);
    EXPECT_EQ(OnDisk<Saves::PlayerShop>(), nullptr);
    ExpectNothingOld();

    Frame();
    EXPECT_TRUE(Menus::SplashScreen::IsLoaded());
    ASSERT_TRUE(RunUntil(GameStarted, 5.0f));
    EXPECT_TRUE(RunUntil([] { return !Menus::SplashScreen::IsLoaded(); }, 2.0f));
    EXPECT_EQ(Game::PlayerProgress()->Level(), 0);
    EXPECT_EQ(Game::PlayerProgress()->Money(), 0);
    EXPECT_TRUE(Game::PlayerSetting()->SoundEnabled());
    EXPECT_FALSE(Engine::Preferences::HasKey(kOldKey));
    EXPECT_FALSE(Vantor::VantorSDK::CrossPromo().GetGdprValue());
    RunUntil([] { return false; }, 1.0f);
    const Engine::UI::Text* coins =
        Vesk::MenuManager::GetLoadedMenu<Menus::Wallet>()->moneyText.Get();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetText(), "0");
    ExpectNothingOld();
}

class HomeEraseAsked : public HomeErase {
  protected:
    HomeEraseAsked() { preset = Vantor::ConsentPreset::Ask; }
};

// A run that asks for consent at start asks again after the erase, whatever was answered.
TEST_F(HomeEraseAsked, TheConsentQuestionComesAgainAfterTheErase) {
    ASSERT_TRUE(RunUntil([] { return Vantor::ConsentWindow::IsLoaded(); }, 1.0f));
    Play();  // the window answered yes
    Home::instanceTyped()->ButtonEraseData();
    Home::instanceTyped()->ButtonEraseYes();
    Frame();
    EXPECT_FALSE(Vantor::VantorSDK::CrossPromo().GetGdprValue());
    ASSERT_TRUE(RunUntil([] { return Vantor::ConsentWindow::IsLoaded(); }, 1.0f));
    ExpectNothingOld();
}

}  // namespace
