#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/draw.h"
#include "engine/render/half_colour.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// Flat colours back to back converted to planes and read back at full resolution.
TEST(HalfColourPlanes, FlatColoursComeBackAndOddSidesPairWithThemselves) {
    const Color32 colours[] = {{0, 0, 0, 255},     {255, 255, 255, 255}, {255, 0, 0, 255},
                               {0, 255, 0, 255},   {0, 0, 255, 255},     {224, 172, 140, 255},
                               {61, 38, 122, 255}, {250, 220, 40, 255}};
    for (const Color32& c : colours) {
        // 3 × 3, the last column and row in the opposite colour: they make colour samples of
        // their own, not blended with the 2 × 2 block.
        const Color32 d{static_cast<uint8_t>(255 - c.r), static_cast<uint8_t>(255 - c.g),
                        static_cast<uint8_t>(255 - c.b), 255};
        Image image = RenderTests::Solid(3, 3, d);
        for (int i : {0, 1, 3, 4})
            image.pixels[i] = c;
        uint8_t y[9], uv[8];
        HalfColourPlanes::FromRgba(image.pixels.data(), 3, 3, y, uv);
        for (int i = 0; i < 9; ++i) {
            const int sample = (i % 3) / 2 + ((i / 3) / 2) * 2;
            EXPECT_LE(RenderTests::ChannelDistance(
                          HalfColourPlanes::ToRgba(y[i], uv[2 * sample], uv[2 * sample + 1]),
                          image.pixels[i]),
                      2)
                << int(c.r) << "," << int(c.g) << "," << int(c.b) << " pixel " << i;
        }
    }
    // A colour sample is the mean of its 2 × 2 pixels, brightness stays per pixel.
    Image pair = RenderTests::Solid(2, 1, {255, 0, 0, 255});
    pair.At(1, 0) = {0, 0, 255, 255};
    uint8_t y[2], uv[2];
    HalfColourPlanes::FromRgba(pair.pixels.data(), 2, 1, y, uv);
    EXPECT_NE(y[0], y[1]);
    const Color32 mean = HalfColourPlanes::ToRgba((y[0] + y[1] + 1) / 2, uv[0], uv[1]);
    EXPECT_LE(RenderTests::ChannelDistance(mean, {128, 0, 128, 255}), 2);
}

constexpr int kW = 64, kH = 48;

// Four flat quarters whose edges fall between colour samples, on a 64 × 48 frame.
Image Quarters(uint8_t _alpha = 255) {
    Image image = RenderTests::Solid(kW, kH, {});
    const Color32 colours[4] = {{224, 172, 140, _alpha},
                                {40, 90, 200, _alpha},
                                {200, 40, 60, _alpha},
                                {30, 150, 70, _alpha}};
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x)
            image.At(x, y) = colours[(x < kW / 2 ? 0 : 1) + (y < kH / 2 ? 0 : 2)];
    }
    return image;
}

TextureOptions HalfColour() {
    TextureOptions options;
    options.halfColour = true;
    options.name = "half colour";
    return options;
}

// The worst channel difference between the frame and _expected, away from the colour edges
// (where smooth sampling blends the colour of both sides).
int WorstInside(const Image& _frame, const Image& _expected) {
    int worst = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (std::abs(x - kW / 2) < 3 || std::abs(y - kH / 2) < 3)
                continue;
            worst =
                std::max(worst, RenderTests::ChannelDistance(_frame.At(x, y), _expected.At(x, y)));
        }
    }
    return worst;
}

Image Scaled(const Image& _image, Color _by) {
    Image out = _image;
    for (Color32& p : out.pixels)
        p = ToColor32(ToColor(p) * _by);
    return out;
}

// Over opaque _under, as the frame blends it.
Image Over(const Image& _image, Color32 _under) {
    Image out = _image;
    for (Color32& p : out.pixels) {
        const float a = p.a / 255.0f;
        auto mix = [a](uint8_t _top, uint8_t _bottom) {
            return static_cast<uint8_t>(std::lround(_top * a + _bottom * (1.0f - a)));
        };
        p = {mix(p.r, _under.r), mix(p.g, _under.g), mix(p.b, _under.b), 255};
    }
    return out;
}

void DrawWhole(Texture* _texture, Color _color = Color::White()) {
    Draw::Rectangle(_texture, {0.0f, 0.0f, kW, kH}, kFullUv, _color);
    Draw::Flush();
}

class HalfColourOnBackend : public ::testing::TestWithParam<Backend> {};

// Every way the game draws a backdrop shows its colours, whether the renderer keeps the planes
// (OpenGL) or takes RGBA (software).
TEST_P(HalfColourOnBackend, DrawsAsItsPixelsEveryWay) {
    RenderTests::HeadlessDevice device(kW, kH, GetParam());
    ASSERT_TRUE(device.Open());
    const Image source = Quarters();
    auto texture = Texture::FromImage(source, HalfColour());
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(texture->Sdl(), nullptr);
    EXPECT_EQ(texture->HalfColour(), GetParam() == Backend::OpenGL);
    EXPECT_TRUE(texture->Opaque());

    Draw::Clear(Color::Black());
    DrawWhole(texture.get());
    EXPECT_LE(WorstInside(RenderTests::ReadFrame(), source), 3) << "rectangle";

    const Color mod(0.5f, 1.0f, 0.25f, 1.0f);
    Draw::Clear(Color::Black());
    DrawWhole(texture.get(), mod);
    EXPECT_LE(WorstInside(RenderTests::ReadFrame(), Scaled(source, mod)), 3) << "colour mod";

    // Corners counted from the lower left, texture coordinates from the top.
    const std::vector<Vertex> vertices = {{{0.0f, 0.0f}, Color::White(), {0.0f, 1.0f}},
                                          {{kW, 0.0f}, Color::White(), {1.0f, 1.0f}},
                                          {{kW, kH}, Color::White(), {1.0f, 0.0f}},
                                          {{0.0f, kH}, Color::White(), {0.0f, 0.0f}}};
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    Draw::Clear(Color::Black());
    Draw::Geometry(texture.get(), vertices, indices, BlendMode::Opaque);
    Draw::Flush();
    EXPECT_LE(WorstInside(RenderTests::ReadFrame(), source), 3) << "geometry";

    auto target = Texture::CreateTarget(kW, kH, "kept", false);
    Draw::PushTarget(target.get());
    Draw::Clear(Color::Black());
    DrawWhole(texture.get());
    Draw::PopTarget();
    Draw::Clear(Color::Black());
    DrawWhole(target.get());
    EXPECT_LE(WorstInside(RenderTests::ReadFrame(), source), 3) << "through a target";
}

// Planes hold no alpha: a translucent image, or rows rewritten translucent, stay in RGBA and
// blend; rewritten opaque again, they go back to planes.
TEST_P(HalfColourOnBackend, TranslucentPixelsKeepTheirAlpha) {
    RenderTests::HeadlessDevice device(kW, kH, GetParam());
    ASSERT_TRUE(device.Open());
    const Color32 under{250, 250, 250, 255};
    const Image translucent = Quarters(128);
    auto checkBlends = [&](Texture* _texture, const char* _what) {
        Draw::Clear(ToColor(under));
        DrawWhole(_texture);
        EXPECT_LE(WorstInside(RenderTests::ReadFrame(), Over(translucent, under)), 3) << _what;
    };
    auto image = Texture::FromImage(translucent, HalfColour());
    ASSERT_NE(image->Sdl(), nullptr);
    EXPECT_FALSE(image->HalfColour());
    checkBlends(image.get(), "image");

    // Rows made a band at a time, opaque, then rewritten with the last band translucent only.
    auto rows = [](const Image& _image) {
        return [&_image](int _y, int _rows, Color32* _out) {
            std::copy_n(_image.pixels.data() + static_cast<size_t>(_y) * kW,
                        static_cast<size_t>(_rows) * kW, _out);
        };
    };
    const Image opaque = Quarters();
    auto banded = Texture::FromRows(kW, kH, rows(opaque), HalfColour());
    ASSERT_NE(banded, nullptr);
    EXPECT_EQ(banded->HalfColour(), GetParam() == Backend::OpenGL);
    ASSERT_TRUE(banded->UpdateRows(rows(translucent)));
    EXPECT_FALSE(banded->HalfColour());
    EXPECT_FALSE(banded->Opaque());
    checkBlends(banded.get(), "rows");
    ASSERT_TRUE(banded->UpdateRows(rows(opaque)));
    EXPECT_EQ(banded->HalfColour(), GetParam() == Backend::OpenGL);
    Draw::Clear(Color::Black());
    DrawWhole(banded.get());
    EXPECT_LE(WorstInside(RenderTests::ReadFrame(), opaque), 3) << "opaque again";
}

// A texture whose pixels can be fetched again is made again on a new device, in planes.
TEST_P(HalfColourOnBackend, ANewDeviceMakesItAgain) {
    const Image source = Quarters();
    int fetched = 0;
    auto texture = Texture::Deferred(kW, kH, HalfColour(), [&](Image& _out) {
        ++fetched;
        _out = source;
        return true;
    });
    for (int open = 0; open < 2; ++open) {
        RenderTests::HeadlessDevice device(kW, kH, GetParam());
        ASSERT_TRUE(device.Open());
        Draw::Clear(Color::Black());
        DrawWhole(texture.get());
        EXPECT_EQ(texture->HalfColour(), GetParam() == Backend::OpenGL);
        EXPECT_LE(WorstInside(RenderTests::ReadFrame(), source), 3) << "device " << open;
    }
    EXPECT_EQ(fetched, 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, HalfColourOnBackend,
                         ::testing::Values(Backend::OpenGL, Backend::Software),
                         [](const auto& _info) {
                             return std::string(RenderTests::BackendLabel(_info.param));
                         });

// A material asked for it makes its re-tinted copy of an opaque source in planes, and a copy of
// the material asks the same.
TEST(HalfColour, AMaterialPassesItToItsCopy) {
    RenderTests::HeadlessDevice device(kW, kH, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    TextureOptions readable;
    readable.readable = true;
    auto source = Texture::FromImage(Quarters(), readable);
    Material material(MaterialEffect::HueOffset, "hue");
    material.SetFloat("_HueOffset", 40.0f);
    material.SetHalfColour(true);
    auto copy = material.Copy();
    Color tint = Color::White();
    Texture* derived = copy->TextureFor(source, tint);
    ASSERT_NE(derived, nullptr);
    ASSERT_NE(derived, source.get());
    EXPECT_TRUE(derived->HalfColour());
    EXPECT_FALSE(source->HalfColour());  // a readable source keeps every pixel
}

}  // namespace
