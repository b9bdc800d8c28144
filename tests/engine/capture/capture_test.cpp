/*
 * Checks the path from a drawn frame to an image file: clipping the asked rectangle, reading it at
 * once or by a request served after drawing, and encoding the result. Tests that need a device run
 * on both the OpenGL and the software backend, each opening its own 64 x 48 headless one first.
 * Expected colours come from one known frame, and positions count from the lower left.
 */
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include "../render/render_fixture.h"
#include "engine/capture/capture.h"
#include "engine/capture/encode.h"
#include "engine/log/log.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/render/texture_cache.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

// Pure blue and pure red, so swapped red and blue channels would show up as the wrong colour.
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// Blue frame with a red rectangle at (10, 5) of 20 × 10 pixels (lower-left origin).
void DrawKnownFrame() {
    Draw::Clear(ToColor(kBlue));
    // Covers columns 10 to 29 and rows 5 to 14; the pixel positions checked in the tests follow
    // from these bounds.
    Draw::Fill({10.0f, 5.0f, 20.0f, 10.0f}, ToColor(kRed));
    // Callers may read the frame back right away, so the drawing has to be carried out by then.
    Draw::Flush();
}

struct ClipCase {
    RectInt asked;
    RectInt expected;
};

TEST(Capture, RectanglesAreClippedToTheFrame) {
    // What is cut off on the left or bottom also comes off the size: {-10, -5, 20, 10} keeps 10 x
    // 5. {50, 40, 30, 30} keeps 64 - 50 = 14 by 48 - 40 = 8. When nothing is left, the position is
    // zeroed too.
    const ClipCase cases[] = {
        {{0, 0, 64, 48}, {0, 0, 64, 48}},         {{8, 4, 24, 12}, {8, 4, 24, 12}},
        {{-10, -5, 20, 10}, {0, 0, 10, 5}},       {{50, 40, 30, 30}, {50, 40, 14, 8}},
        {{64, 0, 10, 10}, {0, 0, 0, 0}},          {{0, 0, 0, 10}, {0, 0, 0, 0}},
        {{-100, -100, 400, 400}, {0, 0, 64, 48}},
    };
    for (const ClipCase& c : cases) {
        EXPECT_EQ(Capture::ClipToFrame(c.asked, 64, 48), c.expected)
            << c.asked.x << "," << c.asked.y << " " << c.asked.width << "x" << c.asked.height;
    }
}

// The parameter is the backend that each test hands to its device.
class CaptureOnBackend : public ::testing::TestWithParam<Backend> {};

TEST_P(CaptureOnBackend, ReadsTheAskedRectangleAtItsPosition) {
    RenderTests::HeadlessDevice device(64, 48, GetParam());
    ASSERT_TRUE(device.Open());
    DrawKnownFrame();
    Image image;
    // Corner at (8, 4): the red rectangle starts 2 pixels right and 1 up.
    ASSERT_TRUE(Capture::ReadNow({8, 4, 24, 12}, Capture::Channels::RGBA, image));
    ASSERT_EQ(image.width, 24);
    ASSERT_EQ(image.height, 12);
    // Image pixel (x, y) is frame pixel (8 + x, 4 + y). So (2, 1) is the red corner at (10, 5) and
    // (21, 10) the opposite one at (29, 14); the blue checks sit just outside them.
    EXPECT_EQ(RenderTests::PixelFromBottom(image, 0, 0), kBlue);
    EXPECT_EQ(RenderTests::PixelFromBottom(image, 1, 1), kBlue);
    EXPECT_EQ(RenderTests::PixelFromBottom(image, 2, 1), kRed);
    EXPECT_EQ(RenderTests::PixelFromBottom(image, 21, 10), kRed);
    EXPECT_EQ(RenderTests::PixelFromBottom(image, 22, 10), kBlue);
    EXPECT_EQ(RenderTests::PixelFromBottom(image, 21, 11), kBlue);
}

TEST_P(CaptureOnBackend, RequestsAreServedAfterTheFrameIsDrawn) {
    RenderTests::HeadlessDevice device(64, 48, GetParam());
    ASSERT_TRUE(device.Open());
    int calls = 0;
    Image got;
    // This only queues the request. The callback writes to the locals above by reference, so they
    // must live until RunPending has called it.
    Capture::RequestFrame({0, 0, 32, 16}, Capture::Channels::RGB, [&](const Image& _image) {
        ++calls;
        got = _image;
    });
    EXPECT_TRUE(Frame::ShouldDraw());  // a capture makes a headless frame draw
    // The pass draws inside DrawIfNeeded, so RunPending has to come after that to find the pixels.
    int pass = Frame::AddPass(50, "known", DrawKnownFrame);
    Frame::DrawIfNeeded();
    Capture::RunPending();
    Frame::RemovePass(pass);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.width, 32);
    EXPECT_EQ(got.height, 16);
    EXPECT_EQ(RenderTests::PixelFromBottom(got, 15, 10), kRed);
    EXPECT_FALSE(Capture::Pending());
}

TEST_P(CaptureOnBackend, ARequestOutsideTheFrameGetsAnEmptyImage) {
    RenderTests::HeadlessDevice device(64, 48, GetParam());
    ASSERT_TRUE(device.Open());
    // Needed because the check inside the callback would pass unnoticed if the callback never ran.
    bool called = false;
    Capture::RequestFrame({100, 100, 10, 10}, Capture::Channels::RGBA, [&](const Image& _image) {
        called = true;
        EXPECT_TRUE(_image.Empty());
    });
    Frame::DrawIfNeeded();
    Capture::RunPending();
    EXPECT_TRUE(called);
}

TEST_P(CaptureOnBackend, PngAndJpegDecodeToTheDrawnColours) {
    RenderTests::HeadlessDevice device(64, 48, GetParam());
    ASSERT_TRUE(device.Open());
    DrawKnownFrame();
    Image frame = RenderTests::ReadFrame();
    ASSERT_FALSE(frame.Empty());

    struct EncodeCase {
        const char* what;
        std::vector<uint8_t> bytes;
        int channels;
        // Largest channel difference allowed: PNG is lossless and must match exactly, JPEG may be
        // off by 12.
        int tolerance;
    };
    const EncodeCase cases[] = {
        {"PNG RGBA", Capture::EncodePng(frame, Capture::Channels::RGBA), 4, 0},
        {"PNG RGB", Capture::EncodePng(frame, Capture::Channels::RGB), 3, 0},
        {"JPEG", Capture::EncodeJpeg(frame, 95), 3, 12},
    };
    for (const EncodeCase& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.what;
        int w = 0, h = 0, n = 0;
        // Reads just the header, so n is the channel count stored in the file, before any
        // conversion to RGBA.
        ASSERT_TRUE(
            stbi_info_from_memory(c.bytes.data(), static_cast<int>(c.bytes.size()), &w, &h, &n))
            << c.what;
        EXPECT_EQ(n, c.channels) << c.what;
        // The game reads PNG only; the JPEG is checked with a reader of its own here.
        Image decoded;
        if (std::string(c.what) == "JPEG") {
            // The final 4 forces four channels whatever the file holds, which lets the bytes be
            // taken as Color32 pixels.
            unsigned char* pixels = stbi_load_from_memory(
                c.bytes.data(), static_cast<int>(c.bytes.size()), &w, &h, &n, 4);
            ASSERT_NE(pixels, nullptr) << c.what;
            decoded.width = w;
            decoded.height = h;
            decoded.pixels.assign(reinterpret_cast<Color32*>(pixels),
                                  reinterpret_cast<Color32*>(pixels) + static_cast<size_t>(w) * h);
            // The pixels were copied by assign, so stb's buffer can go now.
            stbi_image_free(pixels);
        } else {
            ASSERT_TRUE(Textures::DecodeMemory(c.bytes.data(), c.bytes.size(), decoded)) << c.what;
        }
        ASSERT_EQ(decoded.width, 64);
        ASSERT_EQ(decoded.height, 48);
        // Away from the rectangle's edges, where JPEG blurs.
        EXPECT_LE(RenderTests::ChannelDistance(RenderTests::PixelFromBottom(decoded, 20, 10), kRed),
                  c.tolerance)
            << c.what;
        EXPECT_LE(
            RenderTests::ChannelDistance(RenderTests::PixelFromBottom(decoded, 50, 35), kBlue),
            c.tolerance)
            << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CaptureOnBackend,
                         ::testing::Values(Backend::OpenGL, Backend::Software),
                         [](const auto& _info) {
                             // The label becomes part of the test name, where gtest accepts only
                             // letters, digits and underscores.
                             return std::string(RenderTests::BackendLabel(_info.param));
                         });

TEST(Capture, EncodersRefuseEmptyImagesAndWriteFailsCleanly) {
    Image empty;
    // An empty byte list is how the encoders report failure.
    EXPECT_TRUE(Capture::EncodePng(empty).empty());
    EXPECT_TRUE(Capture::EncodeJpeg(empty).empty());
    LogCapture log;
    // The parent folder does not exist, so the write must return false and log an error that names
    // the path.
    EXPECT_FALSE(Capture::WriteImage("/nonexistent-folder/x.png", RenderTests::Solid(2, 2, kRed)));
    EXPECT_TRUE(log.Contains("/nonexistent-folder/x.png", LogLevel::Error));
}

}  // namespace
