#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

constexpr int kW = 120, kH = 100;

// Pixels that differ between two frames of the same size.
int Differing(const Image& _a, const Image& _b) {
    int differing = 0;
    for (size_t i = 0; i < _a.pixels.size(); ++i)
        differing += !(_a.pixels[i] == _b.pixels[i]);
    return differing;
}

// A soft-edged blob off the centre of a wide transparent image whose transparent pixels still
// carry a colour, so smooth sampling at the blob's edge shows whether its neighbours changed.
Image Blob() {
    Image image = RenderTests::Solid(kW, kH, {90, 20, 200, 0});
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float dx = (x + 0.5f - 48.0f) / 22.0f, dy = (y + 0.5f - 40.0f) / 16.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0f)
                continue;
            const uint8_t a =
                static_cast<uint8_t>(std::lround(std::min(1.0f, (1.0f - d) * 4.0f) * 255));
            image.At(x, y) = {static_cast<uint8_t>(x * 2), 180, static_cast<uint8_t>(y * 2), a};
        }
    }
    return image;
}

std::shared_ptr<Texture> Make(const Image& _image, bool _trim) {
    TextureOptions options;
    options.trim = _trim;
    options.name = _trim ? "trimmed" : "whole";
    return Texture::FromImage(_image, options);
}

struct Placement {
    const char* name;
    float degrees;
    Vector2 scale;
    bool flipX;
    Vector2 pivot;
};

class TrimmedOnBackend : public ::testing::TestWithParam<Backend> {};

// Wherever and however a sprite is placed, its trimmed texture draws the very pixels of the
// whole one; the software renderer keeps the image whole.
TEST_P(TrimmedOnBackend, DrawsThePixelsOfTheWholeImage) {
    const Placement placements[] = {
        {"upright", 0.0f, {1.0f, 1.0f}, false, {0.5f, 0.5f}},
        {"turned and scaled", 23.0f, {1.7f, 1.3f}, false, {0.5f, 0.5f}},
        {"flipped off its pivot", -41.0f, {0.8f, 1.1f}, true, {0.2f, 0.9f}},
    };
    const Image blob = Blob();
    for (const Placement& p : placements) {
        Image frames[2];
        for (bool trim : {false, true}) {
            RenderTests::HeadlessDevice device(160, 160, GetParam());
            ASSERT_TRUE(device.Open());
            auto* camera = Node::Create("camera")->AddComponent<Camera>();
            camera->orthographicSize = 1.0f;
            camera->backgroundColor = Color(0.2f, 0.3f, 0.4f);
            Node* node = Node::Create("blob");
            node->SetLocalPosition({0.1f, -0.05f, 0.0f});
            node->SetLocalRotation(p.degrees);
            node->SetLocalScale(p.scale);
            auto* r = node->AddComponent<SpriteRenderer>();
            auto texture = Make(blob, trim);
            r->sprite = Sprite::Create(texture, 80.0f, p.pivot);
            r->flipX = p.flipX;
            Frame::DrawNow();
            frames[trim] = RenderTests::ReadFrame();
            EXPECT_EQ(texture->Trimmed(), trim && GetParam() == Backend::OpenGL) << p.name;
            Engine::ResetAll();
        }
        EXPECT_EQ(Differing(frames[0], frames[1]), 0) << p.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, TrimmedOnBackend,
                         ::testing::Values(Backend::OpenGL, Backend::Software),
                         [](const auto& _info) {
                             return std::string(RenderTests::BackendLabel(_info.param));
                         });

// What is kept: the box of visible pixels and one transparent pixel around it; an image that
// shows nothing keeps one pixel; one with little to spare stays whole, as does a readable one.
TEST(TrimmedTexture, KeepsTheVisibleBoxAndAMargin) {
    RenderTests::HeadlessDevice device(16, 16, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    auto blob = Make(Blob(), true);
    const RectInt content = blob->Content();
    EXPECT_EQ(blob->Width(), kW);  // the size stays the image's
    EXPECT_EQ(content, (RectInt{25, 23, 46, 34}));

    auto empty = Make(RenderTests::Solid(kW, kH, {}), true);
    EXPECT_EQ(empty->Content(), (RectInt{0, 0, 1, 1}));

    Image nearlyFull = RenderTests::Solid(kW, kH, {10, 20, 30, 255});
    nearlyFull.At(0, 0).a = 0;  // a border row and column would go: not worth a copy
    for (int x = 0; x < kW; ++x)
        nearlyFull.At(x, 0).a = 0;
    EXPECT_FALSE(Make(nearlyFull, true)->Trimmed());

    TextureOptions readable;
    readable.trim = true;
    readable.readable = true;
    auto kept = Texture::FromImage(Blob(), readable);
    EXPECT_FALSE(kept->Trimmed());
    EXPECT_EQ(kept->Pixels()->width, kW);

    // Rewritten with other pixels, it keeps their box instead.
    Image moved = RenderTests::Solid(kW, kH, {});
    moved.At(100, 80) = {255, 255, 255, 255};
    ASSERT_TRUE(blob->Update(moved));
    EXPECT_EQ(blob->Content(), (RectInt{99, 79, 3, 3}));
}

// A trimmed mask cuts what the whole one cuts.
TEST(TrimmedTexture, AMaskCutsAsTheWholeImage) {
    Image frames[2];
    for (bool trim : {false, true}) {
        RenderTests::HeadlessDevice device(64, 64, Backend::OpenGL);
        ASSERT_TRUE(device.Open());
        auto* camera = Node::Create("camera")->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::Black();
        auto* r = Node::Create("content")->AddComponent<SpriteRenderer>();
        r->sprite =
            Sprite::Create(Texture::FromImage(RenderTests::Solid(16, 16, {0, 255, 0, 255})), 8.0f);
        r->maskInteraction = MaskInteraction::VisibleInsideMask;
        Node* maskNode = Node::Create("mask");
        maskNode->SetLocalRotation(30.0f);
        maskNode->AddComponent<SpriteMask>()->sprite = Sprite::Create(Make(Blob(), trim), 50.0f);
        Frame::DrawNow();
        frames[trim] = RenderTests::ReadFrame();
        Engine::ResetAll();
    }
    int shown = 0;
    for (const Color32& pixel : frames[0].pixels)
        shown += pixel.g > 0;
    EXPECT_GT(shown, 0);
    EXPECT_EQ(Differing(frames[0], frames[1]), 0);
}

}  // namespace
