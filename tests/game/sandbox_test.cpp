/*
 * Checks the sandbox from the tool lookup up to whole sessions played with injected touches. A
 * session test prepares the game, names a customer and perhaps a tool, starts the sandbox and runs
 * frames until the level has its customer. Strokes are worked out in world space and turned into
 * screen points by the main camera, because input arrives in screen coordinates. The save folder
 * and the log capture are set up before PrepareGame, so that what the start writes and logs is
 * covered as well.
 */
#include "game/sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "characters/character.h"
#include "characters/tuto_manager.h"
#include "cutters/ak_cutter.h"
#include "cutters/cutter.h"
#include "cutters/cutter_fixture.h"
#include "cutters/katana_cutter.h"
#include "cutters/saw_cutter.h"
#include "cutters/scissor_cutter.h"
#include "cutters/tondeuse_cutter.h"
#include "engine/app/host.h"
#include "engine/assets/temp_folder.h"
#include "engine/capture/capture.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "framework/saves/hex_text.h"
#include "framework/saves/save_writer.h"
#include "game/game.h"
#include "game_registry.h"
#include "screens/tuto.h"
#include "shop/catalogue.h"

namespace {

using Games::Previews::FindSandboxTool;

// The cutter the shop must still show as selected after a session, whichever tool was in the hand.
const std::string kClippers = "0c3c5c36-439d-43c0-b07c-dfe8dd161395";

// FindSandboxTool answers with an empty string on success and with the error text otherwise; the
// path comes back through the pointer.
TEST(SandboxTools, AToolIsFoundByItsIdItsLabelOrItsTemplate) {
    struct Case {
        const char* asked;
        const char* path;
    };
    // In order: an id, a label with a space, a template's name, and a name in capitals, which
    // shows that letter case does not matter.
    const Case cases[] = {
        {"e90d6ba3-1ad7-41bb-a5ef-11a504a6cd8f", "cutters/Scissors.json"},
        {"circular saw", "cutters/CircularSaw.json"},
        {"CircularSaw", "cutters/CircularSaw.json"},
        {"GUN", "cutters/Gun.json"},
    };
    for (const Case& c : cases) {
        std::string path;
        EXPECT_EQ(FindSandboxTool(c.asked, &path), "") << c.asked;
        EXPECT_EQ(path, c.path) << c.asked;
    }
    // The path pointer is left out here, so the lookup must also work for a caller who wants just
    // the error.
    std::string error = FindSandboxTool("hammer");
    EXPECT_NE(error.find("unknown tool \"hammer\""), std::string::npos);
    // The names a player types, not the ids.
    EXPECT_NE(error.find("(known: Clippers, Scissors, Blade, CircularSaw, Gun)"), std::string::npos)
        << error;
}

class SandboxReset : public CutterTests::CutterFixture {};

TEST_F(SandboxReset, AFinishedCustomerGetsASecondTryASecondLater) {
    Engine::Node::Create("Flow")->AddComponent<Games::Previews::SandboxFlow>();
    Ready();
    Strand({0, 0}, CutterTests::CutType::Yes);
    customer->StepStart();
    // The finish is signalled by hand and the strand stays uncut. The state must change during the
    // dispatch itself, since no frame runs before the check.
    Vesk::Signals::Get<Games::Levels::Common::SignalStepFinish>()->Dispatch();
    ASSERT_EQ(customer->State(), Games::Character::States::CutFinished);
    // The two loops bracket the reset: at 55 frames it must not have happened, at 65 it must have.
    // A second is 60 frames at 60 a second, which leaves about five frames of slack on either
    // side.
    for (int i = 0; i < 55; ++i)
        Frame();
    EXPECT_EQ(customer->State(), Games::Character::States::CutFinished);  // still shown
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(customer->State(), Games::Character::States::Ready);
    EXPECT_EQ(customer->HairMeshToCut(), 0);  // the given strand went with the old head
}

// Reads in binary, so that two reads compare byte for byte. A file that cannot be opened gives an
// empty string, so callers must rule that out before they take two equal results as proof.
std::string ReadFile(const std::string& _path) {
    std::ifstream file(_path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// --sandbox ordinary --tool X as the program runs it: every tool, locked or not, comes into
// the hand, cuts, and the player's save is exactly as the session's start left it.
TEST(Sandbox, EveryToolCutsTheCustomerInTheChairAndTheSaveStaysAsItWas) {
    struct Case {
        const char* tool;
        // Tells the held cutter by its real class. dynamic_cast turns a null pointer into null, so
        // an empty hand fails the check too.
        bool (*is)(Games::Cutter*);
    };
    const Case cases[] = {
        {"Clippers", [](Games::Cutter* _c) { return !!dynamic_cast<Games::TondeuseCutter*>(_c); }},
        {"Scissors", [](Games::Cutter* _c) { return !!dynamic_cast<Games::ScissorCutter*>(_c); }},
        {"Blade", [](Games::Cutter* _c) { return !!dynamic_cast<Games::KatanaCutter*>(_c); }},
        {"Circular saw", [](Games::Cutter* _c) { return !!dynamic_cast<Games::SawCutter*>(_c); }},
        {"Gun", [](Games::Cutter* _c) { return !!dynamic_cast<Games::AkCutter*>(_c); }},
    };
    for (const Case& c : cases) {
        // Each tool starts from a reset engine with its own save folder and log, so that nothing
        // left by the tool before it can pass or fail this round.
        Engine::ResetAll();
        TestSupport::TempFolder saves;
        Engine::LogCapture log;
        Games::PrepareGame();
        Games::Previews::Sandbox sandbox;
        sandbox.name = "ordinary";
        sandbox.toolId = c.tool;
        Games::Previews::StartSandbox(sandbox);
        Games::Character* customer = nullptr;
        // Its parts are decoded on the loading thread first, for kPartFrames.
        for (int frame = 0; frame < 10 + Games::Character::kPartFrames && !customer; ++frame) {
            // The customer is looked up after the frame, because the level may not exist before
            // it. The loop ends at the first customer found, or gives up and lets the assertion
            // below name the tool.
            Engine::Host::RunFrame(1.0f / 60.0f);
            if (Games::Levels::Level* level = Games::Game::CurrentLevel())
                customer = level->CurrentCharacter().Get();
        }
        ASSERT_NE(customer, nullptr) << c.tool;
        // One more frame lets the customer who has just appeared reach the ready state before it
        // is checked.
        Engine::Host::RunFrame(1.0f / 60.0f);
        EXPECT_TRUE(customer->OnStateReady()) << c.tool;
        EXPECT_TRUE(c.is(Games::Cutter::LoadedCutter())) << c.tool;
        // Pushes pending saves to disk first. Without this the file could be missing or older than
        // the state the session began with, and the comparison at the end would mean little.
        Vesk::Saves::SaveWriter::Flush();
        const std::string shopSave =
            saves.File(Vesk::Saves::ConvertAsciiToHex("DefaultPlayerShop") + ".save");
        const std::string before = ReadFile(shopSave);
        // An absent file reads as empty both times and would compare equal, so the save has to
        // exist here.
        ASSERT_FALSE(before.empty()) << c.tool;

        // A stroke across the strands to cut, from the first one's left to its right.
        Games::HairMesh* first = customer->HairMeshToCuts().front().Get();
        Engine::Vector2 at = first->GetNode().Position().XY();
        Engine::Render::Camera* camera = Engine::Render::Camera::Main();
        ASSERT_NE(camera, nullptr);
        Engine::Input::InjectDown(0, camera->WorldToScreen({at.x - 3.0f, at.y, 0.0f}));
        // Thirteen moves half a unit apart run from x - 3 to x - 3 + 0.5 * 12 = x + 3. Each frame
        // runs before its move is injected, so the first one sees the press alone at the left end,
        // and the last move is handled together with the release below.
        for (int i = 0; i <= 12; ++i) {
            Engine::Host::RunFrame(1.0f / 60.0f);
            Engine::Input::InjectMove(0,
                                      camera->WorldToScreen({at.x - 3.0f + 0.5f * i, at.y, 0.0f}));
        }
        Engine::Input::InjectUp(0, camera->WorldToScreen({at.x + 3.0f, at.y, 0.0f}));
        Engine::Host::RunFrame(1.0f / 60.0f);
        EXPECT_GT(customer->HairMeshToCutCutted(), 0) << c.tool;
        // A cut strand's node is switched off, which is why the pointer taken before the stroke is
        // asked for its active state.
        EXPECT_TRUE(first->GetNode().ActiveSelf() == false) << c.tool;

        // Flushes again, so that a save queued by the session or the cut would reach the file and
        // show up as a difference.
        Vesk::Saves::SaveWriter::Flush();
        EXPECT_EQ(ReadFile(shopSave), before) << c.tool;
        // The shop in memory has to be unchanged too: the sandbox puts a tool in the hand without
        // selecting it.
        EXPECT_EQ(Games::Game::ShopCutter()->SelectedItem()->ID(), kClippers) << c.tool;
        // A warning or error fails the round even when the cut worked. ADD_FAILURE does not stop
        // the test, so all such entries get listed.
        for (const Engine::LogEntry& entry : log.Entries()) {
            if (entry.level != Engine::LogLevel::Info)
                ADD_FAILURE() << c.tool << ": " << entry.message;
        }
    }
}

// --sandbox on a tutorial customer as a first-time player meets it: the finger shows the
// stroke, a finger that follows it cuts exactly the hair to cut, the finger goes at the first
// cut and comes back for the next try. Every tutorial customer's pattern is drawn to its
// program, so each is played.
class TutorialFinger : public ::testing::TestWithParam<const char*> {};

TEST_P(TutorialFinger, FollowingItCutsTheHaircut) {
    TestSupport::TempFolder saves;
    Engine::LogCapture log;
    Games::PrepareGame();
    Games::Previews::Sandbox sandbox;
    sandbox.name = GetParam();
    Games::Previews::StartSandbox(sandbox);
    Games::TutoManager* manager = nullptr;
    Games::Character* customer = nullptr;
    // Waits for the finger to play, not just for the customer: the manager hangs on the hair
    // pattern, and either may still be null in the early frames. Both are fetched anew after each
    // frame.
    for (int frame = 0; frame < 30 && !(manager && manager->play); ++frame) {
        Engine::Host::RunFrame(1.0f / 60.0f);
        if (Games::Levels::Level* level = Games::Game::CurrentLevel())
            customer = level->CurrentCharacter().Get();
        Games::HairPattern* pattern = customer ? customer->GetHairPattern() : nullptr;
        manager = pattern ? pattern->GetTutoManager().Get() : nullptr;
    }
    ASSERT_TRUE(manager && manager->play) << "the finger plays on the tutorial head";
    ASSERT_TRUE(Menus::Tuto::IsLoaded());
    const Games::TutoCurve* curve = nullptr;
    // The loop has no break, so with several curve steps the last one is the stroke that gets
    // played.
    for (const Games::TutoStep& step : manager->steps) {
        if (step.tutoStepType == Games::TutoStepTypes::MoveOnCurve)
            curve = step.curve.Get();
    }
    ASSERT_NE(curve, nullptr);
    // Both counts are taken before the stroke, because cutting takes strands out of the list.
    const int toCut = customer->HairMeshToCut();
    const size_t strands = customer->HairMeshes().size();
    ASSERT_GT(toCut, 0);

    // The stroke as the finger draws it, at the finger's pace.
    Engine::Render::Camera* camera = Engine::Render::Camera::Main();
    Games::TutoCurveMath math(curve->spline);
    // Takes a share of the stroke from 0 to 1, so frame 24 of the 96 below asks for 24 / 96 =
    // 0.25. The maths object turns the share into the spline's own parameter.
    auto at = [&](float _share) {
        return camera->WorldToScreen(curve->WorldPoint(math.ParameterAt(_share)));
    };
    Engine::Input::InjectDown(0, at(0.0f));
    constexpr int kFrames = 96;
    for (int i = 1; i <= kFrames; ++i) {
        Engine::Host::RunFrame(1.0f / 60.0f);
        Engine::Input::InjectMove(0, at(static_cast<float>(i) / kFrames));
    }
    // Lets the last move, at the very end of the curve, be handled before the finger is lifted;
    // the frame after the release then handles the lift.
    Engine::Host::RunFrame(1.0f / 60.0f);
    Engine::Input::InjectUp(0, at(1.0f));
    Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(customer->HairCutDone());
    EXPECT_TRUE(customer->Perfect()) << "no strand to keep was touched";
    // The strands to cut must be gone and no others: with 40 strands and 12 to cut, 28 would
    // remain.
    EXPECT_EQ(customer->HairMeshes().size(), strands - static_cast<size_t>(toCut));
    for (int i = 0; i < 30 && Menus::Tuto::IsLoaded(); ++i)
        Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(Menus::Tuto::IsLoaded()) << "hidden at the first cut";

    // The next try brings the finger back, where its program had got to.
    for (int i = 0; i < 120 && !Menus::Tuto::IsLoaded(); ++i)
        Engine::Host::RunFrame(1.0f / 60.0f);
    // The wait above allows 120 frames, two seconds, which covers the second that passes before
    // the next try.
    EXPECT_TRUE(Menus::Tuto::IsLoaded());
    EXPECT_TRUE(manager->play);
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.level != Engine::LogLevel::Info)
            ADD_FAILURE() << entry.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Sandbox, TutorialFinger, ::testing::Values("tutorial", "tutorial_side"),
                         [](const ::testing::TestParamInfo<const char*>& _info) {
                             // The customer's name becomes part of the test's name, where gtest
                             // takes just letters, digits and underscores.
                             return std::string(_info.param);
                         });

}  // namespace
