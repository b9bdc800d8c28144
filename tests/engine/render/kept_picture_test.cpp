#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/render/kept_picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// An image of four colour bands, so a picture drawn from the wrong place shows.
Image Bands(int _w, int _h, uint8_t _alpha) {
    Image image = RenderTests::Solid(_w, _h, {0, 0, 0, _alpha});
    for (int y = 0; y < _h; ++y) {
        for (int x = 0; x < _w; ++x) {
            const int band = 4 * x / _w;
            image.pixels[static_cast<size_t>(y) * _w + x] = {
                static_cast<uint8_t>(60 * band), static_cast<uint8_t>(200 - 40 * band),
                static_cast<uint8_t>(40 + 8 * y), _alpha};
        }
    }
    return image;
}

// A 48 x 64 frame, 2 units high: an opaque backdrop over most of it (the camera's colour at
// the top), a half-transparent chair over it, and a sprite after them that moves every frame.
struct StillScene {
    Camera* camera = nullptr;
    SpriteRenderer* backdrop = nullptr;
    SpriteRenderer* chair = nullptr;
    SpriteRenderer* mover = nullptr;
    std::shared_ptr<Texture> chairTexture;
    int frame = 0;

    StillScene() {
        Node* eye = Node::Create("camera");
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::FromHex(0x203040);
        backdrop = Place("backdrop", Texture::FromImage(Bands(12, 14, 255)), -10);
        backdrop->GetNode().SetLocalPosition({0.0f, -0.2f, 0.0f});
        chairTexture = Texture::FromImage(Bands(6, 6, 128));
        chair = Place("chair", chairTexture, -5);
        chair->GetNode().SetLocalPosition({0.2f, -0.3f, 0.0f});
        mover = Place("mover", Texture::FromImage(RenderTests::Solid(4, 4, {250, 250, 0, 255})), 0);
    }
    static SpriteRenderer* Place(const char* _name, std::shared_ptr<Texture> _texture, int _order) {
        auto* r = Node::Create(_name)->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Create(std::move(_texture), 8.0f);
        r->sortingOrder = _order;
        return r;
    }
    // One frame, the mover a step further along.
    Image Draw() {
        ++frame;
        mover->GetNode().SetLocalPosition(
            {-0.6f + 0.02f * static_cast<float>(frame % 50), 0.4f, 0.0f});
        Frame::DrawNow();
        return RenderTests::ReadFrame();
    }
    // The same frame drawn without the kept picture.
    Image Direct() {
        --frame;  // the mover where it was
        KeptPicture::SetEnabled(false);
        Image image = Draw();
        KeptPicture::SetEnabled(true);
        return image;
    }
    void Settle() {
        for (int i = 0; i < KeptPicture::kSettleFrames + 2; ++i)
            Draw();
    }
    // From the start, or after the camera moved.
    void SettleView() {
        for (int i = 0; i < KeptPicture::kGrowFrames + 2; ++i)
            Draw();
    }
};

// Pixels further apart than a rounding step.
int Differing(const Image& _a, const Image& _b) {
    if (_a.width != _b.width || _a.height != _b.height)
        return -1;
    int count = 0;
    for (size_t i = 0; i < _a.pixels.size(); ++i)
        count += RenderTests::ChannelDistance(_a.pixels[i], _b.pixels[i]) > 1;
    return count;
}

// Once still, the backdrop and the chair come from one picture, drawn once: later frames copy
// it with no render target entered, and look as if everything had been drawn.
TEST(KeptPicture, StillDrawablesAreDrawnOnceAndCopiedAlike) {
    RenderTests::HeadlessDevice device(48, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    StillScene scene;
    scene.SettleView();
    EXPECT_EQ(KeptPicture::Stats().kept, 2u);  // not the mover
    const long redraws = KeptPicture::Stats().redraws, copies = KeptPicture::Stats().copies;
    EXPECT_EQ(redraws, 1);
    for (int i = 0; i < 5; ++i) {
        Image kept = scene.Draw();
        EXPECT_EQ(Device::Stats().targetSwitches, 0);
        EXPECT_EQ(Differing(kept, scene.Direct()), 0) << "frame " << i;
    }
    EXPECT_EQ(KeptPicture::Stats().redraws, redraws);
    EXPECT_GE(KeptPicture::Stats().copies, copies + 5);
}

// Whatever changes in what the picture holds shows in the very next frame, and the picture is
// drawn again once things are still again.
TEST(KeptPicture, AChangeShowsAtOnceAndThePictureFollows) {
    struct Change {
        const char* what;
        std::function<void(StillScene&)> apply;
        // Once still again, the picture is drawn again only where the change lies (a small
        // part of the frame, under the same view).
        bool partial;
    };
    const Change changes[] = {
        {"the chair moves",
         [](StillScene& _s) {
             _s.chair->GetNode().SetLocalPosition({-0.3f, 0.1f, 0});
         },
         false},
        {"the backdrop is re-tinted",
         [](StillScene& _s) { _s.backdrop->color = Color::FromHex(0x80FF80); }, false},
        {"the camera moves",
         [](StillScene& _s) {
             _s.camera->GetNode().SetLocalPosition({0.25f, 0.1f, -10});
         },
         false},
        {"the camera's colour changes",
         [](StillScene& _s) { _s.camera->backgroundColor = Color::FromHex(0xFF2020); }, false},
        {"the chair's pixels are rewritten",
         [](StillScene& _s) {
             _s.chairTexture->Update(RenderTests::Solid(6, 6, {255, 0, 255, 255}));
         },
         true},
        {"the chair is hidden", [](StillScene& _s) { _s.chair->GetNode().SetActive(false); },
         false},
        {"the chair's layer is hidden from the camera",
         [](StillScene& _s) {
             _s.chair->GetNode().SetLayer(5);
             _s.camera->cullingMask &= ~(1u << 5);
         },
         false},
        {"the chair wears another sprite",
         [](StillScene& _s) {
             _s.chair->sprite = Sprite::Create(
                 Texture::FromImage(RenderTests::Solid(3, 9, {0, 0, 255, 255})), 8.0f);
         },
         true},
        {"a sprite joins between the backdrop and the chair",
         [](StillScene& _s) {
             StillScene::Place(
                 "new", Texture::FromImage(RenderTests::Solid(5, 5, {255, 128, 0, 255})), -7);
         },
         true},
    };
    for (const Change& change : changes) {
        RenderTests::HeadlessDevice device(48, 64, Backend::OpenGL);
        ASSERT_TRUE(device.Open());
        StillScene scene;
        scene.SettleView();
        ASSERT_EQ(KeptPicture::Stats().kept, 2u) << change.what;
        const Image before = scene.Direct();
        const long partial = KeptPicture::Stats().partialRedraws;
        change.apply(scene);
        Image next = scene.Draw();
        Image expected = scene.Direct();
        EXPECT_GT(Differing(before, expected), 0) << change.what << ": the change shows nothing";
        EXPECT_EQ(Differing(next, expected), 0) << change.what << ", the frame after";
        scene.SettleView();
        next = scene.Draw();
        EXPECT_EQ(Differing(next, scene.Direct()), 0) << change.what << ", once still again";
        EXPECT_EQ(KeptPicture::Stats().partialRedraws > partial, change.partial) << change.what;
        // The first, one without what changed (when the rest is still) and one with it again.
        EXPECT_LE(KeptPicture::Stats().redraws, 3) << change.what;
        Engine::ResetAll();
    }
}

// A sprite that counts the times it is drawn.
struct CountingSprite : SpriteRenderer {
    int submits = 0;
    void Submit(const DrawContext& _context) override {
        ++submits;
        SpriteRenderer::Submit(_context);
    }
};

// A picture drawn again where one drawable changed leaves the held drawables away from the
// change undrawn, and still looks as if everything had been drawn.
TEST(KeptPicture, APartialRedrawDrawsOnlyWhatMeetsTheChange) {
    RenderTests::HeadlessDevice device(48, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    StillScene scene;
    auto* corner = Node::Create("corner")->AddComponent<CountingSprite>();
    corner->sprite =
        Sprite::Create(Texture::FromImage(RenderTests::Solid(3, 3, {0, 255, 255, 255})), 8.0f);
    corner->sortingOrder = -8;  // between the backdrop and the chair, far from the chair
    corner->GetNode().SetLocalPosition({-0.6f, 0.85f, 0.0f});
    scene.SettleView();
    ASSERT_EQ(KeptPicture::Stats().kept, 3u);
    const long redraws = KeptPicture::Stats().redraws;
    const long partial = KeptPicture::Stats().partialRedraws;
    corner->submits = 0;
    scene.chairTexture->Update(RenderTests::Solid(6, 6, {255, 0, 255, 255}));
    for (int i = 0; i < KeptPicture::kGrowFrames + 2; ++i) {
        Image next = scene.Draw();
        const int submits = corner->submits;
        ASSERT_EQ(Differing(next, scene.Direct()), 0) << "frame " << i;
        corner->submits = submits;  // not counting the plain drawing
    }
    // Drawn again without the chair, then with it over what was there (the picture grows).
    EXPECT_EQ(KeptPicture::Stats().redraws - redraws, 2);
    EXPECT_EQ(KeptPicture::Stats().partialRedraws - partial, 1);
    EXPECT_EQ(corner->submits, 0);
}

// Drawables of one sorting order (the strands of a head) are kept all together or not at all,
// so a cut going through them does not redraw the picture a strand at a time.
TEST(KeptPicture, ARunOfOneOrderIsKeptWholeOrNotAtAll) {
    RenderTests::HeadlessDevice device(48, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    StillScene scene;
    std::vector<SpriteRenderer*> strands;
    for (int i = 0; i < 4; ++i) {
        strands.push_back(StillScene::Place(
            "strand", Texture::FromImage(RenderTests::Solid(3, 3, {90, 40, 20, 255})), -4));
        strands.back()->GetNode().SetLocalPosition({-0.5f + 0.3f * i, 0.2f, 0.0f});
    }
    scene.SettleView();
    EXPECT_EQ(KeptPicture::Stats().kept, 6u);  // the backdrop, the chair and the strands
    strands[2]->GetNode().SetActive(false);    // cut
    Image next = scene.Draw();
    EXPECT_EQ(KeptPicture::Stats().kept, 2u);
    EXPECT_EQ(Differing(next, scene.Direct()), 0);
    scene.Settle();
    EXPECT_EQ(KeptPicture::Stats().kept, 2u) << "the picture grows again only a while later";
    for (int i = 0; i < KeptPicture::kGrowFrames - 1; ++i)
        scene.Draw();
    // The frame it grows in draws the strands over what it held.
    next = scene.Draw();
    EXPECT_EQ(KeptPicture::Stats().kept, 5u);
    EXPECT_EQ(Differing(next, scene.Direct()), 0);
    next = scene.Draw();
    EXPECT_EQ(Differing(next, scene.Direct()), 0);
}

// A picture of one drawable would cost a copy as large as that drawable's own drawing.
TEST(KeptPicture, OneStillDrawableIsDrawnDirectly) {
    RenderTests::HeadlessDevice device(48, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    StillScene scene;
    scene.chair->GetNode().SetActive(false);
    scene.SettleView();
    Image next = scene.Draw();
    EXPECT_EQ(Device::Stats().targetSwitches, 0);
    EXPECT_EQ(KeptPicture::Stats().kept, 0u);
    EXPECT_EQ(KeptPicture::Stats().redraws, 0);
    EXPECT_EQ(KeptPicture::Stats().copies, 0);
    EXPECT_EQ(Differing(next, scene.Direct()), 0);
}

// A camera on the move (a shake, a blend of rigs) draws directly: no picture is made that the
// next frame would throw away.
TEST(KeptPicture, AMovingCameraMakesNoPicture) {
    RenderTests::HeadlessDevice device(48, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    StillScene scene;
    for (int i = 0; i < 3 * KeptPicture::kSettleFrames; ++i) {
        scene.camera->GetNode().SetLocalPosition({0.01f * static_cast<float>(i), 0, -10});
        scene.Draw();
        EXPECT_EQ(Device::Stats().targetSwitches, 0);
    }
    EXPECT_EQ(KeptPicture::Stats().redraws, 0);
    EXPECT_EQ(KeptPicture::Stats().copies, 0);
}

// The picture replaces the whole frame, so a frame that already holds drawing is drawn
// directly, over it.
TEST(KeptPicture, DrawingAlreadyInTheFrameIsKept) {
    RenderTests::HeadlessDevice device(48, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    StillScene scene;
    scene.SettleView();
    Draw::Clear(Color::Black());
    Draw::Fill({0, 60, 48, 4}, Color::FromHex(0xFF00FF));  // the top rows, above the backdrop
    Frame::DrawWorld(*scene.camera);
    Draw::Flush();
    const Image frame = RenderTests::ReadFrame();
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 10, 62), (Color32{255, 0, 255, 255}));
}

// The software renderer draws every frame directly.
TEST(KeptPicture, TheSoftwareRendererDrawsDirectly) {
    RenderTests::HeadlessDevice device(48, 64, Backend::Software);
    ASSERT_TRUE(device.Open());
    StillScene scene;
    scene.SettleView();
    EXPECT_EQ(KeptPicture::Stats().copies, 0);
}

}  // namespace
