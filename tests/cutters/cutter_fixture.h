#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "characters/character.h"
#include "characters/character_fixture.h"
#include "characters/hair_mesh.h"
#include "characters/hair_mesh_pool.h"
#include "cutters/cutter.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/haptics/recording_haptics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/signals/signal_hub.h"
#include "framework/time/vesk_time.h"
#include "game/common.h"
#include "game/preview_level.h"

namespace CutterTests {

using Engine::Vector2;
using Games::Character;
using Games::HairMesh;
using CutType = Games::HairMesh::CutTypes;

// A tool without looks that counts how often a finger took and left it.
class ProbeCutter : public Games::Cutter {
  public:
    void OnStartCutting() override { ++starts; }
    void OnStopCutting() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

// A 1080 x 1920 screen looking at the world through a camera of size 15 at the origin, so
// the screen centre is the world origin and 64 pixels make one unit; one bald customer in the
// chair of a preview level, to whom each test gives exactly the strands it needs.
class CutterFixture : public ::testing::Test {
  protected:
    static constexpr float kPixelsPerUnit = 64.0f;

    void SetUp() override { Prepare(); }

    void Prepare(Engine::Vector3 _customerAt = {}) {
        Engine::Platform::SetScreenSize(1080, 1920);
        haptics = &Engine::RecordingHaptics::Install();
        Vesk::VeskTime::Create();
        auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Render::Camera>();
        camera->orthographicSize = 15.0f;
        camera->MakeMain();
        CharacterTests::MakePool(128);
        customer = CharacterTests::Generate(CharacterTests::Customer({}), _customerAt);
        level = Games::Levels::PreviewLevel::Install();
        level->SetCurrentCharacter(customer);
    }

    // A tool of _T, started (its radii are taken on its first step).
    template <class T = ProbeCutter>
    T* MakeTool() {
        auto* tool = Engine::Node::Create("Tool")->AddComponent<T>();
        Frame();
        return tool;
    }

    // A strand at a world position, carried by the customer as its hair is.
    HairMesh* Strand(Vector2 _world, CutType _type) {
        HairMesh* strand = Games::HairMeshPool::Spawn();
        strand->SetParent(&customer->GetNode());
        strand->Set(_type, Games::HairPattern::HairTypes::Hair, {_world.x, _world.y, 0.0f},
                    {1.0f, 1.0f, 1.0f}, customer);
        return strand;
    }
    static bool IsCut(const HairMesh* _strand) { return !_strand->GetNode().ActiveSelf(); }

    void Ready() { Vesk::Signals::Get<Games::Levels::Common::SignalStepReady>()->Dispatch(); }

    static void Frame(float _delta = 1.0f / 60.0f) { Engine::Host::RunFrame(_delta); }
    // Screen pixels of a world point.
    static Vector2 Screen(Vector2 _world) {
        return Vector2{540.0f, 960.0f} + _world * kPixelsPerUnit;
    }

    Engine::RecordingHaptics* haptics = nullptr;
    Character* customer = nullptr;
    Games::Levels::PreviewLevel* level = nullptr;
};

}  // namespace CutterTests
