#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/scene_single.h"
#include "game/level.h"
#include "services/remote_config/remote_config.h"

namespace Saves {
class PlayerProgress;
class PlayerSetting;
}  // namespace Saves

namespace Shops {
class Shop;
class Selectable;
class Poolable;
}  // namespace Shops

namespace Games {

namespace Levels {
class LevelPool;
class PreviewLevel;
}  // namespace Levels

// The session object of the game scene: loads the tuning, the player records, the shop and the
// VIP list in a fixed order, starts the first level, and is where every other part finds them.
class Game : public Vesk::SceneSingle<Game> {
  public:
    static constexpr std::string_view kClassName = "Games.Game";

    // One named step of the start-up, in the order it runs.
    struct Step {
        std::string_view name;
        void (Game::*run)();
    };
    static const std::vector<Step>& CreationSteps();
    static const std::vector<Step>& FirstFrameSteps();
    // Called with each step's name just before it runs (diagnostics and tests).
    static std::function<void(std::string_view)>& OnStep();

    Game();
    ~Game() override;

    static int32_t CrossPromoEvery();
    static int32_t BonusCoin();
    static Levels::Level* CurrentLevel();
    static Saves::PlayerProgress* PlayerProgress();
    static Saves::PlayerSetting* PlayerSetting();
    static int32_t LevelsPlayedDuringSession();
    static Shops::Shop* Shop();
    static Shops::Selectable* ShopCutter();
    static Shops::Poolable* ShopVip();
    // The session's variables that follow remote values ("CPEvery", "BonusCoin").
    static VantorTools::RemoteConfigClass RemoteConfigs();

    // Builds and starts a copy of the level for the player's level number.
    static void NextLevel();
    static void LevelsPlayedDuringSessionIncrement();
    void DebugEndCurrentLevel();
    void DebugNextCharacter();

    // Authored fields: the catalogue and its two categories the game uses.
    std::unique_ptr<Shops::Shop> shop;
    Shops::Selectable* shopCutter = nullptr;
    Shops::Poolable* shopVip = nullptr;
    std::unique_ptr<Levels::LevelPool> levelPool;

    // Copies replaced by a newer one that still have work under way (tests).
    static int RetiredLevelCount();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    friend class Levels::PreviewLevel;
    // Replaces the current level with the given one (the preview level's way in).
    static void InstallLevel(std::unique_ptr<Levels::Level> _level);
    // Makes _level the current one; the copy it replaces goes once its work is done.
    static void ReplaceLevel(std::unique_ptr<Levels::Level> _level);
    static void RetireIdleLevels();

    void RunSteps(const std::vector<Step>& _steps);

    // Creation.
    void Register();
    void ReadAppVersion();
    void LoadVipList();
    void LoadSetting();
    void LoadPlayerProgress();
    void LoadPlayerSetting();
    void InitializeShop();
    void ConfigureTweens();
    void InitializeVibration();
    void OpenVignette();
    // First frame.
    void LoadCutter();
    void UnloadSplashScreen();
    void OpenWallet();
    void StartNextLevel();
};

}  // namespace Games
