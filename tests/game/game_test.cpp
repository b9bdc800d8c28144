/*
 * Runs the Game component through whole sessions and checks its start-up order, its save files and
 * its hand-overs. StartGame registers the screens, creates the component and runs one frame while
 * recording each step the game reports. The tests then look at the static accessors, which serve
 * the current session. Destroying a node takes effect only once a frame has run, so tests that end
 * a session run one before checking or starting again.
 */
#include "game/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/app_version.h"
#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "engine/app/host.h"
#include "engine/assets/temp_folder.h"
#include "engine/haptics/recording_haptics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/menus/menu_manager.h"
#include "framework/saves/hex_text.h"
#include "framework/saves/save_writer.h"
#include "game/common.h"
#include "game/game_scene.h"
#include "game/setting.h"
#include "screens/screens.h"
#include "screens/splash_scene.h"
#include "screens/splash_screen.h"
#include "screens/vignette.h"
#include "shop/catalogue.h"

namespace {

using Games::Game;

// The item a first start must find selected in the cutter shop.
const std::string kClippers = "0c3c5c36-439d-43c0-b07c-dfe8dd161395";

// Returns the reported steps in order and hands the new node back through the reference.
std::vector<std::string> StartGame(Engine::Node*& _node) {
    Menus::RegisterScreens();
    std::vector<std::string> steps;
    // Set before the component is added, because the first ten steps already run inside
    // AddComponent.
    Game::OnStep() = [&](std::string_view _name) { steps.emplace_back(_name); };
    _node = Engine::Node::Create("Game");
    _node->AddComponent<Game>();
    // Separates the steps run at creation from the four that wait for the first frame.
    steps.push_back("-- created --");
    Engine::Host::RunFrame(0.02f);
    // The hook captures a local vector by reference, so it must be gone before this function
    // returns.
    Game::OnStep() = nullptr;
    return steps;
}

TEST(Game, StartsUpInOrderAndWritesOnlyTheVersionAndTheShop) {
    TestSupport::TempFolder folder;
    // Installed before the start, so that InitializeVibration is counted by the recorder.
    auto& haptics = Engine::RecordingHaptics::Install();
    Engine::Node* node = nullptr;
    std::vector<std::string> steps = StartGame(node);
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "Register", "ReadAppVersion", "LoadVipList", "LoadSetting",
                         "LoadPlayerProgress", "LoadPlayerSetting", "InitializeShop",
                         "ConfigureTweens", "InitializeVibration", "OpenVignette", "-- created --",
                         "LoadCutter", "UnloadSplashScreen", "OpenWallet", "NextLevel"}));

    ASSERT_EQ(Game::instance(), node->GetComponent<Game>());
    ASSERT_NE(Game::PlayerProgress(), nullptr);
    ASSERT_NE(Game::PlayerSetting(), nullptr);
    EXPECT_EQ(Game::PlayerProgress()->Level(), 0);  // a first start plays level number 0
    EXPECT_TRUE(Game::PlayerSetting()->VibratorEnabled());
    EXPECT_TRUE(Saves::AppVersion::VersionUpdated());
    EXPECT_EQ(Games::Setting::HairColors().size() >= 8, true);
    ASSERT_NE(Game::ShopCutter(), nullptr);
    ASSERT_NE(Game::ShopVip(), nullptr);
    ASSERT_NE(Game::ShopCutter()->SelectedItem(), nullptr);
    EXPECT_EQ(Game::ShopCutter()->SelectedItem()->ID(), kClippers);
    EXPECT_EQ(haptics.prepared, 1);
    // A first start plays the tutorial level.
    auto* level = dynamic_cast<Games::Levels::Common*>(Game::CurrentLevel());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->NumberOfCharacterDone(), 0);
    EXPECT_EQ(Game::LevelsPlayedDuringSession(), 1);
    EXPECT_EQ(Game::CrossPromoEvery(), 3);
    EXPECT_EQ(Game::BonusCoin(), 200);
    // The vignette is opened during creation but is checked only after one more frame.
    Engine::Host::RunFrame(0.02f);
    EXPECT_TRUE(Vesk::MenuManager::MenuIsLoaded<Menus::Vignette>());

    // Pending saves are written out first, so the folder can be inspected.
    Vesk::Saves::SaveWriter::Flush();
    using Vesk::Saves::ConvertAsciiToHex;
    // Save names are turned into hexadecimal text to form the file name.
    EXPECT_TRUE(folder.Has(ConvertAsciiToHex("AppVersion") + ".save"));
    EXPECT_TRUE(folder.Has(ConvertAsciiToHex("DefaultPlayerShop") + ".save"));
    // Exactly two files: starting a game leaves the progress and the settings unwritten until
    // something saves them.
    EXPECT_EQ(folder.Count(), 2);

    node->Destroy();
    Engine::Host::RunFrame(0.02f);
    EXPECT_EQ(Game::instance(), nullptr);
    EXPECT_EQ(haptics.released, 1);
}

TEST(Game, ASecondStartReadsWhatTheFirstSaved) {
    TestSupport::TempFolder folder;
    Engine::Node* node = nullptr;
    StartGame(node);
    Game::PlayerProgress()->AddMoney(35);
    Game::PlayerProgress()->IncrementLevel();
    // Only this call stores the 35 coins and the new level; the test itself never flushes before
    // starting again.
    Game::PlayerProgress()->Save();
    EXPECT_EQ(Game::LevelsPlayedDuringSession(), 1);  // the tutorial level started
    node->Destroy();
    Engine::Host::RunFrame(0.02f);

    // Same process, the scene again: the records are loaded again, the counter lives on.
    StartGame(node);
    EXPECT_EQ(Game::PlayerProgress()->Money(), 35);
    EXPECT_EQ(Game::PlayerProgress()->Level(), 1);
    // The counter was 1 after the first start and is not reset with the session, so this start
    // makes it 2. The level is 1 because it comes from the save.
    EXPECT_EQ(Game::LevelsPlayedDuringSession(), 2);
    EXPECT_FALSE(Saves::AppVersion::VersionUpdated());

    // A new process: the session counter starts again at 0.
    Engine::ResetAll();
    // The reset clears process state but not the files, so the folder is set again for the next
    // start to read the same saves.
    Engine::Paths::SetPersistentDir(folder.Path());
    EXPECT_EQ(Game::LevelsPlayedDuringSession(), 0);
    StartGame(node);
    EXPECT_EQ(Game::PlayerProgress()->Money(), 35);
    node->GetComponent<Game>()->DebugEndCurrentLevel();  // during the hand-over: nothing happens
    node->GetComponent<Game>()->DebugNextCharacter();
}

// Two sessions overlap here, and the haptics must stay prepared for the one that remains.
TEST(Game, AReplacedSessionLeavesTheHapticsToTheNewOne) {
    TestSupport::TempFolder folder;
    auto& haptics = Engine::RecordingHaptics::Install();
    Engine::Node* first = nullptr;
    StartGame(first);
    Engine::Node* second = nullptr;
    StartGame(second);  // the newest wins; the first goes at the end of the frame
    EXPECT_EQ(Game::instance(), second->GetComponent<Game>());
    EXPECT_EQ(haptics.prepared, 2);
    // The frame inside StartGame has already removed the first session, so a zero here shows that
    // its departure released nothing.
    EXPECT_EQ(haptics.released, 0);

    second->Destroy();
    Engine::Host::RunFrame(0.02f);
    EXPECT_EQ(haptics.released, 1);
}

TEST(Game, TheSplashHandsOverToTheGameSceneWhichClosesIt) {
    TestSupport::TempFolder folder;
    Menus::RegisterScreens();
    Games::RegisterGameScene();
    Engine::SceneManager::LoadAsync("Menu_SplashScreen", Engine::LoadMode::Replace);
    int frame = 0;
    // Waits at most 40 frames of 0.25 seconds, 10 seconds of game time, and stops as soon as a
    // session exists.
    for (; frame < 40 && !Game::instance(); ++frame)
        Engine::Host::RunFrame(0.25f);
    ASSERT_NE(Game::instance(), nullptr);
    ASSERT_NE(Game::PlayerProgress(), nullptr);
    EXPECT_EQ(Game::PlayerProgress()->Level(), 0);

    // The session's first frame starts closing the splash, which then goes with its animation.
    for (int i = 0; i < 6; ++i)
        Engine::Host::RunFrame(0.25f);
    // Six more frames give the closing animation 1.5 seconds to finish.
    EXPECT_FALSE(Vesk::MenuManager::MenuIsLoaded<Menus::SplashScreen>());
    ASSERT_NE(Game::ShopCutter(), nullptr);
    EXPECT_NE(Game::ShopCutter()->SelectedItem(), nullptr);
}

}  // namespace
