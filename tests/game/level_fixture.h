#pragma once

// The game scene a player really plays, on a small drawing screen: a level started from the
// saved progress, frames run until a condition holds, and haircuts finished by strands cut.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "characters/character.h"
#include "characters/hair_mesh.h"
#include "economy/player_progress.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/temp_folder.h"
#include "engine/capture/capture.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/device/event_system_manager.h"
#include "framework/saves/save_writer.h"
#include "game/common.h"
#include "game/game.h"
#include "game/game_scene.h"
#include "game/names/scenes.h"
#include "screens/magic_menu.h"
#include "screens/picture.h"
#include "screens/screens.h"
#include "services/consent/desktop_promotion.h"
#include "services/sdk/vantor_sdk.h"

namespace LevelTests {

using Games::Character;
using Games::Game;
using Games::HairMesh;
using Games::Levels::Common;
using Phase = Common::Phase;

constexpr float kFrame = 1.0f / 60.0f;
// A small phone-shaped screen that really draws: the photo waits for a drawn frame to capture.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

class LevelFixture : public ::testing::Test {
  protected:
    // The game scene of a player at _level, run until its first customer may be cut.
    void Start(int32_t _level) {
        Engine::Random::SetSeed(27);
        device = std::make_unique<RenderTests::HeadlessDevice>(kWidth, kHeight,
                                                               Engine::Render::Backend::OpenGL);
        ASSERT_TRUE(device->Open());
        Engine::Platform::SetScreenSize(kWidth, kHeight);
        Engine::UI::Canvas::SetScreenSize({kWidth, kHeight});
        if (_level > 0) {
            auto progress = Saves::PlayerProgress::Create(Saves::PlayerProgress::kSaveName);
            progress->ResetLevel(_level);
            progress->Save();
            Vesk::Saves::SaveWriter::Flush();
        }
        Menus::RegisterScreens();
        Games::RegisterGameScene();
        Vantor::DesktopPromotion::SetPreset(Vantor::ConsentPreset::Accepted);
        Vantor::VantorSDK::Create();
        Engine::SceneManager::LoadAsync(std::string(Games::Scenes::Game),
                                        Engine::LoadMode::Replace);
        ASSERT_TRUE(RunUntil([this] { return Cutting(); }, 5.0f));
    }

    static Common* Level() { return dynamic_cast<Common*>(Game::CurrentLevel()); }
    static Character* Customer() { return Level() ? Level()->CurrentCharacter().Get() : nullptr; }
    static bool Cutting() { return Level() && Level()->CurrentPhase() == Phase::Cutting; }
    static int32_t Money() { return Game::PlayerProgress()->Money(); }

    // Pictures asked for ahead decode on a worker at its own pace: a test frame, far quicker
    // than a real one, waits for them so that runs count the same frames on every machine.
    static void Frame() {
        while (Engine::Render::Textures::PendingPreloads() > 0) {
            Engine::Render::Textures::UploadPreloaded(4);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Engine::Host::RunFrame(kFrame);
    }
    // Frames until _done holds; false when _seconds pass first.
    static bool RunUntil(const std::function<bool()>& _done, float _seconds) {
        for (int i = 0; i < static_cast<int>(_seconds / kFrame); ++i) {
            if (_done())
                return true;
            Frame();
        }
        return _done();
    }
    static int FramesUntil(const std::function<bool()>& _done) {
        int frames = 0;
        while (!_done() && frames < 600) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // A finger in a corner of the screen, away from the hair, while the strands are cut for it:
    // every strand to cut (a success), or strands to keep until the customer is lost. The
    // finger lifts, and the cutting tool reports the haircut finished.
    static constexpr Engine::Vector2 kCorner{10.0f, kHeight - 10.0f};
    void Finish(bool _lose, bool _perfect = true) {
        ASSERT_TRUE(Cutting());
        Character* customer = Customer();
        Engine::Input::InjectDown(1, kCorner);
        Frame();
        if (!_perfect || _lose) {
            for (const auto& ref : std::vector<Engine::Ref<HairMesh>>(customer->HairMeshes())) {
                HairMesh* strand = ref.Get();
                if (strand && strand->CutType() == HairMesh::CutTypes::No) {
                    strand->Cut();
                    if (!_lose || customer->Lose())
                        break;
                }
            }
        }
        if (!_lose) {
            for (const auto& ref : std::vector<Engine::Ref<HairMesh>>(customer->HairMeshToCuts()))
                if (HairMesh* strand = ref.Get(); strand && strand->GetNode().ActiveSelf())
                    strand->Cut();
            customer->AnalyseHairCut();
        }
        ASSERT_EQ(customer->Lose(), _lose);
        Engine::Input::InjectUp(1, kCorner);
        Frame();
    }

    // Runs the level end up to its panel, drawing each frame so the photo is taken, and
    // dismissing the photo as a player would once it takes taps.
    static bool ThroughThePhoto(float _seconds) {
        for (int i = 0; i < static_cast<int>(_seconds / kFrame); ++i) {
            if (Menus::MagicMenu::IsLoaded())
                return true;
            Menus::Picture* photo = Menus::Picture::instanceTyped();
            if (photo && !photo->IsUnloading() && Vesk::EventSystemManager::ClickEnabled())
                photo->ButtonNo();
            Engine::Render::Frame::RequestDraw();
            Frame();
            Engine::Render::Frame::DrawIfNeeded();
            Engine::Capture::RunPending();
            Engine::Render::Frame::PresentIfDrawn();
        }
        return Menus::MagicMenu::IsLoaded();
    }

    TestSupport::TempFolder folder;
    std::unique_ptr<RenderTests::HeadlessDevice> device;
};

}  // namespace LevelTests
