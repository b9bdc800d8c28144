/*
 * Tests camera shakes from the moment they are played until they leave the camera's view: strength
 * over time, stopping, composing, copying, zero length, blending and drawn pixels. PlayShake hands
 * back a reference that doesn't keep the shake alive, so Alive() tells whether it has ended.
 * Running a frame advances the shakes and sets their combined matrix as the camera's view shake,
 * which is gone once no shake is left. A MainCamera has to exist before a shake is played, and the
 * timings rely on the fixed frame step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/host.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "framework/cameras/vesk_camera.h"

namespace Vesk::Tests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Smooth = Shake::SmoothTypes;
using Noise = Shake::NoiseTypes;

// A quarter second is exact in binary, so two frames make exactly 0.5 s and the end of a shake
// falls on a known frame.
constexpr float kFrame = 0.25f;
void Frames(int _n, float _dt = kFrame) {
    for (int i = 0; i < _n; ++i)
        Engine::Host::RunFrame(_dt);
}

// The main camera as the game sets it up: camera, blending brain and VeskCamera on one node.
struct MainCamera {
    Engine::Render::Camera* camera;
    Engine::Render::CameraBrain* brain;
    // The size is half the height of the view in world units, so the default 10 shows 20 units.
    // The struct doesn't own the node: when it goes out of scope the camera stays in the scene.
    MainCamera(float _size = 10.0f) {
        Engine::Node* node = Engine::Node::Create("MainCamera");
        node->SetPosition({0.0f, 0.0f, -10.0f});
        camera = node->AddComponent<Engine::Render::Camera>();
        camera->orthographicSize = _size;
        brain = node->AddComponent<Engine::Render::CameraBrain>();
        node->AddComponent<VeskCamera>();
    }
};

bool Finite(const Engine::Transform2D& _m) {
    return std::isfinite(_m.a) && std::isfinite(_m.b) && std::isfinite(_m.c) &&
           std::isfinite(_m.d) && std::isfinite(_m.tx) && std::isfinite(_m.ty);
}

TEST(Shake, EaseOutFallsFromFullToNothingAndLeavesTheViewInTheFrameItEnds) {
    MainCamera main;
    Engine::Ref<Shake> shake =
        VeskCamera::PlayShake(Smooth::EaseOut, Noise::Sin, {1.0f, 2.0f, 0.0f}, {}, 10.0f, 0.5f);
    ASSERT_TRUE(shake.Alive());
    // No frame has run yet, so progress is 0 and an ease-out gives the full amplitude.
    EXPECT_FLOAT_EQ(shake->Amplitude({1.0f, 2.0f, 0.0f}).y, 2.0f);
    Frames(1);
    EXPECT_TRUE(main.camera->HasViewShake());
    // Halfway through the 0.5 s the strength is only checked to lie between the ends, which leaves
    // the exact curve free.
    float half = shake->Amplitude({1.0f, 2.0f, 0.0f}).y;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 2.0f);
    Frames(1);  // 0.5 s: progress 1
    EXPECT_FALSE(shake.Alive());
    EXPECT_EQ(VeskCamera::ShakeCount(), 0);
    // The view has to be cleared in the frame in which the shake ends, or its last offset would
    // stay on screen.
    EXPECT_FALSE(main.camera->HasViewShake());
}

TEST(Shake, StopEndsOrFadesALongShakeAndLeavesAShortOne) {
    MainCamera main;
    // Leaving out the length makes a shake that loops until it is stopped; the third shake below
    // is given 0.8 s and so doesn't loop.
    Engine::Ref<Shake> now =
        VeskCamera::PlayShake(Smooth::EaseOut, Noise::Perlin, {1.0f, 1.0f, 0.0f}, {}, 5.0f);
    Engine::Ref<Shake> fading =
        VeskCamera::PlayShake(Smooth::EaseOut, Noise::Perlin, {1.0f, 1.0f, 0.0f}, {}, 5.0f);
    Engine::Ref<Shake> shortOne =
        VeskCamera::PlayShake(Smooth::EaseIn, Noise::Perlin, {1.0f, 1.0f, 0.0f}, {}, 5.0f, 0.8f);
    // A looping EaseOut starts at full strength.
    EXPECT_EQ(now->smooth, Smooth::Constant);
    // A looping shake runs in rounds of one second, whatever its smoothing.
    EXPECT_FLOAT_EQ(now->duration, 1.0f);

    now->Stop(true);
    fading->Stop(false);
    shortOne->Stop(true);
    // Stop changes nothing on a shake that doesn't loop, even when asked to be immediate: it runs
    // out its own 0.8 s, alive at 0.75 s and gone at 1.0 s.
    EXPECT_EQ(shortOne->smooth, Smooth::EaseIn);
    EXPECT_FALSE(shortOne->loop);
    EXPECT_FLOAT_EQ(shortOne->duration, 0.8f);

    Frames(1);
    EXPECT_FALSE(now.Alive()) << "an immediate stop ends at the next step";
    ASSERT_TRUE(fading.Alive());
    EXPECT_GT(fading->Amplitude({1.0f, 0.0f, 0.0f}).x, 0.0f);
    EXPECT_TRUE(shortOne.Alive());
    Frames(2);  // 0.75 s
    EXPECT_TRUE(fading.Alive()) << "a stop without hurry fades over one second";
    // 1.0 s in total, where the one-second fade and the short shake are both over.
    Frames(1);
    EXPECT_FALSE(fading.Alive());
    EXPECT_FALSE(shortOne.Alive());
    EXPECT_FALSE(main.camera->HasViewShake());
}

TEST(Shake, TwoShakesComposeEachWithItsOwnSeed) {
    MainCamera main;
    Engine::Ref<Shake> a = VeskCamera::PlayShake(Smooth::Constant, Noise::Perlin,
                                                 {0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, 4.0f}, 3.0f);
    Engine::Ref<Shake> b = VeskCamera::PlayShake(Smooth::Constant, Noise::Sin, {0.3f, 0.2f, 0.0f},
                                                 {0.0f, 0.0f, 2.0f}, 7.0f);
    // With equal seeds, shakes played together would move in step.
    EXPECT_NE(a->seed.x, b->seed.x);
    Frames(3);
    ASSERT_TRUE(main.camera->HasViewShake());
    // The order matters because turns and offsets don't commute: the shake played first is on the
    // right and is applied first. No time has passed since the last frame, so computing the
    // matrices again gives the values the camera was given.
    Engine::Transform2D expected = b->ComputeMatrix() * a->ComputeMatrix();
    const Engine::Transform2D& got = *main.camera->ViewShake();
    EXPECT_NEAR(got.a, expected.a, 1e-5f);
    EXPECT_NEAR(got.b, expected.b, 1e-5f);
    EXPECT_NEAR(got.tx, expected.tx, 1e-5f);
    EXPECT_NEAR(got.ty, expected.ty, 1e-5f);
    EXPECT_GT(std::fabs(got.tx - a->ComputeMatrix().tx), 1e-4f) << "both shakes show";
}

TEST(Shake, APlayedCopyLeavesTheAuthoredShakeAsItIs) {
    MainCamera main;
    // Without a length the authored shake keeps a duration of 0, and playing it turns the copy
    // into a looping one. The copy's EaseInOut becomes EaseIn because the loop has no end to ease
    // out to, and the original must not pick up that change.
    auto authored = Shake::Create(Smooth::EaseInOut, Noise::Sin, {1.0f, 0.0f, 0.0f}, {}, 2.0f);
    Engine::Ref<Shake> copy = VeskCamera::PlayShake(*authored);
    EXPECT_EQ(authored->smooth, Smooth::EaseInOut);
    EXPECT_FLOAT_EQ(authored->duration, 0.0f);
    EXPECT_EQ(copy->smooth, Smooth::EaseIn);
    VeskCamera::StopAllShakes(true);
    Frames(1);
    EXPECT_EQ(VeskCamera::ShakeCount(), 0);
}

TEST(Shake, WithoutLengthItEndsAtOnceAndLeavesTheCameraAloneEvenWithTimeStopped) {
    // With a scale of 0 game time stands still, so the shake must end without waiting for time to
    // pass.
    for (float scale : {1.0f, 0.0f}) {
        MainCamera main;
        Engine::Time::SetTimeScale(scale);
        Engine::Ref<Shake> shake = VeskCamera::PlayShake(
            Smooth::EaseOut, Noise::Perlin, {1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 3.0f}, 4.0f, 0.0f);
        // Progress over a length of zero must not put a NaN or an infinity into the matrix, as
        // that would spoil the whole view.
        EXPECT_TRUE(Finite(shake->ComputeMatrix()));
        EXPECT_TRUE(shake->IsDone());
        Frames(1);
        EXPECT_FALSE(shake.Alive()) << "time scale " << scale;
        EXPECT_FALSE(main.camera->HasViewShake());
        // The camera looks at the world origin, so with no shake left the origin is in the middle
        // of a 100 px wide screen, at 50.
        Vector2 centre = main.camera->WorldToScreen(Vector3{0.0f, 0.0f, 0.0f}, {100.0f, 200.0f});
        EXPECT_FLOAT_EQ(centre.x, 50.0f);
        // The time scale is global, so it is put back before the next pass. The old camera is
        // destroyed too, and the frame carries that out, so that the next pass doesn't start with
        // two main cameras.
        Engine::Time::SetTimeScale(1.0f);
        main.camera->GetNode().Destroy();
        Frames(1);
    }
}

TEST(Shake, FollowsARigBlendInTheSameFrame) {
    MainCamera main;
    main.brain->defaultBlend = 1.0f;
    Engine::Node* wide = Engine::Node::Create("wide");
    wide->AddComponent<Engine::Render::VirtualCamera>()->orthographicSize = 10.0f;
    // Lets the brain settle on the first rig, so that the second one starts a blend from it.
    Frames(1);
    Engine::Node* close = Engine::Node::Create("close");
    close->SetPosition({6.0f, 3.0f, 0.0f});
    auto* rig = close->AddComponent<Engine::Render::VirtualCamera>();
    rig->orthographicSize = 10.0f;
    rig->priority = 20;
    Engine::Ref<Shake> shake =
        VeskCamera::PlayShake(Smooth::Constant, Noise::Sin, {0.5f, 0.5f, 0.0f}, {}, 3.0f);
    const Vector2 screen{400.0f, 800.0f};
    // Three frames are 0.75 s, still inside the one-second blend; a fourth would reach its end.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        ASSERT_TRUE(main.brain->IsBlending());
        // The view is where the brain put the node this frame, plus this frame's offset.
        Vector2 node = main.camera->GetNode().Position().XY();
        Vector2 offset = shake->Offset();
        // The shake adds its offset to the world, so the point seen in the centre is the node's
        // position minus the offset. With the node at (2, 1) and an offset of (0.3, -0.1), that is
        // (1.7, 1.1). An offset from an earlier frame, or a node moved after the shake was
        // applied, would miss the centre (200, 400).
        Vector2 seen =
            main.camera->WorldToScreen(Vector3{node.x - offset.x, node.y - offset.y, 0.0f}, screen);
        EXPECT_NEAR(seen.x, 200.0f, 1e-2f) << i;
        EXPECT_NEAR(seen.y, 400.0f, 1e-2f) << i;
    }
}

// A white square in each corner of a portrait 36 x 64 px frame, then the view turned 3 degrees.
TEST(Shake, ATurnShowsInPixelsAndKeepsTheCornerSprites) {
    RenderTests::HeadlessDevice device(36, 64, Engine::Render::Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    MainCamera main(4.0f);  // 8 units high: 8 px a unit
    main.camera->backgroundColor = Engine::Color::FromHex(0x000000);
    Engine::Render::TextureOptions options;
    // Without linear filtering the squares keep hard edges, so pixel differences come from the
    // turn and not from blurred borders.
    options.linear = false;
    // At 8 px a unit, an image of 8 px is one unit wide and one of 2 px a quarter unit.
    auto square = [&](int _px) {
        Engine::Image white = RenderTests::Solid(_px, _px, {255, 255, 255, 255});
        return Engine::Render::Sprite::Create(Engine::Render::Texture::FromImage(white, options),
                                              8.0f);
    };
    auto place = [&](Vector2 _at, int _px) {
        Engine::Node* node = Engine::Node::Create("corner");
        node->SetPosition({_at.x, _at.y, 0.0f});
        node->AddComponent<Engine::Render::SpriteRenderer>()->sprite = square(_px);
    };
    // The view is 4.5 x 8 units, so a one-unit square centred at (1.75, 3.5) reaches exactly to
    // the corner at (2.25, 4).
    for (Vector2 at : {Vector2{-1.75f, -3.5f}, Vector2{1.75f, -3.5f}, Vector2{-1.75f, 3.5f},
                       Vector2{1.75f, 3.5f}})
        place(at, 8);
    Engine::Render::Frame::DrawNow();
    Engine::Image upright = RenderTests::ReadFrame();

    Engine::Ref<Shake> shake =
        VeskCamera::PlayShake(Smooth::Constant, Noise::Sin, {}, {0.0f, 0.0f, 3.0f}, 1.0f);
    // sin(now + seed) = 1: exactly 3 degrees while no time passes.
    shake->seed.z = Engine::kPi * 0.5f - static_cast<float>(Engine::Time::Now());
    // Applied by hand because a frame would advance the time and move the sine off its peak.
    VeskCamera::ApplyShakes();
    ASSERT_NEAR(shake->Turn(), 3.0f, 1e-3f);
    // A small square where the turned view's top-left corner is: outside the upright view.
    Vector3 corner = main.camera->ScreenToWorld({0.5f, 63.5f}, {36.0f, 64.0f});
    // Makes sure the corner really is outside the upright view, or the culling check below would
    // pass without testing anything. Pixel (0.5, 63.5) is at about (-2.19, 3.94) upright; turned
    // by 3 degrees it goes to about (-2.39, 3.82) or (-1.98, 4.05), beyond one edge either way.
    ASSERT_FALSE(corner.x >= -2.25f && corner.x <= 2.25f && corner.y >= -4.0f && corner.y <= 4.0f);
    place(corner.XY(), 2);
    Engine::Render::Frame::DrawNow();
    Engine::Image turned = RenderTests::ReadFrame();
    int changed = 0;
    // The added square covers about four pixels, so more than 8 strong changes can't come from it
    // alone.
    for (size_t i = 0; i < turned.pixels.size(); ++i)
        changed += RenderTests::ChannelDistance(turned.pixels[i], upright.pixels[i]) > 64;
    EXPECT_GT(changed, 8) << "the turn shows";
    // Column 0, row 63 from the bottom is the top-left pixel, the one whose centre was used to
    // place the small square.
    EXPECT_GT(RenderTests::PixelFromBottom(turned, 0, 63).r, 128)
        << "a sprite in the turned view's corner is drawn, not culled";
}

}  // namespace
}  // namespace Vesk::Tests
