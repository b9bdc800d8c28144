#include <gtest/gtest.h>

#include "engine/render/camera.h"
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

// Inside the mask only, wherever the mask and the content are; unchanged frames reuse the
// masked drawing, and a change of the content or of the mask redraws it.
TEST(SpriteMask, KeepsItsDrawingUntilWhatItHoldsChanges) {
    RenderTests::HeadlessDevice device(32, 32, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    MaskedScene scene(MaskInteraction::VisibleInsideMask, 16, 8);  // content 1 unit, mask 0.5
    scene.mask->SetLocalPosition({0.5f, 0.5f, 0.0f});
    scene.content->GetNode().SetLocalPosition({0.5f, 0.5f, 0.0f});

    Frame::DrawNow();
    const int drawn = Device::Stats().geometrySubmissions;
    Image first = RenderTests::ReadFrame();
    EXPECT_EQ(At(first, 24, 24).g, 255);  // under the mask (frame pixels 20..28)
    EXPECT_EQ(At(first, 17, 17).g, 0);    // content, but outside the mask
    EXPECT_EQ(At(first, 8, 8).g, 0);

    Frame::DrawNow();
    EXPECT_LT(Device::Stats().geometrySubmissions, drawn);
    Image second = RenderTests::ReadFrame();
    EXPECT_EQ(At(second, 24, 24), At(first, 24, 24));
    EXPECT_EQ(At(second, 17, 17), At(first, 17, 17));

    // The content leaves the mask: nothing shows any more.
    scene.content->GetNode().SetLocalPosition({-0.5f, -0.5f, 0.0f});
    Frame::DrawNow();
    EXPECT_EQ(Device::Stats().geometrySubmissions, drawn);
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
