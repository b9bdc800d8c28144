/*
 * Runs the path from a shop item ID to an equipped tool, and the parsing of the templates those
 * tools are built from. The fixture starts a real Game session, so LoadCutter can look up the
 * item, test its lock, change the shop's selection and replace the tool that LoadedCutter returns.
 * The tests identify the result by dynamic_cast to the concrete tool class and by the ID of the
 * selected item. The last two tests use no fixture: one needs the shop to be absent, the other
 * drives CutterTemplate and Equip directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "cutters/cutter.h"
#include "cutters/cutter_template.h"
#include "cutters/katana_cutter.h"
#include "cutters/scissor_cutter.h"
#include "cutters/tondeuse_cutter.h"
#include "economy/player_shop.h"
#include "engine/app/host.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "framework/saves/save_writer.h"
#include "framework/signals/signal_hub.h"
#include "game/common.h"
#include "game/game.h"
#include "screens/screens.h"
#include "shop/catalogue.h"

namespace {

using Games::Cutter;
using Games::Game;

// The tests lean on the catalogue's defaults for these IDs: the clippers are the default tool, and
// the scissors stay locked until a test unlocks them.
const std::string kClippers = "0c3c5c36-439d-43c0-b07c-dfe8dd161395";
const std::string kScissors = "e90d6ba3-1ad7-41bb-a5ef-11a504a6cd8f";
const std::string kBlade = "5f47528e-7c8b-496f-a335-c571648db318";

class LoadCutter : public ::testing::Test {
  protected:
    void SetUp() override {
        Menus::RegisterScreens();
        Engine::Node::Create("Game")->AddComponent<Game>();
        Engine::Host::RunFrame(0.02f);  // the session's first frame equips the selected tool
    }
    // The result is dereferenced unchecked by the tests, so _id must be in the catalogue.
    static Shops::Item* Item(const std::string& _id) { return Game::ShopCutter()->GetItem(_id); }
    TestSupport::TempFolder folder;
};

TEST_F(LoadCutter, TheSessionEquipsTheSelectedToolOnItsFirstFrame) {
    EXPECT_NE(dynamic_cast<Games::TondeuseCutter*>(Cutter::LoadedCutter()), nullptr);
}

TEST_F(LoadCutter, ALockedOrUnknownToolFallsBackToTheDefaultAndSelectsIt) {
    for (const std::string& id : {kScissors, std::string("no such tool"), std::string()}) {
        // Selecting the blade first gives the fallback something to undo. Were the clippers still
        // selected, the ID check below would pass even if LoadCutter left the selection alone.
        Game::ShopCutter()->SetSelectedItem(*Item(kBlade));  // a stale selection
        Cutter::LoadCutter(id);
        EXPECT_NE(dynamic_cast<Games::TondeuseCutter*>(Cutter::LoadedCutter()), nullptr) << id;
        EXPECT_EQ(Game::ShopCutter()->SelectedItem()->ID(), kClippers) << id;
    }
    // Flushing and then loading a second PlayerShop checks what was saved, not just the state of
    // the shop object in memory.
    Vesk::Saves::SaveWriter::Flush();
    auto shop = Saves::PlayerShop::Create(Saves::PlayerShop::kSaveName);
    shop->Load();
    EXPECT_EQ(shop->LastCutterUsed(), kClippers);
}

TEST_F(LoadCutter, AnUnlockedToolIsEquippedAndSelected) {
    Item(kScissors)->SetIsUnlocked(true);
    Cutter::LoadCutter(kScissors);
    EXPECT_NE(dynamic_cast<Games::ScissorCutter*>(Cutter::LoadedCutter()), nullptr);
    EXPECT_EQ(Game::ShopCutter()->SelectedItem()->ID(), kScissors);
    Cutter::LoadCutter();  // the selected one
    EXPECT_NE(dynamic_cast<Games::ScissorCutter*>(Cutter::LoadedCutter()), nullptr);
}

TEST_F(LoadCutter, AReplacedToolStopsListeningAtOnce) {
    using Finish = Games::Levels::Common::SignalStepFinish;
    // Counted while the old tool is equipped. Getting the same number after the swap means its
    // listener went as the new tool's was added; one more would mean both tools react to the end
    // of a step.
    const int before = Vesk::Signals::Get<Finish>()->ListenerCount();
    Cutter* old = Cutter::LoadedCutter();
    Engine::Ref<Cutter> oldRef(old);
    Item(kBlade)->SetIsUnlocked(true);
    Cutter::LoadCutter(kBlade);
    // The old tool is still there until the end of the frame, but deaf already.
    ASSERT_NE(oldRef.Get(), nullptr);
    EXPECT_FALSE(old->Enabled());
    EXPECT_EQ(Vesk::Signals::Get<Finish>()->ListenerCount(), before);
    EXPECT_NE(dynamic_cast<Games::KatanaCutter*>(Cutter::LoadedCutter()), nullptr);
    Engine::Host::RunFrame(0.02f);
    EXPECT_EQ(oldRef.Get(), nullptr);
}

TEST(LoadCutterWithoutShop, AMissingToolCategoryIsLoggedAndTheDefaultToolEquipped) {
    // No Game is created here, so there is no shop to ask, and LoadCutter must still leave a
    // usable tool behind.
    Engine::LogCapture log;
    Cutter::LoadCutter("anything");
    EXPECT_TRUE(log.Contains("no tool category", Engine::LogLevel::Warning));
    EXPECT_NE(dynamic_cast<Games::TondeuseCutter*>(Cutter::LoadedCutter()), nullptr);
}

TEST(CutterTemplates, EveryKindLoadsAndABrokenTemplateSaysWhy) {
    for (const char* path : {"cutters/Clippers.json", "cutters/Scissors.json", "cutters/Blade.json",
                             "cutters/CircularSaw.json", "cutters/Gun.json"}) {
        // A fresh capture per template ties a stray warning or error to the path printed with the
        // failure.
        Engine::LogCapture log;
        const Games::CutterTemplate* tool = Games::CutterTemplate::Load(path);
        ASSERT_NE(tool, nullptr) << path;
        Cutter* made = Cutter::Equip(*tool);
        ASSERT_NE(made, nullptr) << path;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0)
            << path;
    }
    struct Case {
        const char* text;
        const char* says;
    };
    // Three different failures: valid JSON with a kind nobody registered, text that breaks off and
    // is reported with file and line, and valid JSON whose top level is an array.
    const Case broken[] = {
        {"{\"kind\": \"Hammer\"}", "unknown kind \"Games.Hammer\""},
        {"{\"kind\": ", "Tool template broken.json:1"},
        {"[1, 2]", "is not a JSON object"},
    };
    for (const Case& c : broken) {
        Engine::LogCapture log;
        Games::CutterData data;
        EXPECT_FALSE(Games::CutterTemplate::Parse("broken.json", c.text, data)) << c.text;
        EXPECT_TRUE(log.Contains(c.says, Engine::LogLevel::Error)) << c.text;
    }
    Engine::LogCapture log;
    EXPECT_EQ(Games::CutterTemplate::Load("cutters/Missing.json"), nullptr);
    EXPECT_TRUE(log.Contains("cutters/Missing.json is missing", Engine::LogLevel::Error));
}

}  // namespace
