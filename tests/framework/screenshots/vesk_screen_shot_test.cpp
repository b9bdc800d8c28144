/*
 * Checks how VeskScreenShot picks its capture rectangle, names its files and serves requests. The
 * rectangle and naming tests call static functions on plain values. The capture tests draw a known
 * picture on a headless device, queue a request through the chained setters, then run one frame so
 * that the callbacks fire. Requests configure the one current instance, so settings persist until
 * they are overwritten. Files land in a temporary folder.
 */
#include "framework/screenshots/vesk_screen_shot.h"

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/node.h"

namespace {

using Vesk::VeskScreenShot;

// One row of the table: a frame size and a factor, with the rectangle expected as x, y, width,
// height.
struct RectCase {
    const char* name;
    Engine::Vector2 frame;
    float factor;
    Engine::RectInt expected;
};

class CaptureRect : public ::testing::TestWithParam<RectCase> {};

// The factor is width over height. For 1080 x 1920 at 0.75 the height is 1080 / 0.75 = 1440, and
// the rows left over are split evenly: (1920 - 1440) / 2 = 240.
TEST_P(CaptureRect, IsCentredAndStaysOnTheWorld) {
    const RectCase& c = GetParam();
    EXPECT_EQ(VeskScreenShot::CaptureRect(c.frame, c.factor), c.expected);
}

// Clamping gives up the ratio rather than the width: at 0.5 the result is still 1080 wide. On the
// tablet the strip starts at (1536 - 1152) / 2 = 192, and a square in it starts at (2048 - 1152) /
// 2 = 448.
INSTANTIATE_TEST_SUITE_P(
    Frames, CaptureRect,
    ::testing::Values(
        RectCase{"PortraitThreeQuarters", {1080, 1920}, 0.75f, {0, 240, 1080, 1440}},
        RectCase{"PortraitSquare", {1080, 1920}, 1.0f, {0, 420, 1080, 1080}},
        RectCase{"LandscapeSquare", {1920, 1080}, 1.0f, {420, 0, 1080, 1080}},
        // 1080 / 0.5 is taller than the frame: the whole height, not 2160 rows from -120.
        RectCase{"TallerThanTheFrameIsClamped", {1080, 1920}, 0.5f, {0, 0, 1080, 1920}},
        RectCase{"ZeroTakesTheWholeScreen", {1080, 1920}, 0.0f, {0, 0, 1080, 1920}},
        RectCase{"NegativeTakesTheWholeScreen", {1080, 1920}, -2.0f, {0, 0, 1080, 1920}},
        // A tablet draws the world in a 1152-wide strip between bars: no bar is taken.
        RectCase{"TabletSquareInsideTheStrip", {1536, 2048}, 1.0f, {192, 448, 1152, 1152}},
        RectCase{"TabletWholeStrip", {1536, 2048}, 0.0f, {192, 0, 1152, 2048}}),
    [](const auto& _info) { return std::string(_info.param.name); });

TEST(VeskScreenShot, WithoutAnInstanceNothingIsTakenAndTheSecondInstanceReplacesTheFirst) {
    {
        // The inner block ends this capture before any component exists, so the later check reads
        // a log of its own.
        Engine::LogCapture log;
        EXPECT_EQ(VeskScreenShot::TakeScreenshot(), nullptr);
        EXPECT_TRUE(log.Contains("No instance of VeskScreenShot"));
    }
    auto* first = Engine::Node::Create("Shot")->AddComponent<VeskScreenShot>();
    EXPECT_EQ(VeskScreenShot::Instance(), first);
    Engine::LogCapture log;
    auto* second = Engine::Node::Create("Shot")->AddComponent<VeskScreenShot>();
    EXPECT_TRUE(
        log.Contains("Attention, there is 2 instances of VeskScreenShot on the scene, "
                     "only one is available"));
    // TakeScreenshot hands back the instance that will serve the request, which shows that the
    // newest component took over.
    EXPECT_EQ(VeskScreenShot::TakeScreenshot(), second);
}

// An empty folder adds no leading slash. The thumbnail name replaces only the last extension, so
// the dot in the folder "a.b" is left alone.
TEST(VeskScreenShot, NamesItsFilesInTheFolderWithTheFormatsExtension) {
    EXPECT_EQ(VeskScreenShot::PathFor("saves", "TheMayor", false), "saves/TheMayor.jpg");
    EXPECT_EQ(VeskScreenShot::PathFor("saves", "Shot", true), "saves/Shot.png");
    EXPECT_EQ(VeskScreenShot::PathFor("", "Shot", false), "Shot.jpg");
    EXPECT_EQ(VeskScreenShot::ThumbnailPathFor("a.b/TheMayor.jpg"), "a.b/TheMayor.thumb.png");
}

// A 90 × 160 frame: a blue top half over a red bottom half.
class CaptureFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_device.Open());
        // The clear paints everything blue, then the fill covers the 80 rows from y = 0 in red; y
        // = 0 is the bottom edge.
        m_pass = Engine::Render::Frame::AddPass(50, "halves", [] {
            Engine::Render::Draw::Clear(Engine::Color{0, 0, 1, 1});
            Engine::Render::Draw::Fill({0, 0, 90, 80}, Engine::Color{1, 0, 0, 1});
        });
        shot = Engine::Node::Create("Shot")->AddComponent<VeskScreenShot>();
    }
    // Passes are registered statically and would outlive the fixture, so the id is kept to remove
    // this one.
    void TearDown() override { Engine::Render::Frame::RemovePass(m_pass); }

    // One frame, drawn and read back as the host does.
    static void Frame() {
        Engine::Host::RunFrame(1.0f / 60.0f);
        Engine::Render::Frame::DrawIfNeeded();
        // The capture needs the finished picture, so it runs after the draw and before the frame
        // is presented.
        Engine::Capture::RunPending();
        Engine::Render::Frame::PresentIfDrawn();
    }

    TestSupport::TempFolder folder;
    VeskScreenShot* shot = nullptr;

  private:
    // With a width of 90, a factor of 1 captures 90 rows and 0.75 captures 120; both fit in 160.
    RenderTests::HeadlessDevice m_device{90, 160, Engine::Render::Backend::OpenGL};
    int m_pass = 0;
};

TEST_F(CaptureFiles, ATransparentSavedCaptureIsAPngWithAlphaAndAJpegHasNone) {
    struct Case {
        bool transparent;
        const char* extension;
        int channels;
    };
    // Both rows use the same component, so each sets the transparency explicitly instead of
    // relying on what the last one left.
    for (const Case c : {Case{true, ".png", 4}, Case{false, ".jpg", 3}}) {
        std::string got;
        VeskScreenShot::TakeScreenshot()
            ->SetTransparent(c.transparent)
            ->SetSavePicture(true)
            ->SetThumbnail(true)
            ->SetName("Shot")
            ->SetCallbackPath([&](const std::string& _path) { got = _path; });
        Frame();
        EXPECT_EQ(got, folder.File(std::string("Shot") + c.extension));
        int w = 0, h = 0, channels = 0;
        // stbi_info reads the size and channel count from the header without decoding the pixels,
        // and returns 1 on success.
        ASSERT_EQ(stbi_info(got.c_str(), &w, &h, &channels), 1) << got;
        EXPECT_EQ(w, 90);
        EXPECT_EQ(h, 90);
        EXPECT_EQ(channels, c.channels) << got;
        ASSERT_EQ(stbi_info(VeskScreenShot::ThumbnailPathFor(got).c_str(), &w, &h, &channels), 1);
        EXPECT_LE(std::max(w, h), VeskScreenShot::kThumbnailSize);
    }
}

TEST_F(CaptureFiles, ATextureCallbackKeepsTheImageAndWithoutOneItIsReleased) {
    VeskScreenShot::Image kept;
    VeskScreenShot::TakeScreenshot()->SetFactor(0.75f)->SetCallbackTexture(
        [&](VeskScreenShot::Image _image) { kept = std::move(_image); });
    Frame();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Width(), 90);
    EXPECT_EQ(kept->Height(), 120);
    // lastImage only observes the picture; the shared handle in kept is what holds it alive.
    EXPECT_FALSE(shot->lastImage.expired());

    std::string path;
    VeskScreenShot::TakeScreenshot()->SetCallbackPath([&](const std::string& _p) { path = _p; });
    Frame();
    EXPECT_FALSE(path.empty()) << "the path is passed even though nothing was written";
    EXPECT_FALSE(std::filesystem::exists(path));
    // kept still owns the first picture, so an expired lastImage proves that it now refers to the
    // second capture, which nobody kept.
    EXPECT_TRUE(shot->lastImage.expired());
}

TEST_F(CaptureFiles, TwoRequestsInOneFrameShareTheLaterSettings) {
    std::vector<int> firstHeights, laterHeights;
    VeskScreenShot::TakeScreenshot()->SetFactor(0.75f)->SetCallbackTexture(
        [&](VeskScreenShot::Image _image) { firstHeights.push_back(_image->Height()); });
    // Both calls configure the same component, so this factor and callback replace the earlier
    // ones while two captures stay pending. The later callback therefore runs twice, each time
    // with 90 rows.
    VeskScreenShot::TakeScreenshot()->SetFactor(1.0f)->SetCallbackTexture(
        [&](VeskScreenShot::Image _image) { laterHeights.push_back(_image->Height()); });
    Frame();
    EXPECT_TRUE(firstHeights.empty());
    EXPECT_EQ(laterHeights, (std::vector<int>{90, 90}));
}

TEST_F(CaptureFiles, AnUnwritableFolderIsLoggedAndTheCallbacksStillRun) {
    const std::string missing = folder.File("no/such/folder");
    int calls = 0;
    VeskScreenShot::TakeScreenshot()
        ->SetPath(missing)
        ->SetSavePicture(true)
        ->SetCallbackPath([&](const std::string&) { ++calls; })
        ->SetCallbackPathTexture([&](const std::string& _path, VeskScreenShot::Image _image) {
            ++calls;
            // rfind with position 0 matches only at the start, so this asks whether the path
            // begins with the folder.
            EXPECT_EQ(_path.rfind(missing, 0), 0u);
            EXPECT_TRUE(_image);
        });
    Engine::LogCapture log;
    Frame();
    EXPECT_EQ(calls, 2);
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
}

}  // namespace
