#include <gtest/gtest.h>

#include <string>

#include "../render/render_fixture.h"
#include "engine/app/frame_stats.h"
#include "engine/core/reset.h"
#include "engine/render/device.h"
#include "engine/render/frame.h"

using namespace Engine;

namespace {

class FrameStatsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
};

// The worst figures look back over the window only: an old slow frame has left it.
TEST_F(FrameStatsTest, TheWorstFrameIsTheSlowestOfTheWindow) {
    FrameStats::Record(1.0, 49.0, 50.0);
    for (int i = 0; i < FrameStats::kWindowFrames - 1; ++i)
        FrameStats::Record(0.5, 9.5, i == 60 ? 30.0 : 10.0);
    EXPECT_DOUBLE_EQ(FrameStats::Worst().frameMs, 50.0);
    FrameStats::Record(0.5, 9.5, 10.0);  // the 50 ms frame falls out
    EXPECT_DOUBLE_EQ(FrameStats::Worst().frameMs, 30.0);
    EXPECT_DOUBLE_EQ(FrameStats::Last().frameMs, 10.0);
}

TEST_F(FrameStatsTest, ALineHoldsTheSixFiguresInTheHeadersOrder) {
    FrameStats::Sample s;
    s.frame = 42;
    s.frameMs = 16.25;
    s.logicMs = 0.5;
    s.drawMs = 15.75;
    s.batches = 9;
    s.residentMb = 120.04;
    char line[128];
    FrameStats::CsvLine(s, line, sizeof line);
    EXPECT_STREQ(line, "42,16.250,0.500,15.750,9,120.0\n");
    EXPECT_STREQ(FrameStats::CsvHeader(), "frame,frame_ms,logic_ms,draw_ms,batches,resident_mb");
    EXPECT_GT(FrameStats::ResidentMb(), 1.0);
}

// The readout draws in the top-left corner and leaves its own batches out of the count.
TEST_F(FrameStatsTest, TheReadoutDrawsInTheCornerAndIsNotCounted) {
    RenderTests::HeadlessDevice device(320, 480, Render::Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    FrameStats::Install();
    Render::Frame::DrawNow();
    FrameStats::Record(0.1, 1.0, 1.1);
    const int without = FrameStats::Last().batches;
    const Engine::Image plain = RenderTests::ReadFrame();
    FrameStats::ShowReadout(true);
    Render::Frame::DrawNow();
    FrameStats::Record(0.1, 1.0, 1.1);
    EXPECT_EQ(FrameStats::Last().batches, without);
    EXPECT_GT(Render::Device::Stats().geometrySubmissions, without);
    const Engine::Image shown = RenderTests::ReadFrame();
    // White figures on the black frame: changed pixels, all near the top-left corner.
    int corner = 0, elsewhere = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (RenderTests::ChannelDistance(shown.At(x, y), plain.At(x, y)) > 60)
                ++(x < shown.width / 2 && y < shown.height / 4 ? corner : elsewhere);
        }
    }
    EXPECT_GT(corner, 100);
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
