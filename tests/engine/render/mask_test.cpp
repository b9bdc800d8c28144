#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/render/mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// A frame 16 pixels a world unit high, with a green square of content and a white mask.
struct MaskedScene {
    SpriteRenderer* content = nullptr;
    Node* mask = nullptr;

    MaskedScene(MaskInteraction _interaction, int _contentPixels, int _maskPixels,
                float _cameraSize = 1.0f) {
        auto* camera = Node::Create("camera")->AddComponent<Camera>();
        camera->orthographicSize = _cameraSize;
        camera->backgroundColor = Color::Black();
        content = Node::Create("content")->AddComponent<SpriteRenderer>();
        content->sprite = Sprite::Create(Texture::FromImage(RenderTests::Solid(
                                             _contentPixels, _contentPixels, {0, 255, 0, 255})),
                                         16.0f);
        content->maskInteraction = _interaction;
        mask = Node::Create("mask");
        mask->AddComponent<SpriteMask>()->sprite = Sprite::Create(
            Texture::FromImage(RenderTests::Solid(_maskPixels, _maskPixels, {255, 255, 255, 255})),
            16.0f);
    }
};

Color32 At(const Image& _frame, int _x, int _y) {
    return RenderTests::PixelFromBottom(_frame, _x, _y);
}

// The frame's own alpha, as drawn (captures report the frame opaque).
int RawAlpha(int _x, int _y) {
    Draw::Flush();
    Uint32 pixel = 0;
    SDL_Rect one{_x, Draw::TargetHeight() - 1 - _y, 1, 1};
    SDL_RenderReadPixels(Device::Sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    return reinterpret_cast<const uint8_t*>(&pixel)[3];
}

// Inside the mask only, wherever the mask and the content are, with no render target, and
// the frame left opaque; moving the content or the mask moves what shows.
TEST(SpriteMask, ShowsInsideTheMaskWithoutRenderTargets) {
    RenderTests::HeadlessDevice device(32, 32, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    MaskedScene scene(MaskInteraction::VisibleInsideMask, 16, 8);  // content 1 unit, mask 0.5
    scene.mask->SetLocalPosition({0.5f, 0.5f, 0.0f});
    scene.content->GetNode().SetLocalPosition({0.5f, 0.5f, 0.0f});

    Frame::DrawNow();
    EXPECT_EQ(Device::Stats().targetSwitches, 0);
    for (auto [x, y] : {std::pair{24, 24}, {17, 17}, {8, 8}, {0, 0}})
        EXPECT_EQ(RawAlpha(x, y), 255) << x << "," << y;
    Image first = RenderTests::ReadFrame();
    EXPECT_EQ(At(first, 24, 24).g, 255);  // under the mask (frame pixels 20..28)
    EXPECT_EQ(At(first, 17, 17).g, 0);    // content, but outside the mask
    EXPECT_EQ(At(first, 8, 8).g, 0);

    // The content leaves the mask: nothing shows any more.
    scene.content->GetNode().SetLocalPosition({-0.5f, -0.5f, 0.0f});
    Frame::DrawNow();
    Image moved = RenderTests::ReadFrame();
    EXPECT_EQ(At(moved, 24, 24).g, 0);
    EXPECT_EQ(At(moved, 8, 8).g, 0);

    // The mask follows it.
    scene.mask->SetLocalPosition({-0.5f, -0.5f, 0.0f});
    Frame::DrawNow();
    Image followed = RenderTests::ReadFrame();
    EXPECT_EQ(At(followed, 8, 8).g, 255);
    EXPECT_EQ(At(followed, 24, 24).g, 0);
}

// Masked drawables that overlap each other still draw in order, the later on top, and a
// half-transparent mask lets half of them through.
TEST(SpriteMask, OverlappingContentDrawsInOrderAndSoftMasksBlend) {
    RenderTests::HeadlessDevice device(32, 32, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    MaskedScene scene(MaskInteraction::VisibleInsideMask, 16, 16);
    auto* red = Node::Create("red")->AddComponent<SpriteRenderer>();
    red->sprite =
        Sprite::Create(Texture::FromImage(RenderTests::Solid(8, 8, {255, 0, 0, 255})), 16.0f);
    red->sortingOrder = 1;
    red->maskInteraction = MaskInteraction::VisibleInsideMask;
    red->GetNode().SetLocalPosition({0.25f, 0.25f, 0.0f});
    Frame::DrawNow();
    Image frame = RenderTests::ReadFrame();
    EXPECT_EQ(At(frame, 20, 20), (Color32{255, 0, 0, 255}));  // both: red drawn last
    EXPECT_EQ(At(frame, 10, 10), (Color32{0, 255, 0, 255}));  // green only
    EXPECT_EQ(RawAlpha(20, 20), 255);

    scene.mask->GetComponent<SpriteMask>()->sprite =
        Sprite::Create(Texture::FromImage(RenderTests::Solid(16, 16, {255, 255, 255, 128})), 16.0f);
    Frame::DrawNow();
    frame = RenderTests::ReadFrame();
    EXPECT_NEAR(At(frame, 10, 10).g, 128, 3);  // half of the green over black
    EXPECT_EQ(RawAlpha(10, 10), 255);
}

// Outside the mask everything shows; under it nothing.
TEST(SpriteMask, OutsideTheMaskShowsAllButWhatItCovers) {
    // Portrait, as the world is drawn: 36 x 64 pixels, 4 units high.
    RenderTests::HeadlessDevice device(36, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    MaskedScene scene(MaskInteraction::VisibleOutsideMask, 64, 8, 2.0f);  // mask: 14..22 x 28..36
    Frame::DrawNow();
    Image frame = RenderTests::ReadFrame();
    EXPECT_EQ(At(frame, 18, 32).g, 0);
    for (auto [x, y] : {std::pair{4, 4}, {32, 60}, {18, 20}, {18, 44}, {8, 32}, {28, 32}})
        EXPECT_EQ(At(frame, x, y).g, 255) << x << "," << y;
}

}  // namespace
