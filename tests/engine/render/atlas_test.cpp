#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/host.h"

#include "engine/log/log.h"
#include "engine/render/atlas.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/time/time.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

std::shared_ptr<Texture> Packed(Color32 _c, int _side = 8) {
    TextureOptions options;
    options.atlas = true;
    return Texture::FromImage(RenderTests::Solid(_side, _side, _c), options);
}

// Small images of different files, and untextured panels between them, go out together;
// images too large for a page, or sampled by the nearest pixel, keep their own texture.
TEST(Atlas, SmallImagesAndPanelsShareOneSubmission) {
    RenderTests::HeadlessDevice device(64, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    auto red = Packed({255, 0, 0, 255});
    auto blue = Packed({0, 0, 255, 255});
    EXPECT_TRUE(red->InAtlas());
    EXPECT_FALSE(Packed({0, 0, 0, 255}, Atlas::kMaxImageSide + 1)->InAtlas());
    TextureOptions nearest;
    nearest.atlas = true;
    nearest.linear = false;
    EXPECT_FALSE(Texture::FromImage(RenderTests::Solid(4, 4, {}), nearest)->InAtlas());

    Device::Stats() = {};
    for (int i = 0; i < 8; ++i) {
        Draw::Rectangle(i % 2 ? blue.get() : red.get(), {i * 8.0f, 0, 8, 8}, kFullUv,
                        Color::White());
        Draw::Fill({i * 8.0f, 16, 8, 8}, Color(0, 1, 0));
    }
    Draw::Flush();
    EXPECT_EQ(Device::Stats().geometrySubmissions, 1);
    // Each shows its own pixels, not its neighbours'.
    Image frame = RenderTests::ReadFrame();
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 4, 4), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 12, 4), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 12, 20), (Color32{0, 255, 0, 255}));
}

// An untextured mesh joins the images' submission by the area it covers, not by its box: a
// long thin trail across the frame shares it, a mesh over much of the frame keeps its own.
TEST(Atlas, UntexturedMeshesJoinByTheAreaTheyCover) {
    struct Case {
        const char* name;
        float width;  // of a strip from corner to corner of the frame
        int submissions;
    };
    RenderTests::HeadlessDevice device(64, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    auto red = Packed({255, 0, 0, 255});
    for (const Case& c : {Case{"thin strip", 2.0f, 1}, Case{"wide band", 40.0f, 3}}) {
        Draw::Clear(Color::Black());
        Device::Stats() = {};
        Draw::Rectangle(red.get(), {0, 56, 8, 8}, kFullUv, Color::White());
        const float h = c.width * 0.5f;
        const Color green(0, 1, 0);
        const Vertex strip[4] = {{{0, h}, green, {}},
                                 {{h, 0}, green, {}},
                                 {{64, 64 - h}, green, {}},
                                 {{64 - h, 64}, green, {}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        Draw::Geometry(nullptr, strip, indices);
        Draw::Rectangle(red.get(), {56, 0, 8, 8}, kFullUv, Color::White());
        Draw::Flush();
        EXPECT_EQ(Device::Stats().geometrySubmissions, c.submissions) << c.name;
        const Image frame = RenderTests::ReadFrame();
        EXPECT_EQ(RenderTests::PixelFromBottom(frame, 32, 32), (Color32{0, 255, 0, 255})) << c.name;
        EXPECT_EQ(RenderTests::PixelFromBottom(frame, 60, 4), (Color32{255, 0, 0, 255})) << c.name;
    }
}

// When glyphs fill every page, the glyphs of the page drawn least recently (not this frame)
// make room; slots of other pages and packed images stay.
TEST(Atlas, FullGlyphPagesDropTheLeastRecentlyDrawn) {
    RenderTests::HeadlessDevice device(16, 16, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Time::BeginFrame(1.0f / 60.0f);
    auto image = Packed({9, 9, 9, 255});
    // With its ring of clear pixels a cell takes a sixteenth of the page.
    const int cellWidth = Atlas::kPageWidth / 4 - 2, cellHeight = Atlas::kPageHeight / 4 - 2;
    std::vector<AtlasSlot> slots;
    AtlasSlot slot;
    LogCapture log;
    // Until every page is full of glyphs drawn this frame: then there is no room.
    while (slots.size() < 200 && Atlas::PackGlyph(cellWidth, cellHeight, slot))
        slots.push_back(slot);
    EXPECT_EQ(Atlas::PageCount(), Atlas::kMaxPages);
    // Four rows of four on each page but one: the white patch takes its room.
    EXPECT_EQ(slots.size(), static_cast<size_t>(Atlas::kMaxPages * 15));
    EXPECT_TRUE(log.Contains("glyph atlas is full", LogLevel::Warning));

    Time::BeginFrame(1.0f / 60.0f);
    for (int page = 0; page < Atlas::kMaxPages; ++page) {
        if (page != 2)
            Atlas::Touch(page);
    }
    ASSERT_TRUE(Atlas::PackGlyph(cellWidth, cellHeight, slot));
    EXPECT_EQ(slot.page, 2);
    EXPECT_EQ(Atlas::Evictions(), 1);
    for (const AtlasSlot& s : slots)
        EXPECT_EQ(Atlas::Alive(s), s.page != 2) << s.page;
    EXPECT_TRUE(Atlas::Alive(image->Slot()));
}

Image Pattern(int _w, int _h) {
    Image image = RenderTests::Solid(_w, _h, {});
    for (int y = 0; y < _h; ++y) {
        for (int x = 0; x < _w; ++x)
            image.pixels[static_cast<size_t>(y) * _w + x] = {
                static_cast<uint8_t>(40 * x), static_cast<uint8_t>(60 * y), 200, 255};
    }
    return image;
}

RectInt Grown(const RectInt& _r, int _by) {
    return {_r.x - _by, _r.y - _by, _r.width + 2 * _by, _r.height + 2 * _by};
}

bool Overlap(const RectInt& _a, const RectInt& _b) {
    return _a.x < _b.x + _b.width && _b.x < _a.x + _a.width && _a.y < _b.y + _b.height &&
           _b.y < _a.y + _a.height;
}

// Images of mixed shapes and glyph cells share pages without touching: each image keeps a
// border of 2 repeated edge pixels that no other slot takes, and everything stays on its page.
TEST(Atlas, ImagesAndGlyphsNeverOverlapAndImagesKeepTheirBorders) {
    RenderTests::HeadlessDevice device(64, 64, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    Time::BeginFrame(1.0f / 60.0f);
    constexpr int kBorder = 2;
    const Image pattern = Pattern(6, 4);
    AtlasSlot patternSlot;
    ASSERT_TRUE(Atlas::PackImage(pattern, patternSlot));

    std::vector<RectInt> taken[Atlas::kMaxPages];
    taken[patternSlot.page].push_back(Grown(patternSlot.rect, kBorder));
    const RectInt sizes[] = {{0, 0, 300, 40}, {0, 0, 40, 300},  {0, 0, 200, 200},
                             {0, 0, 17, 9},   {0, 0, 500, 120}, {0, 0, 64, 64}};
    for (int round = 0; round < 16; ++round) {
        for (const RectInt& size : sizes) {
            AtlasSlot slot;
            ASSERT_TRUE(Atlas::PackImage(RenderTests::Solid(size.width, size.height, {}), slot));
            taken[slot.page].push_back(Grown(slot.rect, kBorder));
        }
        for (int i = 0; i < 10; ++i) {
            AtlasSlot slot;
            ASSERT_TRUE(Atlas::PackGlyph(40 + i * 7, 30 + i * 5, slot));
            taken[slot.page].push_back(slot.rect);
        }
    }
    EXPECT_GE(Atlas::PageCount(), 2) << "too little packed to fill a page";
    for (int page = 0; page < Atlas::PageCount(); ++page) {
        const std::vector<RectInt>& rects = taken[page];
        for (size_t i = 0; i < rects.size(); ++i) {
            const RectInt& r = rects[i];
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= Atlas::kPageWidth &&
                        r.y + r.height <= Atlas::kPageHeight)
                << "page " << page << " slot " << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(r, rects[j]))
                    << "page " << page << " slots " << j << ", " << i;
        }
    }

    // The page around the pattern, drawn pixel for pixel: its border repeats its edge.
    const RectInt around = Grown(patternSlot.rect, kBorder);
    Draw::PageRectangle(patternSlot.page,
                        {0, 0, static_cast<float>(around.width), static_cast<float>(around.height)},
                        Atlas::Uv(around), Color::White(), BlendMode::Opaque);
    Draw::Flush();
    const Image frame = RenderTests::ReadFrame();
    for (int y = 0; y < around.height; ++y) {
        for (int x = 0; x < around.width; ++x) {
            const int sx = std::clamp(x - kBorder, 0, pattern.width - 1);
            const int sy = std::clamp(y - kBorder, 0, pattern.height - 1);
            EXPECT_EQ(RenderTests::PixelFromBottom(frame, x, around.height - 1 - y),
                      pattern.pixels[static_cast<size_t>(sy) * pattern.width + sx])
                << x << "," << y;
        }
    }
}

// An image that no longer fits opens the next page, and what comes after goes there first
// (images loaded together draw together); once every page is full, small images still find
// the gaps left on them, and what was packed stays.
TEST(Atlas, AFullPageOpensTheNextAndGapsStillTakeSmallImages) {
    RenderTests::HeadlessDevice device(16, 16, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    const Image large =
        RenderTests::Solid(Atlas::kMaxImageSide - 12, Atlas::kMaxImageSide - 12, {});
    const Image small = RenderTests::Solid(8, 8, {});
    std::vector<AtlasSlot> slots;
    std::vector<int> perPage(Atlas::kMaxPages, 0);
    AtlasSlot slot;
    while (slots.size() < 200 && Atlas::PackImage(large, slot)) {
        ASSERT_GE(slot.page, slots.empty() ? 0 : slots.back().page) << "back to a fuller page";
        Atlas::Upload(slot.page);
        if (slot.page == 1 && perPage[1] == 0) {
            AtlasSlot next;
            ASSERT_TRUE(Atlas::PackImage(small, next));
            EXPECT_EQ(next.page, 1);
            slots.push_back(next);
        }
        ++perPage[static_cast<size_t>(slot.page)];
        slots.push_back(slot);
    }
    EXPECT_EQ(Atlas::PageCount(), Atlas::kMaxPages);
    for (int page = 0; page < Atlas::kMaxPages; ++page)
        EXPECT_GE(perPage[static_cast<size_t>(page)], 2) << page;
    ASSERT_TRUE(Atlas::PackImage(small, slot));
    for (const AtlasSlot& s : slots)
        EXPECT_TRUE(Atlas::Alive(s));
}

// A file being decoded for a coming scene is waited for, not decoded again; once uploaded,
// loads find it ready.
TEST(Textures, PreloadedFilesAreReadyForTheirLoad) {
    RenderTests::HeadlessDevice device(16, 16, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    LogCapture log;
    Textures::Preload(
        {{"art/engine_dot.png", false}, {"art/demo/strand.png", true}, {"art/missing.png", false}});
    auto strand = Textures::Load("art/demo/strand.png", true);
    ASSERT_NE(strand, nullptr);
    EXPECT_NE(strand->Pixels(), nullptr);
    while (Textures::PendingPreloads() > 0)
        Textures::UploadPreloaded(1);
    auto dot = Textures::Load("art/engine_dot.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_NE(dot->Sdl(), nullptr);
    EXPECT_EQ(Textures::Load("art/engine_dot.png"), dot);
    EXPECT_EQ(Textures::Load("art/missing.png"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Where an image lands in the shared atlas shows in the last bit of some pixels, so a headless
// run makes an image decoded ahead a texture on a frame fixed by its request, however soon its
// thread is done, or sooner on the frame the game asks for it: the same seed draws the same
// picture on a busy machine too.
TEST(Textures, HeadlessRunsUploadAPreloadedImageOnAFrameFixedByItsRequest) {
    HostSettings settings;
    settings.headless = true;
    settings.width = 16;
    settings.height = 16;
    ASSERT_TRUE(Host::Start(settings));
    Host::RunFrame(1.0f / 60.0f);
    const auto dot = Textures::LoadLater("art/engine_dot.png");
    const auto strand = Textures::LoadLater("art/demo/strand.png");
    ASSERT_TRUE(dot && strand);
    Textures::Preload({{"art/engine_dot.png", false}, {"art/demo/strand.png", false}});
    const long asked = Time::FrameCount();
    const long needed = asked + 3;
    // Long enough for the workers to have decoded both images many times over.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    long dotOn = 0, strandOn = 0;
    for (long i = 0; i < Textures::kHeadlessUploadFrames + 20 && dotOn == 0; ++i) {
        Host::RunFrame(1.0f / 60.0f);
        if (Time::FrameCount() == needed)
            Textures::UploadNow("art/demo/strand.png");
        if (strandOn == 0 && !strand->Waiting())
            strandOn = Time::FrameCount();
        if (dotOn == 0 && !dot->Waiting())
            dotOn = Time::FrameCount();
    }
    Host::Shutdown();
    EXPECT_EQ(dotOn, asked + Textures::kHeadlessUploadFrames);
    EXPECT_EQ(strandOn, needed) << "asked for sooner, it is made on the frame it is needed";
}

}  // namespace
