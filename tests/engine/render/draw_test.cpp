/*
 * Draws through the immediate drawing calls and reads pixels back to check clipping, render
 * targets, texture placement, translucent shapes and the handling of bad indices. Most tests run
 * once per back-end, so both must give the same picture. Each opens a device first and flushes
 * before it reads pixels or counters. Pixel probes count y from the bottom, while image rows run
 * from the top.
 */
#include <gtest/gtest.h>

#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/ui/ui_geometry.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// Carries only the back-end as its parameter. Every TEST_P on it runs for each value listed in the
// instantiation further down.
class DrawOnBackend : public ::testing::TestWithParam<Backend> {};

TEST_P(DrawOnBackend, ClipsNestByIntersection) {
    RenderTests::HeadlessDevice device(40, 40, GetParam());
    ASSERT_TRUE(device.Open());
    Draw::Clear(Color::Black());
    Draw::PushClip({0.0f, 0.0f, 20.0f, 40.0f});  // left half
    Draw::PushClip({0.0f, 0.0f, 40.0f, 10.0f});  // and the bottom quarter
    // The fill asks for the whole frame, but only x 0 to 20 and y 0 to 10 pass both clips. The
    // probe at (25, 5) would turn red if the inner clip replaced the outer one instead of
    // narrowing it.
    Draw::Fill({0.0f, 0.0f, 40.0f, 40.0f}, Color(1, 0, 0));
    Draw::PopClip();
    // After one pop the left half applies again: (5, 35) turns green, and (35, 35) stays black.
    Draw::Fill({0.0f, 30.0f, 40.0f, 10.0f}, Color(0, 1, 0));  // only the left half's top
    Draw::PopClip();
    Draw::Flush();
    Image frame = RenderTests::ReadFrame();
    const struct {
        int x, y;
        Color32 expected;
    } probes[] = {
        {5, 5, {255, 0, 0, 255}},  {25, 5, {0, 0, 0, 255}},  {5, 20, {0, 0, 0, 255}},
        {5, 35, {0, 255, 0, 255}}, {35, 35, {0, 0, 0, 255}},
    };
    for (const auto& p : probes) {
        EXPECT_EQ(RenderTests::PixelFromBottom(frame, p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST_P(DrawOnBackend, RenderTargetsComposeOntoTheFrameTheRightWayUp) {
    RenderTests::HeadlessDevice device(40, 40, GetParam());
    ASSERT_TRUE(device.Open());
    auto target = Texture::CreateTarget(20, 20);
    Draw::PushTarget(target.get());
    EXPECT_EQ(Draw::TargetWidth(), 20);
    // The target starts fully transparent, so whatever the strip does not cover lets the white
    // frame show through later.
    Draw::ClearTarget(Color::Clear());
    Draw::Fill({0.0f, 0.0f, 20.0f, 5.0f}, Color(0, 0, 1));  // a blue strip at the target's bottom
    // Drawing must return to the frame before the target is used as a texture, and the reported
    // width goes back to 40.
    Draw::PopTarget();
    EXPECT_EQ(Draw::TargetWidth(), 40);
    Draw::Clear(Color::White());
    // The target lands with its lower left corner at (10, 10), so the strip covers y 10 to 15. The
    // probe at y 12 would miss it if the target came out upside down. Colours drawn over a
    // transparent target are already multiplied by their alpha, hence the blend mode.
    Draw::Rectangle(target.get(), {10.0f, 10.0f, 20.0f, 20.0f}, kFullUv, Color::White(),
                    BlendMode::Premultiplied);
    Draw::Flush();
    Image frame = RenderTests::ReadFrame();
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 20, 12), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 20, 25),
              (Color32{255, 255, 255, 255}));  // clear stays clear
    EXPECT_EQ(RenderTests::PixelFromBottom(frame, 5, 5), (Color32{255, 255, 255, 255}));
}

// A backdrop is larger than the screen both in pixels and on screen; each quarter of its
// picture must land in that quarter of the rectangle, mirrored or not.
TEST_P(DrawOnBackend, ALargeImageReachingPastTheFrameShowsEachQuarterInItsPlace) {
    RenderTests::HeadlessDevice device(540, 960, GetParam());
    ASSERT_TRUE(device.Open());
    constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
        kWhite{255, 255, 255, 255};
    // Starts out white, so the loop only has to paint three quarters and the lower right one keeps
    // this colour.
    Image quarters = RenderTests::Solid(1300, 1800, kWhite);
    for (int y = 0; y < 1800; ++y) {
        for (int x = 0; x < 1300; ++x) {
            if (y < 900)  // rows run top-down
                quarters.pixels[static_cast<size_t>(y) * 1300 + x] = x < 650 ? kRed : kGreen;
            else if (x < 650)
                quarters.pixels[static_cast<size_t>(y) * 1300 + x] = kBlue;
        }
    }
    auto texture = Texture::FromImage(quarters);
    // Centred on (270, 463): probes 100 pixels from the centre and near the frame's corners.
    const Rect placed{-175.7f, -154.3f, 891.4f, 1234.3f};
    const struct {
        int x, y;
        Color32 upright, mirrored;
    } probes[] = {
        {170, 563, kRed, kGreen},  {370, 563, kGreen, kRed}, {170, 363, kBlue, kWhite},
        {370, 363, kWhite, kBlue}, {10, 950, kRed, kGreen},  {530, 950, kGreen, kRed},
        {10, 10, kBlue, kWhite},   {530, 10, kWhite, kBlue},
    };
    for (bool mirrored : {false, true}) {
        Draw::Clear(Color::Black());
        // A texture rectangle that starts at 1 with width -1 runs from right to left. This swaps
        // left and right but not top and bottom, so red trades places with green and blue with
        // white.
        Draw::Rectangle(texture.get(), placed, mirrored ? Rect{1.0f, 0.0f, -1.0f, 1.0f} : kFullUv,
                        Color::White());
        Draw::Flush();
        Image frame = RenderTests::ReadFrame();
        for (const auto& p : probes) {
            EXPECT_EQ(RenderTests::PixelFromBottom(frame, p.x, p.y),
                      mirrored ? p.mirrored : p.upright)
                << p.x << "," << p.y << (mirrored ? " mirrored" : "");
        }
    }
}

// A translucent disc (a square rounded by half its side) covers every pixel inside it once:
// no line where the fan's triangles meet.
TEST_P(DrawOnBackend, ATranslucentDiscIsEvenInside) {
    RenderTests::HeadlessDevice device(540, 960, GetParam());
    ASSERT_TRUE(device.Open());
    Draw::Clear(Color(0.9f, 0.27f, 0.51f));
    const Rect square{45.0f, 315.0f, 450.0f, 450.0f};
    // A radius of 225 on a side of 450 turns the square into a circle around (270, 540).
    const std::vector<Vector2> fan =
        UI::UiGeometry::Fill(UI::UiGeometry::RoundedRect(square, 225.0f), square,
                             UI::UiGeometry::FillMethod::None, 1.0f);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // The points are taken as separate triangles, three at a time, so each one gets its own vertex
    // and index and none are shared.
    for (const Vector2& p : fan) {
        indices.push_back(static_cast<int>(vertices.size()));
        vertices.push_back({p, Color(1.0f, 0.86f, 0.9f, 0.18f), {}});
    }
    Draw::Geometry(nullptr, vertices, indices);
    Draw::Flush();
    Image frame = RenderTests::ReadFrame();
    const Color32 centre = RenderTests::PixelFromBottom(frame, 270, 540);
    int uneven = 0;
    // Looks only within 220 pixels of the centre, 5 short of the rim, to leave out softened edge
    // pixels. At an alpha of 0.18 one layer lifts green from 0.27 to about 0.38 and a second to
    // about 0.46, so a pixel covered twice or not at all differs by far more than the 1 allowed
    // for rounding.
    for (int y = 320; y < 760; ++y) {
        for (int x = 50; x < 490; ++x) {
            const float dx = x + 0.5f - 270.0f, dy = y + 0.5f - 540.0f;
            if (dx * dx + dy * dy < 220.0f * 220.0f &&
                RenderTests::ChannelDistance(RenderTests::PixelFromBottom(frame, x, y), centre) > 1)
                ++uneven;
        }
    }
    EXPECT_EQ(uneven, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, DrawOnBackend,
                         ::testing::Values(Backend::OpenGL, Backend::Software),
                         [](const auto& _info) {
                             // GoogleTest builds the test's name from this label, so it has to be
                             // unique and made of letters, digits or underscores.
                             return std::string(RenderTests::BackendLabel(_info.param));
                         });

TEST(Draw, BadTrianglesAreDroppedAndNothingRunsWithoutADevice) {
    const Vertex v[3] = {
        {{0, 0}, Color::White(), {}}, {{1, 0}, Color::White(), {}}, {{0, 1}, Color::White(), {}}};
    // Only indices 0 to 2 exist, so the 7 spoils the one triangle in the list.
    const int bad[3] = {0, 1, 7};
    Draw::Geometry(nullptr, v, bad);  // no device: ignored
    RenderTests::HeadlessDevice device(8, 8, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    // Clears the counters so that they cover only the draws that follow.
    Device::Stats() = {};
    Draw::Geometry(nullptr, v, bad);
    Draw::Flush();
    EXPECT_EQ(Device::Stats().geometrySubmissions, 0);  // nothing valid was left to draw
    // Indices are judged per triangle: 0, 1, 2 is drawn and 2, 1, 9 is dropped, which leaves one
    // submission of three vertices.
    const int good[6] = {0, 1, 2, 2, 1, 9};
    Draw::Geometry(nullptr, v, good);
    Draw::Flush();
    EXPECT_EQ(Device::Stats().geometrySubmissions, 1);
    EXPECT_EQ(Device::Stats().vertices, 3);
}

}  // namespace
