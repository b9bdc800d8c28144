#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <vector>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/mask.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// A readable texture with a ramp of colours and alphas, so tinting is checked across values.
// Sides above 128 are large enough for a pulse in two layers.
std::shared_ptr<Texture> Ramp(int _side = 16) {
    Image image = RenderTests::Solid(_side, _side, {});
    for (int y = 0; y < _side; ++y) {
        for (int x = 0; x < _side; ++x) {
            const int cx = x * 16 / _side, cy = y * 16 / _side;
            image.At(x, y) = {
                static_cast<uint8_t>(cx * 16 + 15), static_cast<uint8_t>(255 - cy * 12),
                static_cast<uint8_t>((cx + cy) * 7), static_cast<uint8_t>(cy < 8 ? 255 : 160)};
        }
    }
    TextureOptions options;
    options.readable = true;
    options.linear = false;
    return Texture::FromImage(image, options);
}

// One sprite filling a 32 × 32 frame.
SpriteRenderer* FullFrameSprite(std::shared_ptr<Texture> _texture) {
    Node::Create("camera")->AddComponent<Camera>()->orthographicSize = 1.0f;
    auto* r = Node::Create("sprite")->AddComponent<SpriteRenderer>();
    const float side = static_cast<float>(_texture->Width());
    r->sprite = Sprite::Create(std::move(_texture), side / 2.0f);  // 2 units: the frame
    return r;
}

// The parameter is the backend to open, so a TEST_P body runs once for each value listed in the
// instantiation below.
class MaterialOnBackend : public ::testing::TestWithParam<Backend> {};

TEST_P(MaterialOnBackend, PreTintedTextureMatchesAModulatedDraw) {
    RenderTests::HeadlessDevice device(32, 32, GetParam());
    ASSERT_TRUE(device.Open());
    const Color tint = Color::FromHex(0x7A4A2A);
    SpriteRenderer* r = FullFrameSprite(Ramp());

    // The reference picture: the tint comes from the renderer's colour, with no material set.
    r->color = tint;
    Frame::DrawNow();
    Image modulated = RenderTests::ReadFrame();

    // White leaves the texture as it is, so the tint now comes from the material alone. Keeping
    // the old colour would apply it twice.
    r->color = Color::White();
    auto material = std::make_shared<Material>(MaterialEffect::Tint, "tint");
    material->SetColor("_Color", tint);
    r->material = material;
    Frame::DrawNow();
    Image pretinted = RenderTests::ReadFrame();

    // Stops the test on a size mismatch, because the loop uses one index for both images.
    ASSERT_EQ(modulated.pixels.size(), pretinted.pixels.size());
    int worst = 0;
    for (size_t i = 0; i < modulated.pixels.size(); ++i) {
        worst =
            std::max(worst, RenderTests::ChannelDistance(modulated.pixels[i], pretinted.pixels[i]));
    }
    // The largest difference in any channel of any pixel counts, so one pixel that is 5 steps of
    // 255 off is enough to fail.
    EXPECT_LE(worst, 4);
}

INSTANTIATE_TEST_SUITE_P(Backends, MaterialOnBackend,
                         ::testing::Values(Backend::OpenGL, Backend::Software),
                         [](const auto& _info) {
                             // The label becomes part of the test's name, so it must be unique and
                             // made of characters googletest accepts.
                             return std::string(RenderTests::BackendLabel(_info.param));
                         });

TEST(Material, HueOffsetRetintsOnlyWhenTheOffsetChanges) {
    RenderTests::HeadlessDevice device(32, 32, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    SpriteRenderer* r = FullFrameSprite(Ramp());
    auto material = std::make_shared<Material>(MaterialEffect::HueOffset, "hue");
    material->SetFloat("_HueOffset", 40.0f);
    r->material = material;
    Frame::DrawNow();
    Frame::DrawNow();
    // Two frames with the same offset count as one rebuild, so the second frame reused the first
    // one's result.
    EXPECT_EQ(material->Rebuilds(), 1);
    material->SetFloat("_HueOffset", 80.0f);
    Frame::DrawNow();
    EXPECT_EQ(material->Rebuilds(), 2);
}

// On a large image the pulse changes every frame without any image work: its two layers are
// made once and the second one fades in and out.
TEST(Material, PulseBuildsItsLayersOnceAndFadesTheSecondOverTime) {
    RenderTests::HeadlessDevice device(32, 32, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    auto texture = Ramp(160);
    SpriteRenderer* a = FullFrameSprite(texture);
    auto* b = Node::Create("b")->AddComponent<SpriteRenderer>();
    b->sprite = a->sprite;
    auto pulse = std::make_shared<Material>(MaterialEffect::Pulse, "pulse");
    a->material = pulse;
    b->material = pulse;
    pulse->SetFloat("_PulseAmount", 1.0f);
    pulse->SetFloat("_PulseSpeed", 1.0f);
    std::vector<float> alphas;
    for (int frame = 0; frame < 30; ++frame) {
        Time::BeginFrame(1.0f / 60.0f);
        Frame::DrawNow();
        float alpha = 0.0f;
        EXPECT_NE(pulse->OverlayFor(texture, alpha), nullptr);
        alphas.push_back(alpha);
    }
    EXPECT_EQ(pulse->Rebuilds(), 1);
    EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()) -
                  *std::min_element(alphas.begin(), alphas.end()),
              0.3f);
    // Inputs that change the layers rebuild them once.
    pulse->SetColor("_PulseColor", Color::Magenta());
    Frame::DrawNow();
    Frame::DrawNow();
    EXPECT_EQ(pulse->Rebuilds(), 2);
}

// At full strength the second layer over the tinted copy (a large image) or the one mixed
// layer (a small one) shows the pulse colour where the source is opaque, as the pixel effect
// says.
TEST(Material, PulseAtFullStrengthDrawsThePulseColour) {
    for (int side : {16, 160}) {
        RenderTests::HeadlessDevice device(32, 32, Backend::OpenGL);
        ASSERT_TRUE(device.Open());
        auto* r = FullFrameSprite(Ramp(side));
        auto pulse = std::make_shared<Material>(MaterialEffect::Pulse, "pulse");
        pulse->SetColor("_Color", Color(0.5f, 0.5f, 0.5f));
        pulse->SetColor("_PulseColor", Color(0.0f, 1.0f, 0.0f));
        pulse->SetFloat("_PulseAmount", 1.0f);
        pulse->SetFloat("_PulseSpeed", 0.25f);  // sin peaks at a quarter turn: one second in
        r->material = pulse;
        Time::BeginFrame(1.0f);
        Frame::DrawNow();
        Color32 opaque = RenderTests::PixelFromBottom(RenderTests::ReadFrame(), 16, 24);
        EXPECT_LE(RenderTests::ChannelDistance(opaque, {0, 255, 0, 255}), 3) << side;
        Engine::ResetAll();
    }
}

// A small image (a hair strand) shared by many sprites is mixed with the pulse into one layer,
// drawn once a sprite, and mixed again only when the strength moves by a visible step.
TEST(Material, ASmallImageMixesThePulseIntoOneLayer) {
    RenderTests::HeadlessDevice device(32, 32, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    auto texture = Ramp();
    SpriteRenderer* r = FullFrameSprite(texture);
    auto pulse = std::make_shared<Material>(MaterialEffect::Pulse, "pulse");
    pulse->SetColor("_Color", Color(0.8f, 0.6f, 1.0f));
    pulse->SetColor("_PulseColor", Color(1.0f, 1.0f, 0.2f));
    pulse->SetFloat("_PulseSpeed", 0.0f);  // the strength is the amount's half, as written
    r->material = pulse;
    const float amounts[] = {0.0f, 0.6f, 0.6f, 0.601f, 1.0f};
    int rebuilds = 0;
    float last = -1.0f;
    for (float amount : amounts) {
        pulse->SetFloat("_PulseAmount", amount);
        Frame::DrawNow();
        float alpha = 1.0f;
        EXPECT_EQ(pulse->OverlayFor(texture, alpha), nullptr) << amount;
        EXPECT_EQ(Device::Stats().vertices, 4) << "one quad, amount " << amount;
        const int step = static_cast<int>(std::lround(amount * 0.5f * 255.0f));
        if (step != last)
            ++rebuilds;
        last = static_cast<float>(step);
        EXPECT_EQ(pulse->Rebuilds(), rebuilds) << amount;
        // Where the ramp is opaque, the frame shows the pixel effect at this strength.
        const Image expected = Material::Pulsed(texture->Pixels() ? *texture->Pixels() : Image{},
                                                pulse->GetColor("_Color"),
                                                pulse->GetColor("_PulseColor"), amount * 0.5f);
        const Color32 drawn = RenderTests::PixelFromBottom(RenderTests::ReadFrame(), 20, 24);
        EXPECT_LE(RenderTests::ChannelDistance(drawn, expected.At(10, 3)), 3) << amount;
    }
}

TEST(Material, PixelEffects) {
    Image one = RenderTests::Solid(1, 1, {255, 0, 0, 200});
    // A full turn of hue comes back; a third of a turn moves red to green.
    EXPECT_LE(
        RenderTests::ChannelDistance(Material::HueShifted(one, 360.0f).pixels[0], one.pixels[0]),
        1);
    Color32 shifted = Material::HueShifted(one, 120.0f).pixels[0];
    EXPECT_GT(shifted.g, 200);
    EXPECT_LT(shifted.r, 30);
    EXPECT_EQ(shifted.a, 200);
    Color32 pulsed = Material::Pulsed(one, Color::White(), Color::White(), 1.0f).pixels[0];
    EXPECT_EQ(pulsed, (Color32{255, 255, 255, 200}));  // alpha kept
    // Runs of one colour share a result, so every colour change must be seen, alpha included.
    const Color32 a{255, 0, 0, 255}, b{0, 90, 200, 255}, c{0, 90, 200, 10};
    Image runs = RenderTests::Solid(7, 1, a);
    // The row holds runs of two, a step from b to c that changes alpha alone, and a later return
    // to a and b. A result carried past the end of its run would show up as a wrong pixel.
    runs.pixels = {a, a, b, b, c, a, b};
    const Image shiftedRuns = Material::HueShifted(runs, 75.0f);
    const Image tintedRuns = Material::Tinted(runs, Color(0.5f, 1.0f, 0.25f, 0.8f));
    for (size_t i = 0; i < runs.pixels.size(); ++i) {
        // A one-pixel image has no neighbour to share a result with, so it serves as the
        // reference.
        const Image single = RenderTests::Solid(1, 1, runs.pixels[i]);
        EXPECT_EQ(shiftedRuns.pixels[i], Material::HueShifted(single, 75.0f).pixels[0]) << i;
        EXPECT_EQ(tintedRuns.pixels[i],
                  Material::Tinted(single, Color(0.5f, 1.0f, 0.25f, 0.8f)).pixels[0])
            << i;
    }
}

TEST(Material, UnknownInputsAreKeptAndIgnored) {
    Material m(MaterialEffect::Tint, "m");
    m.SetFloat("_Glossiness", 0.7f);
    m.SetColor("_EmissionColor", Color::Magenta());
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.7f);
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Magenta());
    // A name that was never set gives back the default passed by the caller.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 3.0f), 3.0f);
    auto copy = m.Copy();
    copy->SetFloat("_Glossiness", 0.1f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.7f);  // a copy is independent
}

TEST(Material, AnUnreadableTextureFallsBackToAPlainTint) {
    RenderTests::HeadlessDevice device(8, 8, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    auto texture = Texture::FromImage(RenderTests::Solid(4, 4, {255, 255, 255, 255}));
    Material m(MaterialEffect::Tint, "tint");
    m.SetColor("_Color", Color(0.5f, 1.0f, 1.0f));
    LogCapture log;
    Color tint = Color::White();
    // The original texture comes back and the colour is handed over through tint instead, so the
    // caller can still draw it tinted.
    EXPECT_EQ(m.TextureFor(texture, tint), texture.get());
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The call writes to tint, so it is set back to white before the second one.
    tint = Color::White();
    m.TextureFor(texture, tint);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // said once
}

// Inside-mask sprites show only under the mask on OpenGL; the software fallback draws them
// whole and says so once.
TEST(SpriteMask, CutsOnOpenGlAndIsIgnoredOnSoftware) {
    for (Backend backend : {Backend::OpenGL, Backend::Software}) {
        RenderTests::HeadlessDevice device(32, 32, backend);
        ASSERT_TRUE(device.Open());
        auto* camera = Node::Create("camera")->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::Black();
        auto* r = Node::Create("content")->AddComponent<SpriteRenderer>();
        r->sprite =
            Sprite::Create(Texture::FromImage(RenderTests::Solid(16, 16, {0, 255, 0, 255})), 8.0f);
        r->maskInteraction = MaskInteraction::VisibleInsideMask;
        // The mask covers the left half of the frame.
        Node* maskNode = Node::Create("mask");
        // The mask is 8 / 8 = 1 unit wide and 16 / 8 = 2 high. Centred at -0.5 it spans -1 to 0,
        // frame pixels 0 to 16, so the samples at x = 8 and x = 24 lie well inside either half.
        maskNode->SetLocalPosition({-0.5f, 0.0f, 0.0f});
        maskNode->AddComponent<SpriteMask>()->sprite = Sprite::Create(
            Texture::FromImage(RenderTests::Solid(8, 16, {255, 255, 255, 255})), 8.0f);
        LogCapture log;
        Frame::DrawNow();
        Image frame = RenderTests::ReadFrame();
        Color32 left = RenderTests::PixelFromBottom(frame, 8, 16);
        Color32 right = RenderTests::PixelFromBottom(frame, 24, 16);
        EXPECT_EQ(left.g, 255) << RenderTests::BackendLabel(backend);
        if (backend == Backend::OpenGL) {
            EXPECT_EQ(right.g, 0);
        } else {
            EXPECT_EQ(right.g, 255);
            EXPECT_TRUE(log.Contains("masks are ignored", LogLevel::Info));
        }
        // Runs while this round's device is still open, as its destructor comes at the end of the
        // loop body. The next round builds its own camera, content and mask.
        Engine::ResetAll();
    }
}

}  // namespace
