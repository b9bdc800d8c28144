#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <SDL.h>

#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/draw.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

TEST(Textures, AMissingFileIsLoggedOnceAndGivesNoTexture) {
    LogCapture log;
    EXPECT_EQ(Textures::Load("art/no_such_file.png"), nullptr);
    EXPECT_EQ(Textures::LoadSprite("art/no_such_file.png"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no_such_file.png", LogLevel::Error));
}

TEST(Textures, ReadableLoadsKeepPixelsAndArePromoted) {
    auto plain = Textures::Load("art/engine_dot.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Pixels(), nullptr);
    auto readable = Textures::Load("art/engine_dot.png", true);
    ASSERT_NE(readable, nullptr);
    ASSERT_NE(readable->Pixels(), nullptr);
    EXPECT_EQ(readable->Pixels()->width, readable->Width());
    EXPECT_EQ(Textures::Load("art/engine_dot.png"), readable);  // shared from then on
}

// Sprites as the outline tracer reads them: the region's pixels, the pivot and the scale.
TEST(Sprite, RegionPivotAndPixelsPerUnit) {
    Image image = RenderTests::Solid(8, 4, {0, 0, 0, 0});
    image.At(5, 1) = {255, 0, 0, 255};
    TextureOptions options;
    options.readable = true;
    auto texture = Texture::FromImage(image, options);
    auto sprite = Sprite::Create(texture, RectInt{4, 0, 4, 4}, 2.0f, {0.25f, 0.5f});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Size(), Vector2(2.0f, 2.0f));
    EXPECT_EQ(sprite->LocalBounds(), (Rect{-0.5f, -1.0f, 2.0f, 2.0f}));
    Image pixels = sprite->ReadablePixels();
    ASSERT_EQ(pixels.width, 4);
    EXPECT_EQ(pixels.At(1, 1), (Color32{255, 0, 0, 255}));

    // A region past the texture is clamped to it, and a bad scale becomes the default.
    auto clamped = Sprite::Create(texture, RectInt{6, 2, 10, 10}, -1.0f, {0.5f, 0.5f});
    EXPECT_EQ(clamped->Region(), (RectInt{6, 2, 2, 2}));
    EXPECT_EQ(clamped->PixelsPerUnit(), 100.0f);

    auto hidden = Sprite::Create(Texture::FromImage(image));
    EXPECT_FALSE(hidden->Readable());
    EXPECT_TRUE(hidden->ReadablePixels().Empty());
}

TEST(Textures, EmptyImagesAreRefused) {
    LogCapture log;
    EXPECT_EQ(Texture::FromImage(Image{}), nullptr);
    Image broken;
    broken.width = 4;
    broken.height = 4;  // no pixels behind the size
    EXPECT_EQ(Texture::FromImage(broken), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// A large texture made a band of rows at a time: every band lands on its own rows, the
// opacity is that of all of them, and a rewrite replaces each band.
class TextureRowsOnBackend : public ::testing::TestWithParam<Backend> {};

TEST_P(TextureRowsOnBackend, BandsLandOnTheirRowsAndRewritesReplaceThem) {
    constexpr int kW = 600, kH = 700;  // past the atlas, and not a whole number of bands
    RenderTests::HeadlessDevice device(kW, kH, GetParam());
    ASSERT_TRUE(device.Open());
    // Row y gets red y % 256 and green y / 256; the last row is translucent when asked.
    auto rows = [](int _blue, bool _lastTranslucent) {
        return [=](int _y, int _rows, Color32* _out) {
            for (int r = 0; r < _rows; ++r) {
                const int y = _y + r;
                const uint8_t a = _lastTranslucent && y == kH - 1 ? 128 : 255;
                const Color32 c{static_cast<uint8_t>(y % 256), static_cast<uint8_t>(y / 256),
                                static_cast<uint8_t>(_blue), a};
                std::fill(_out + static_cast<size_t>(r) * kW,
                          _out + static_cast<size_t>(r + 1) * kW, c);
            }
        };
    };
    auto texture = Texture::FromRows(kW, kH, rows(40, false));
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->Opaque());
    EXPECT_EQ(texture->Pixels(), nullptr);
    for (int blue : {40, 200}) {
        if (blue == 200) {
            ASSERT_TRUE(texture->UpdateRows(rows(200, true)));
            EXPECT_FALSE(texture->Opaque());
        }
        Draw::Clear(Color::Black());
        Draw::Rectangle(texture.get(), {0.0f, 0.0f, kW, kH}, kFullUv, Color::White(),
                        BlendMode::Opaque);
        Draw::Flush();
        Image frame = RenderTests::ReadFrame();
        for (int y : {0, 63, 64, 127, 128, 300, 640, 698}) {
            const Color32 expected{static_cast<uint8_t>(y % 256), static_cast<uint8_t>(y / 256),
                                   static_cast<uint8_t>(blue), 255};
            EXPECT_LE(RenderTests::ChannelDistance(frame.At(300, y), expected), 1)
                << "row " << y << " blue " << blue;
        }
    }
    // A readable texture is made and rewritten whole; its opacity follows the new pixels too.
    TextureOptions readable;
    readable.readable = true;
    auto kept = Texture::FromRows(kW, kH, rows(40, false), readable);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept->Pixels(), nullptr);
    EXPECT_TRUE(kept->Opaque());
    ASSERT_TRUE(kept->UpdateRows(rows(200, true)));
    EXPECT_FALSE(kept->Opaque());
    EXPECT_EQ(kept->Pixels()->At(0, kH - 1).a, 128);
}

INSTANTIATE_TEST_SUITE_P(Backends, TextureRowsOnBackend,
                         ::testing::Values(Backend::OpenGL, Backend::Software),
                         [](const auto& _info) {
                             return std::string(RenderTests::BackendLabel(_info.param));
                         });

}  // namespace

namespace {

// A file loaded later knows its size at once and decodes only when used: drawn, read, or
// decoded ahead; given back, it waits again and comes back the same.
TEST(Textures, LoadedLaterDecodesWhenUsedOrAheadAndCanBeGivenBack) {
    Engine::ResetAll();
    auto later = Textures::LoadLater("art/characters/chair.png");
    ASSERT_NE(later, nullptr);
    Image decoded;
    ASSERT_TRUE(Textures::DecodeFile(Engine::Paths::Data("art/characters/chair.png"), decoded));
    EXPECT_EQ(later->Width(), decoded.width);
    EXPECT_EQ(later->Height(), decoded.height);
    EXPECT_TRUE(later->Waiting());
    EXPECT_EQ(Textures::Load("art/characters/chair.png"), later);  // one texture for the file

    Textures::Preload({{"art/characters/chair.png", false}});
    for (int i = 0; i < 500 && later->Waiting(); ++i) {
        Textures::UploadPreloaded(1);
        SDL_Delay(2);
    }
    EXPECT_FALSE(later->Waiting());

    later->Unload();
    EXPECT_TRUE(later->Waiting());
    auto readable = Textures::LoadLater("art/characters/tear.png", true);
    ASSERT_NE(readable, nullptr);
    ASSERT_NE(readable->Pixels(), nullptr);  // reading is a use
    EXPECT_FALSE(readable->Waiting());
    EXPECT_EQ(readable->Pixels()->width, readable->Width());
    Engine::ResetAll();
}

// A file loaded later whose decoding ahead fails gives up once and says so: nothing that waits
// for it (a customer waits for its parts) waits for ever, whichever way it is made a texture.
TEST(Textures, AFileLoadedLaterThatFailsToDecodeAheadSaysSoOnceAndWaitsNoMore) {
    const std::string source = Engine::Paths::Data("art/characters/chair.png");
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"asked for now", [] { Textures::UploadNow("art/damaged.png"); }},
        {"at a frame's start", [] { Textures::UploadPreloaded(1); }},
    };
    for (const auto& [way, make] : ways) {
        Engine::ResetAll();
        TestSupport::TempFolder folder;
        const std::string previous = Engine::Paths::DataDir();
        Engine::Paths::SetDataDir(folder.Path());
        std::filesystem::create_directories(folder.File("art"));
        {
            // A whole header, so its size is known, and then the file ends.
            std::ifstream in(source, std::ios::binary);
            std::string head(64, '\0');
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            std::ofstream(folder.File("art/damaged.png"), std::ios::binary) << head;
        }
        LogCapture log;
        auto later = Textures::LoadLater("art/damaged.png");
        ASSERT_NE(later, nullptr) << way;
        ASSERT_TRUE(later->Waiting()) << way;
        Textures::Preload({{"art/damaged.png", false}});
        for (int i = 0; i < 500 && later->Waiting(); ++i) {
            make();
            SDL_Delay(2);
        }
        EXPECT_FALSE(later->Waiting()) << way;
        EXPECT_EQ(Textures::PendingPreloads(), 0) << way;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << way;
        EXPECT_TRUE(log.Contains("damaged.png", LogLevel::Error)) << way;
        Engine::ResetAll();
        Engine::Paths::SetDataDir(previous);
    }
}

}  // namespace
