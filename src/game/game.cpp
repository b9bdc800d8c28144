/*
 * Runs the game session: it loads the shop and the level pool, goes through one list of named
 * steps at creation and another on the first frame, and then moves from level to level. State
 * shared across sessions sits in Statics, reached through S(), while the shop and the level pool
 * belong to the Game object and go with it. A level in play is a copy of a catalogue asset. When
 * another takes its place, the old copy is retired and destroyed at the end of a frame once it is
 * idle.
 */
#include "game/game.h"

#include "economy/wallet.h"
#include "framework/menus/menu_manager.h"
#include "screens/splash_screen.h"
#include "screens/vignette.h"

#include "characters/character.h"
#include "cutters/cutter.h"
#include "cutters/vibration.h"
#include "economy/app_version.h"
#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_log.h"
#include "framework/saves/leftovers.h"
#include "game/character_vip_list.h"
#include "game/common.h"
#include "game/level_pool.h"
#include "game/phone_events.h"
#include "game/preview_level.h"
#include "game/setting.h"
#include "shop/catalogue.h"
#include "shop/catalogue_loader.h"

namespace Games {
namespace {

// Process-wide: they outlive a reload of the game scene.
struct Statics {
    // Null until a level is first installed, so readers have to allow for that.
    std::unique_ptr<Levels::Level> currentLevel;
    // Replaced copies kept until nothing under way refers to them.
    std::vector<std::unique_ptr<Levels::Level>> retiredLevels;
    std::unique_ptr<Saves::PlayerProgress> playerProgress;
    std::unique_ptr<Saves::PlayerSetting> playerSetting;
    int32_t levelsPlayedDuringSession = 0;
    // This and bonusCoin are starting values; RemoteConfigs hands out their addresses so they can
    // be overwritten.
    int32_t crossPromoEvery = 3;
    int32_t bonusCoin = 200;
};

Statics& S() {
    static Statics statics;
    // The initialiser of this second static registers the reset once. The reset calls S() itself,
    // so RegisterReset must store it rather than run it at once, which would re-enter this
    // initialiser.
    static bool registered = [] {
        Engine::RegisterReset("Games::Game", [] {
            // Assigning over the same object destroys the levels and records but keeps the
            // addresses of its fields, so pointers given out by RemoteConfigs remain valid.
            S() = Statics{};
            Game::OnStep() = nullptr;
        });
        return true;
    }();
    (void)registered;
    return statics;
}

// Two keys of the window for trying the flow out, while a customer is being cut: end the
// level, or pay the customer.
constexpr SDL_Keycode kDebugEndLevelKey = SDLK_F8;
constexpr SDL_Keycode kDebugNextCharacterKey = SDLK_F9;

void HandleDebugKeys(const SDL_Event& _event) {
    // Repeats are ignored, so holding a key down does not end several levels or pay several
    // customers.
    if (_event.type != SDL_KEYDOWN || _event.key.repeat)
        return;
    Game* game = Game::instance();
    if (!game)
        return;
    if (_event.key.keysym.sym == kDebugEndLevelKey)
        game->DebugEndCurrentLevel();
    else if (_event.key.keysym.sym == kDebugNextCharacterKey)
        game->DebugNextCharacter();
}

// The level controller of the current level while a customer is in the chair and being cut;
// none during a hand-over, an outcome or the level end.
Levels::Common* CuttingLevel() {
    // The cast gives null both for no level at all and for a level of another kind.
    auto* level = dynamic_cast<Levels::Common*>(S().currentLevel.get());
    if (!level || level->CurrentPhase() != Levels::Common::Phase::Cutting ||
        !level->CurrentCharacter().Get())
        return nullptr;
    return level;
}

}  // namespace

// The order matters: Register makes this object the instance before other steps run, and
// ReadAppVersion must stay ahead of the steps that load the player's records.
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

// These wait for the first frame so that a preview can install its level after creation;
// OpenWallet and StartNextLevel check for it.
const std::vector<Game::Step>& Game::FirstFrameSteps() {
    static const std::vector<Step> steps = {
        {"LoadCutter", &Game::LoadCutter},
        {"UnloadSplashScreen", &Game::UnloadSplashScreen},
        {"OpenWallet", &Game::OpenWallet},
        {"NextLevel", &Game::StartNextLevel},
    };
    return steps;
}

// Returned by reference so that a caller can assign an observer. An empty function means that
// nobody listens.
std::function<void(std::string_view)>& Game::OnStep() {
    static std::function<void(std::string_view)> onStep;
    return onStep;
}

Game::Game() {
    S();
    // A Game is built anew with its scene, but the host's stages and handlers belong to the
    // process. Adding them again would handle one key press twice, so that a single F9 could pay
    // two customers.
    static bool wired = [] {
        Engine::Host::AddStage(Engine::HostStage::EndOfFrame, RetireIdleLevels);
        Engine::Host::AddEventHandler(HandleDebugKeys);
        return true;
    }();
    (void)wired;
    PhoneEvents::Install();
    shop = Shops::LoadShop();
    levelPool = Levels::LevelPool::Load();
    // The first category of each kind wins. Both pointers lead into the shop's own categories and
    // are valid only as long as this shop lives.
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
        // The observer hears a step's name before the step runs, so if a step fails, the last name
        // heard is the one at fault.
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
    // Worked out before the base OnDestroy, so that it compares against the instance as it stood
    // on entry.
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
    // A reloaded scene replaces the record object, so a pointer obtained earlier from
    // Game::PlayerProgress() dangles; fetch it again instead of keeping it. The same goes for the
    // player setting below.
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

// A preview shows only itself.
void Game::OpenWallet() {
    if (dynamic_cast<Levels::PreviewLevel*>(S().currentLevel.get()))
        return;
    // A wallet still being loaded counts too, so a second one is not started beside it.
    if (!Vesk::MenuManager::MenuIsLoadedOrInLoad(Vesk::ClassNameOf<Menus::Wallet>()))
        Menus::Wallet::Loader().Start();
}

// A preview put its own level in place before this first frame: it keeps it.
void Game::StartNextLevel() {
    // With no level yet the cast gives null and play begins normally. An ordinary level left from
    // before a scene reload does not hold NextLevel back either.
    if (dynamic_cast<Levels::PreviewLevel*>(S().currentLevel.get()))
        return;
    NextLevel();
}

void Game::NextLevel() {
    Game* game = instance();
    if (!game || !game->levelPool) {
        Engine::Log::Error("No level catalogue is loaded: no level can start");
        return;
    }
    // Without a progress record the game starts from level 0.
    int32_t number = S().playerProgress ? S().playerProgress->Level() : 0;
    const Levels::Level* asset = game->levelPool->GetLevel(number);
    // This exit and the one above come before ReplaceLevel, so a failure leaves the current level
    // in place.
    if (!asset) {
        Engine::Log::Error("The level catalogue has no level for level " + std::to_string(number) +
                           " and no default level");
        return;
    }
    // Playing a copy keeps the catalogue's asset unchanged. Default, for one, stores its chosen
    // VIP in the copy, so a replayed level chooses again.
    ReplaceLevel(asset->Copy());
    // Started only after it has become current, so code reached from StartLevel finds it through
    // Game::CurrentLevel.
    S().currentLevel->StartLevel();
}

// Unlike NextLevel, this does not call StartLevel; starting the level is left to the caller.
void Game::InstallLevel(std::unique_ptr<Levels::Level> _level) {
    ReplaceLevel(std::move(_level));
}

// NextLevel may run inside the old copy's own queues (a restart's end action), so the old copy
// is never destroyed here.
void Game::ReplaceLevel(std::unique_ptr<Levels::Level> _level) {
    if (S().currentLevel) {
        // Retired before the move, while it is still the current level.
        S().currentLevel->Retire();
        S().retiredLevels.push_back(std::move(S().currentLevel));
    }
    S().currentLevel = std::move(_level);
}

// Runs at the host's end-of-frame stage. A copy that is still busy stays in the list and is tested
// again next frame.
void Game::RetireIdleLevels() {
    std::erase_if(S().retiredLevels,
                  [](const std::unique_ptr<Levels::Level>& _level) { return _level->IsIdle(); });
}

int Game::RetiredLevelCount() {
    return static_cast<int>(S().retiredLevels.size());
}

void Game::LevelsPlayedDuringSessionIncrement() {
    ++S().levelsPlayedDuringSession;
}

// CuttingLevel gives null during hand-overs and outcomes, so the key then does nothing.
void Game::DebugEndCurrentLevel() {
    if (Levels::Common* level = CuttingLevel())
        level->FinishLevel();
}

void Game::DebugNextCharacter() {
    if (Levels::Common* level = CuttingLevel())
        level->StepFinishComplete();
}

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

// Null when no Game exists. The shop belongs to that Game, so neither it nor the two category
// pointers below should be kept across a scene reload.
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
