/*
 * Checks how a camera rig turns the screen's width-to-height ratio into an orthographic size and a
 * height. The ratio is clamped to ratioRange, and its place there picks the matching point in
 * sizeRange and heightRange. Each test sets the screen size, creates the device and builds the rig
 * before running the frame that does the framing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/character_camera.h"
#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/node.h"
#include "framework/device/device.h"

namespace {

using Games::CharacterCamera;

CharacterCamera* MakeRig(Vesk::Range _ratio) {
    Engine::CreationBatch batch;
    Engine::Node* rig = Engine::Node::Create("rig");
    // The starting height of 7 lies outside heightRange, so a height left unframed would show up
    // in the checks.
    rig->SetLocalPosition({2.0f, 7.0f, -10.0f});
    auto* camera = rig->AddComponent<CharacterCamera>();
    camera->virtualCamera = rig->AddComponent<Engine::Render::VirtualCamera>();
    camera->ratioRange = _ratio;
    // The first number belongs to the lowest ratio, so these ranges may run downwards: the
    // narrowest screen gets the largest size.
    camera->sizeRange = {17.0f, 12.0f};
    camera->heightRange = {-4.0f, 0.0f};
    return camera;
}

void SetScreen(int _width, int _height) {
    Engine::Platform::SetScreenSize(_width, _height);
}

TEST(CharacterCamera, FramesByRatioClampedToItsRange) {
    struct Case {
        int width, height;
        float size, y;
    };
    // ratio 0.45 .. 0.75: size 17 .. 12, height -4 .. 0
    const Case cases[] = {
        {450, 1000, 17.0f, -4.0f},  // at the lower end
        {300, 1000, 17.0f, -4.0f},  // beyond it
        {750, 1000, 12.0f, 0.0f},   // at the upper end
        {1000, 1000, 12.0f, 0.0f},  // beyond it
        {600, 1000, 14.5f, -2.0f},  // half way
    };
    // For 600 by 1000 the ratio 0.6 is half way from 0.45 to 0.75, so the size is 17 + 0.5 * (12 -
    // 17) = 14.5 and the height -4 + 0.5 * 4 = -2.
    for (const Case& c : cases) {
        Engine::ResetAll();
        SetScreen(c.width, c.height);
        Vesk::Device::Create();
        CharacterCamera* camera = MakeRig({0.45f, 0.75f});
        Engine::Host::RunFrame(1.0f / 60.0f);  // starts: remembers its place and frames
        EXPECT_NEAR(camera->virtualCamera->orthographicSize, c.size, 1e-4f) << c.width;
        Engine::Vector3 at = camera->GetNode().LocalPosition();
        EXPECT_NEAR(at.y, c.y, 1e-4f) << c.width;
        // Framing changes only the height; x and z keep the values from MakeRig.
        EXPECT_FLOAT_EQ(at.x, 2.0f);
        EXPECT_FLOAT_EQ(at.z, -10.0f);
    }
}

TEST(CharacterCamera, FollowsARatioChange) {
    SetScreen(450, 1000);
    Vesk::Device::Create();
    CharacterCamera* camera = MakeRig({0.45f, 0.75f});
    Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(camera->virtualCamera->orthographicSize, 17.0f, 1e-4f);
    // The ratio jumps from 0.45 to 0.9, past the upper end, on the same rig. A camera that framed
    // only at its start would stay at 17.
    SetScreen(900, 1000);
    Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(camera->virtualCamera->orthographicSize, 12.0f, 1e-4f);
    EXPECT_NEAR(camera->GetNode().LocalPosition().y, 0.0f, 1e-4f);
}

// An empty range would divide by zero; every ratio frames as that one end.
TEST(CharacterCamera, AnEmptyRatioRangeFramesAsItsEnd) {
    // These widths put the ratio below, at and above 0.56, and all three must give the first ends,
    // 17 and -4.
    for (int width : {300, 560, 900}) {
        Engine::ResetAll();
        SetScreen(width, 1000);
        Vesk::Device::Create();
        CharacterCamera* camera = MakeRig({0.56f, 0.56f});
        Engine::Host::RunFrame(1.0f / 60.0f);
        EXPECT_FALSE(std::isnan(camera->virtualCamera->orthographicSize)) << width;
        EXPECT_NEAR(camera->virtualCamera->orthographicSize, 17.0f, 1e-4f) << width;
        EXPECT_NEAR(camera->GetNode().LocalPosition().y, -4.0f, 1e-4f) << width;
    }
}

}  // namespace
