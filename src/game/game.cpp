#include "game/game.h"

#include "economy/wallet.h"
#include "framework/menus/menu_manager.h"
#include "screens/splash_screen.h"
#include "screens/vignette.h"

#include "cutters/cutter.h"
#include "cutters/vibration.h"
#include "economy/app_version.h"
#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_log.h"
#include "framework/saves/leftovers.h"
#include "game/character_vip_list.h"
#include "game/setting.h"
#include "shop/catalogue.h"
#include "shop/catalogue_loader.h"

namespace Games {
namespace {

// Process-wide: they outlive a reload of the game scene.
struct Statics {
    std::unique_ptr<Levels::Level> currentLevel;
    std::unique_ptr<Saves::PlayerProgress> playerProgress;
    std::unique_ptr<Saves::PlayerSetting> playerSetting;
    int32_t levelsPlayedDuringSession = 0;
    int32_t crossPromoEvery = 3;
    int32_t bonusCoin = 200;
};

Statics& S() {
    static Statics statics;
    static bool registered = [] {
        Engine::RegisterReset("Games::Game", [] {
            S() = Statics{};
            Game::OnStep() = nullptr;
        });
        return true;
    }();
    (void)registered;
    return statics;
}

// No level catalogue is authored yet, so there is no level to start.
std::unique_ptr<Levels::Level> CopyLevelFor(int32_t) {
    return nullptr;
}

}  // namespace

const std::vector<Game::Step>& Game::CreationSteps() {
    static const std::vector<Step> steps = {
        {"Register", &Game::Register},
        {"ReadAppVersion", &Game::ReadAppVersion},
        {"LoadVipList", &Game::LoadVipList},
        {"LoadSetting", &Game::LoadSetting},
        {"LoadPlayerProgress", &Game::LoadPlayerProgress},
        {"LoadPlayerSetting", &Game::LoadPlayerSetting},
        {"InitializeShop", &Game::InitializeShop},
        {"ConfigureTweens", &Game::ConfigureTweens},
        {"InitializeVibration", &Game::InitializeVibration},
        {"OpenVignette", &Game::OpenVignette},
    };
    return steps;
}

const std::vector<Game::Step>& Game::FirstFrameSteps() {
    static const std::vector<Step> steps = {
        {"LoadCutter", &Game::LoadCutter},
        {"UnloadSplashScreen", &Game::UnloadSplashScreen},
        {"OpenWallet", &Game::OpenWallet},
        {"NextLevel", &Game::StartNextLevel},
    };
    return steps;
}

std::function<void(std::string_view)>& Game::OnStep() {
    static std::function<void(std::string_view)> onStep;
    return onStep;
}

Game::Game() {
    S();
    shop = Shops::LoadShop();
    for (const auto& category : shop->Categories()) {
        if (!shopCutter)
            shopCutter = dynamic_cast<Shops::Selectable*>(category.get());
        if (!shopVip)
            shopVip = dynamic_cast<Shops::Poolable*>(category.get());
    }
    if (!shopCutter)
        Engine::Log::Warning("The shop has no tool category: no tool can be equipped");
    if (!shopVip)
        Engine::Log::Warning("The shop has no VIP category");
}

Game::~Game() = default;

void Game::RunSteps(const std::vector<Step>& _steps) {
    for (const Step& step : _steps) {
        if (OnStep())
            OnStep()(step.name);
        (this->*step.run)();
    }
}

void Game::OnCreate() {
    RunSteps(CreationSteps());
}

void Game::OnStart() {
    RunSteps(FirstFrameSteps());
}

void Game::OnDestroy() {
    // An older session replaced by a newer one leaves the haptics prepared for the newer one.
    Game* current = instance();
    bool replaced = current && current != this;
    SceneSingle<Game>::OnDestroy();
    if (!replaced)
        Vibration::Destroy();
}

void Game::Register() {
    SceneSingle<Game>::OnCreate();
}

void Game::ReadAppVersion() {
    // Before the first record is read: what writers killed mid-save left behind goes.
    Vesk::Saves::RemoveLeftoverTemporaryFiles();
    Saves::AppVersion::Initialize();
}

void Game::LoadVipList() {
    CharacterVipList::Load();
}

void Game::LoadSetting() {
    Setting::Load();
}

void Game::LoadPlayerProgress() {
    S().playerProgress = Saves::PlayerProgress::Create(Saves::PlayerProgress::kSaveName);
    S().playerProgress->Load();
}

void Game::LoadPlayerSetting() {
    S().playerSetting = Saves::PlayerSetting::Create(Saves::PlayerSetting::kSaveName);
    S().playerSetting->Load();
}

void Game::InitializeShop() {
    if (shop)
        shop->Initialize();
}

// Room for the busiest screens up front, so play never grows the pool. The tween module logs
// only errors already.
void Game::ConfigureTweens() {
    Engine::Tweens::SetCapacity(2000, 250);
    Engine::Tweens::SetLogLevel(Engine::Tweens::LogLevel::ErrorsOnly);
}

void Game::InitializeVibration() {
    Vibration::Initialize();
}

void Game::OpenVignette() {
    Menus::Vignette::Loader().Start();
}

void Game::LoadCutter() {
    Cutter::LoadCutter();
}

void Game::UnloadSplashScreen() {
    if (Vesk::MenuManager::MenuIsLoaded<Menus::SplashScreen>()) {
        Menus::SplashScreen::Unloader().Start();
    }
}

void Game::OpenWallet() {
    if (!Vesk::MenuManager::MenuIsLoadedOrInLoad(Vesk::ClassNameOf<Menus::Wallet>()))
        Menus::Wallet::Loader().Start();
}

void Game::StartNextLevel() {
    NextLevel();
}

void Game::NextLevel() {
    int32_t level = S().playerProgress ? S().playerProgress->Level() : 0;
    std::unique_ptr<Levels::Level> copy = CopyLevelFor(level);
    if (!copy)
        return;
    S().currentLevel = std::move(copy);  // the previous copy is released here
    S().currentLevel->StartLevel();
}

void Game::InstallLevel(std::unique_ptr<Levels::Level> _level) {
    S().currentLevel = std::move(_level);
}

void Game::LevelsPlayedDuringSessionIncrement() {
    ++S().levelsPlayedDuringSession;
}

void Game::DebugEndCurrentLevel() {
    if (S().currentLevel)
        S().currentLevel->FinishLevel();
}

// Completing the customer in the chair is the level controller's; without one there is none.
void Game::DebugNextCharacter() {}

int32_t Game::CrossPromoEvery() {
    return S().crossPromoEvery;
}
int32_t Game::BonusCoin() {
    return S().bonusCoin;
}
Levels::Level* Game::CurrentLevel() {
    return S().currentLevel.get();
}
Saves::PlayerProgress* Game::PlayerProgress() {
    return S().playerProgress.get();
}
Saves::PlayerSetting* Game::PlayerSetting() {
    return S().playerSetting.get();
}
int32_t Game::LevelsPlayedDuringSession() {
    return S().levelsPlayedDuringSession;
}

VantorTools::RemoteConfigClass Game::RemoteConfigs() {
    return {"Games.Game",
            {{"CPEvery", "Game.crossPromoEvery", &S().crossPromoEvery},
             {"BonusCoin", "Game.bonusCoin", &S().bonusCoin}},
            {}};
}

Shops::Shop* Game::Shop() {
    Game* game = instance();
    return game ? game->shop.get() : nullptr;
}
Shops::Selectable* Game::ShopCutter() {
    Game* game = instance();
    return game ? game->shopCutter : nullptr;
}
Shops::Poolable* Game::ShopVip() {
    Game* game = instance();
    return game ? game->shopVip : nullptr;
}

}  // namespace Games
