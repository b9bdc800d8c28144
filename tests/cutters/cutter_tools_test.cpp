/*
 * Drives the shipped tool templates as a player would. Equip builds a tool from its JSON file,
 * Ready announces the step, and injected finger events, converted from world units to pixels, take
 * effect as frames run. The tests then read the built nodes: sprite alpha and scale for showing
 * and hiding, rotation and mirroring for direction, and the trail, animator and particles for
 * effects. Fades and turns take several frames, so the frame counts are part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cutters/ak_cutter.h"
#include "cutters/cutter_fixture.h"
#include "cutters/cutter_template.h"
#include "cutters/katana_cutter.h"
#include "cutters/saw_cutter.h"
#include "cutters/scissor_cutter.h"
#include "cutters/tondeuse_cutter.h"

namespace {

using namespace CutterTests;
using Engine::Input::InjectDown;
using Engine::Input::InjectMove;
using Engine::Input::InjectUp;

class Tools : public CutterFixture {
  protected:
    // Strands far off, so that a stroke never finishes the customer's step.
    void KeepBusy() {
        // The x positions run from 100 to 109, while the strokes in these tests stay within a few
        // units of the centre.
        for (int i = 0; i < 10; ++i)
            Strand({100.0f + i, 0}, CutType::Yes);
    }
    template <class T>
    T* Equip(const char* _path) {
        // The ASSERT macros return void and cannot be used in a helper with a result, hence
        // EXPECT. The path must name a template that loads, as it is dereferenced next.
        const Games::CutterTemplate* tool = Games::CutterTemplate::Load(_path);
        EXPECT_NE(tool, nullptr) << _path;
        auto* made = dynamic_cast<T*>(Games::Cutter::Equip(*tool));
        EXPECT_NE(made, nullptr) << _path;
        return made;
    }
    // Reads the first sprite alone, so the tool needs at least one; tests that care about all
    // parts loop over spriteRenderers.
    static float Alpha(const Games::DisplayCutter& _tool) {
        return _tool.spriteRenderers.front().Get()->color.a;
    }
    // Takes y because x also carries the blade's mirroring and can be negative.
    static float Scale(const Games::DisplayCutter& _tool) {
        return _tool.transformSaw.Get()->LocalScale().y;
    }
    // A finger down at _world, held for _frames frames while moving _perFrame world units each.
    void Stroke(Vector2 _world, Vector2 _perFrame, int _frames) {
        // The touch gets a frame of its own before the first move, so a stroke runs _frames + 1
        // frames. The finger is left down at _world + _frames * _perFrame, and the caller has to
        // lift it.
        InjectDown(0, Screen(_world));
        Frame();
        for (int i = 0; i < _frames; ++i) {
            _world += _perFrame;
            InjectMove(0, Screen(_world));
            Frame();
        }
    }
};

TEST_F(Tools, ToolsWithSpritesAreInvisibleUntilTouchedAndShowWhileHeld) {
    for (const char* path : {"cutters/Clippers.json", "cutters/Scissors.json", "cutters/Blade.json",
                             "cutters/CircularSaw.json"}) {
        Engine::ResetAll();
        Prepare();
        Ready();
        auto* tool = Equip<Games::DisplayCutter>(path);
        Frame();
        EXPECT_EQ(Scale(*tool), 0.5f) << path;
        for (const auto& renderer : tool->spriteRenderers)
            EXPECT_EQ(renderer.Get()->color.a, 0.0f) << path;
        Stroke({0, 0}, {0.1f, 0}, 20);
        EXPECT_NEAR(Scale(*tool), 1.0f, 1e-5f) << path;
        for (const auto& renderer : tool->spriteRenderers)
            EXPECT_EQ(renderer.Get()->color.a, 1.0f) << path;
        // Twenty moves of 0.1 end at (2, 0), so the finger is lifted where it is and adds no extra
        // movement.
        InjectUp(0, Screen({2, 0}));
        for (int i = 0; i < 20; ++i)
            Frame();
        EXPECT_NEAR(Scale(*tool), 0.5f, 1e-5f) << path;
        EXPECT_EQ(Alpha(*tool), 0.0f) << path;
    }
}

TEST_F(Tools, AQuickTouchHidesFromWhereTheShowHadGot) {
    Ready();
    auto* tool = Equip<Games::TondeuseCutter>("cutters/Clippers.json");
    Frame();
    InjectDown(0, Screen({0, 0}));
    // Two frames leave the fade partway, which the two assertions below confirm. A hide that began
    // from full alpha would jump above the reached value and fail in the loop.
    Frame();
    Frame();
    float reached = Alpha(*tool);
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);
    InjectUp(0, Screen({0, 0}));
    for (int i = 0; i < 15; ++i) {
        Frame();
        EXPECT_LE(Alpha(*tool), reached + 1e-6f);
    }
    EXPECT_EQ(Alpha(*tool), 0.0f);
}

TEST_F(Tools, TheToolStartsPointingAtTheScreenCentreAndThenWhereTheFingerGoes) {
    Ready();
    auto* tool = Equip<Games::TondeuseCutter>("cutters/Clippers.json");
    Frame();
    InjectDown(0, Screen({-6, -8}));  // lower left of the centre
    Frame();
    // From (-6, -8) to the centre is (6, 8), of length 10, hence (0.6, 0.8).
    EXPECT_NEAR(tool->orientation.x, 0.6f, 1e-5f);
    EXPECT_NEAR(tool->orientation.y, 0.8f, 1e-5f);
    EXPECT_EQ(tool->GetNode().Position().XY(), Vector2(-6, -8));
    // The art points along its local +y: pointing right is a quarter turn clockwise.
    for (int i = 0; i < 40; ++i) {
        InjectMove(0, Screen({-6.0f + 0.1f * i, -8}));
        Frame();
    }
    EXPECT_NEAR(tool->orientation.x, 1.0f, 1e-3f);
    EXPECT_NEAR(tool->transformSaw.Get()->LocalRotation(), -90.0f, 0.1f);
    // A finger at rest keeps the direction.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_NEAR(tool->transformSaw.Get()->LocalRotation(), -90.0f, 0.1f);
}

TEST_F(Tools, AFingerRightAtTheScreenCentreKeepsThePreviousDirection) {
    Ready();
    for (const char* path :
         {"cutters/Clippers.json", "cutters/Scissors.json", "cutters/Blade.json"}) {
        auto* tool = Equip<Games::PointingCutter>(path);
        Frame();
        // A known direction is set because finger and centre coincide: their difference is zero
        // and cannot be normalised, so the tool has to keep what it had.
        tool->orientation = {1, 0};
        InjectDown(0, Screen({0, 0}));
        Frame();
        EXPECT_EQ(tool->orientation, Vector2(1, 0)) << path;
        InjectMove(0, Screen({0.05f, 0}));
        Frame();
        EXPECT_FALSE(std::isnan(tool->orientation.x) || std::isnan(tool->orientation.y)) << path;
        EXPECT_FALSE(std::isnan(tool->transformSaw.Get()->LocalRotation())) << path;
        // The world is not reset between these tools, so the finger must be up before the next one
        // is equipped.
        InjectUp(0, Screen({0.05f, 0}));
        Frame();
    }
}

// The blade's frame: after its turn, its right axis is its local +x; it flips when that axis
// points along the stroke. Below the centre, a stroke to the right leans the blade left of
// up, whose right axis then points right: flipped; a stroke to the left leans it the other
// way: not flipped.
TEST_F(Tools, TheBladeFlipsSoItsEdgeLeadsTheStroke) {
    Ready();
    KeepBusy();
    auto* blade = Equip<Games::KatanaCutter>("cutters/Blade.json");
    Frame();
    for (float sense : {1.0f, -1.0f}) {
        Stroke({0, -8}, {0.005f * sense, 0}, 60);
        // The target: away from the stroke, toward the centre.
        Vector2 finger{0.3f * sense, -8};
        Vector2 target =
            ((Vector2{} - finger).Normalized() - Vector2{sense, 0} * 0.5f).Normalized();
        float expected = std::atan2(target.y, target.x) * Engine::kRadToDeg - 90.0f;
        EXPECT_NEAR(blade->transformSaw.Get()->LocalRotation(), expected, 1.0f) << sense;
        // Checks the derivation above against a plain number. For a stroke to the right, the unit
        // vector to the centre is about (-0.04, 1); taking off (0.5, 0) gives (-0.54, 1), at about
        // 118 degrees, so the rotation is about 28.
        EXPECT_NEAR(expected, 27.0f * sense, 2.0f) << sense;
        EXPECT_EQ(blade->transformSaw.Get()->LocalScale(), Vector2(sense > 0 ? -1 : 1, 1)) << sense;
        InjectUp(0, Screen(finger));
        for (int i = 0; i < 20; ++i)
            Frame();
    }
}

// No finger is down in this test, so both animations have to run on frames alone.
TEST_F(Tools, TheScissorsOpenAndCloseAndTheSawPartsTurnAgainstEachOther) {
    auto* scissors = Equip<Games::ScissorCutter>("cutters/Scissors.json");
    float angle = scissors->rotationAngle;
    bool opened = false;
    for (int i = 0; i < 30; ++i) {
        Frame();
        float a = scissors->transformRotationA.Get()->LocalRotation();
        float b = scissors->transformRotationB.Get()->LocalRotation();
        EXPECT_GE(a, -angle - 1e-4f);
        EXPECT_LE(a, 1e-4f);
        EXPECT_NEAR(b, -a, 1e-4f);
        // The bounds above would also hold for scissors that never move, so at least one of the 30
        // frames must reach nine tenths of the full angle.
        opened = opened || a < -angle * 0.9f;
    }
    EXPECT_TRUE(opened);

    auto* saw = Equip<Games::SawCutter>("cutters/CircularSaw.json");
    Frame();
    float a0 = saw->transformRotationA.Get()->LocalRotation();
    float b0 = saw->transformRotationB.Get()->LocalRotation();
    Frame();
    float da = saw->transformRotationA.Get()->LocalRotation() - a0;
    float db = saw->transformRotationB.Get()->LocalRotation() - b0;
    EXPECT_LT(da, 0.0f);
    EXPECT_GT(db, 0.0f);
}

TEST_F(Tools, TheSawStartsWhereTheFingerTouchedWithAFreshTrail) {
    Ready();
    KeepBusy();
    auto* saw = Equip<Games::SawCutter>("cutters/CircularSaw.json");
    Frame();
    Stroke({-4, 0}, {0.2f, 0}, 10);
    // Without points from the first stroke, the check for a cleared trail at the end would prove
    // nothing.
    ASSERT_GT(saw->trail.Get()->PointCount(), 0);
    InjectUp(0, Screen({-2, 0}));
    Frame();
    InjectDown(0, Screen({5, 5}));
    Frame();
    EXPECT_EQ(saw->GetNode().Position(), Engine::Vector3(5, 5, 0));
    EXPECT_LE(saw->trail.Get()->PointCount(), 1);  // no streak from the last stroke
}

TEST_F(Tools, TheGunFiresOnlyWhileHeld) {
    Ready();
    auto* gun = Equip<Games::AkCutter>("cutters/Gun.json");
    Frame();
    EXPECT_FALSE(gun->particleNode.Get()->ActiveSelf());
    EXPECT_FALSE(gun->akAnimator.Get()->GetBool(Games::AkCutter::kFire));
    Stroke({0, 0}, {0.1f, 0}, 10);
    EXPECT_TRUE(gun->particleNode.Get()->ActiveSelf());
    EXPECT_TRUE(gun->akAnimator.Get()->GetBool(Games::AkCutter::kFire));
    EXPECT_EQ(gun->spriteRenderers.front().Get()->color.a, 1.0f);
    InjectUp(0, Screen({1, 0}));
    // Ten frames are allowed for the fade, after which the particles, the fire flag and the sprite
    // must all be off.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FALSE(gun->particleNode.Get()->ActiveSelf());
    EXPECT_FALSE(gun->akAnimator.Get()->GetBool(Games::AkCutter::kFire));
    EXPECT_EQ(gun->spriteRenderers.front().Get()->color.a, 0.0f);
}

TEST_F(Tools, ACutPlaysBothEffectsInTheCustomersColours) {
    Ready();
    auto* tool = Equip<Games::TondeuseCutter>("cutters/Clippers.json");
    Frame();
    Strand({0, 0}, CutType::Yes);
    tool->CutHair({0, 0}, 0.0f);
    for (auto* particles : {tool->particleSystem.Get(), tool->particleSystemExplode.Get()}) {
        ASSERT_NE(particles, nullptr);
        EXPECT_TRUE(particles->IsPlaying());
        EXPECT_EQ(particles->startColor, customer->ColorToCut());
        // The rate may differ from cut to cut, so the test pins its range and, through floor, that
        // it is a whole number.
        EXPECT_GE(particles->rateMultiplier, 250.0f);
        EXPECT_LE(particles->rateMultiplier, 499.0f);
        EXPECT_EQ(particles->rateMultiplier, std::floor(particles->rateMultiplier));
    }
    // A strand to keep, right under the tool, is wrongly cut, and the same particle system must
    // change to the other colour.
    Strand({10, 0}, CutType::No);
    tool->CutHair({10, 0}, 0.0f);
    EXPECT_EQ(tool->particleSystem.Get()->startColor, customer->ColorToKeep());
}

}  // namespace
