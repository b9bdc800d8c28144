/*
 * Loads the gallery scene on a headless device, once per screen size and backend listed at the
 * bottom, and checks both its pixels and its input. One frame is drawn and read back, and the
 * share of fill-coloured pixels in a widget's screen rectangle is compared with the fill amount
 * that widget should show. The same loaded scene then takes pointer events for a tap and a drag.
 * Layout must have run before the rectangles are read, so frames are stepped right after loading,
 * and the log is captured from before the load to the last line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/app/host.h"
#include "engine/log/log.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/gallery_scene.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_node.h"

namespace {

namespace Gallery = Engine::UI::Gallery;
using Engine::Rect;
using Engine::UI::RectOf;

// The path starts below the root node "Canvas". A scene that isn't loaded and a missing canvas
// both give nullptr, as a missing root must not be dereferenced.
Engine::Node* Find(const std::string& _path) {
    Engine::Scene* scene = Engine::SceneManager::Get(Gallery::kSceneName);
    if (!scene)
        return nullptr;
    Engine::Node* canvas = scene->FindRoot("Canvas");
    return canvas ? canvas->Find(_path) : nullptr;
}

// Share of the pixels inside a screen rectangle (trimmed by 2 px for the smoothed edges)
// that have the colour.
float ShareOfColour(const Engine::Image& _frame, Rect _screen, Engine::Color32 _colour) {
    // The casts drop the fraction and the loops stop before x1 and y1: a rectangle from x = 20 to
    // 120 is sampled in columns 22 to 117.
    int x0 = static_cast<int>(_screen.x) + 2, x1 = static_cast<int>(_screen.XMax()) - 2;
    int y0 = static_cast<int>(_screen.y) + 2, y1 = static_cast<int>(_screen.YMax()) - 2;
    int hits = 0, total = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            ++total;
            // The tolerance lets slightly different shades from the backends still count as the
            // colour.
            if (RenderTests::ChannelDistance(_frame.At(x, y), _colour) <= 24)
                ++hits;
        }
    }
    // A rectangle of 4 px or less in either direction has nothing left after the trim, so it
    // reports 0 instead of dividing by zero.
    return total > 0 ? static_cast<float>(hits) / total : 0.0f;
}

struct GalleryCase {
    Engine::Vector2 size;
    Engine::Render::Backend backend;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// GalleryCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const GalleryCase& _case, std::ostream* _out) {
    *_out << static_cast<int>(_case.size.x) << "x" << static_cast<int>(_case.size.y) << " "
          << RenderTests::BackendLabel(_case.backend);
}

class GalleryScreen : public ::testing::TestWithParam<GalleryCase> {
  protected:
    void Frames(int _n) {
        for (int i = 0; i < _n; ++i)
            Engine::Host::RunFrame(1.0f / 60.0f);
    }
};

TEST_P(GalleryScreen, FillsDrawTheAskedFractionAndWidgetsAnswerTaps) {
    Engine::Vector2 size = GetParam().size;
    RenderTests::HeadlessDevice device(static_cast<int>(size.x), static_cast<int>(size.y),
                                       GetParam().backend);
    if (!device.Open())
        GTEST_SKIP() << "no headless drawing here";
    // Capturing begins before Register and the load, so warnings raised while the scene is built
    // count in the checks at the end.
    Engine::LogCapture log;
    Gallery::Register();
    Engine::SceneManager::LoadAsync(Gallery::kSceneName, Engine::LoadMode::Replace);
    Frames(2);
    // An ASSERT, because the lines below dereference what Find returns.
    ASSERT_NE(Find("Content/Card/FillHorizontal"), nullptr);
    const Rect card = RectOf(*Find("Content/Card")).ScreenBounds();
    EXPECT_GE(card.y, 0.0f);
    EXPECT_LE(card.YMax(), size.y + 0.5f) << "the card is cut off at the bottom";

    Engine::Render::Frame::DrawNow();
    Engine::Image frame = RenderTests::ReadFrame();
    ASSERT_EQ(frame.width, static_cast<int>(size.x));
    Engine::Color32 fill = Engine::ToColor32(Engine::Color::FromHex(Gallery::kFillColorHex));
    struct Case {
        const char* node;
        float amount;
    };
    const Case cases[] = {
        {Gallery::kFillHorizontal, Gallery::kFillHorizontalAmount},
        {Gallery::kFillVertical, Gallery::kFillVerticalAmount},
        {Gallery::kFillRadial, Gallery::kFillRadialAmount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        Engine::Node* n = Find(std::string("Content/Card/") + c.node);
        ASSERT_NE(n, nullptr);
        // The expected width is 200 units times the smaller of the two screen ratios: 540 x 960
        // gives 200 * 0.5 = 100 px, and 1200 x 1600 gives 200 * min(1.11, 0.83) = about 167 px.
        Rect bounds = RectOf(*n).ScreenBounds();
        // A screen shorter than the reference (3:4) shrinks the whole gallery to fit.
        EXPECT_NEAR(bounds.width, 200 * std::min(size.x / 1080, size.y / 1920), 0.5f);
        EXPECT_NEAR(ShareOfColour(frame, bounds, fill), c.amount, 0.03f);
    }

    // A tap on the toggle flips it; a drag over the pages moves on one page.
    auto* toggle = Find("Content/Card/SoundToggle")->GetComponent<Engine::UI::Toggle>();
    // The toggle has to start on, or finding it off after the tap would prove nothing.
    ASSERT_TRUE(toggle->IsOn());
    Engine::Vector2 at = RectOf(toggle->GetNode()).ScreenBounds().Center();
    Engine::PointerRouter::Down(0, at);
    Engine::PointerRouter::Up(0, at);
    EXPECT_FALSE(toggle->IsOn());

    auto* pages = Find("Content/Card/Pages")->GetComponent<Engine::UI::PageSnapper>();
    Rect row = RectOf(pages->GetNode()).ScreenBounds();
    // The drag starts 10 px inside the right edge and goes left by 70% of the row's width in 20
    // steps, with a frame before each move so that it is spread over time. Step 10 is at 35%, and
    // the release is at the same point as step 20.
    Engine::Vector2 start{row.XMax() - 10, row.Center().y};
    Engine::PointerRouter::Down(0, start);
    for (int i = 1; i <= 20; ++i) {
        Frames(1);
        Engine::PointerRouter::Move(0, {start.x - row.width * 0.7f * i / 20, start.y});
    }
    Engine::PointerRouter::Up(0, {start.x - row.width * 0.7f, start.y});
    // Half a second for the pages to settle before the current one is read.
    Frames(30);
    EXPECT_EQ(pages->CurrentPage(), 1);

    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

using Engine::Render::Backend;
INSTANTIATE_TEST_SUITE_P(Sizes, GalleryScreen,
                         ::testing::Values(GalleryCase{{540, 960}, Backend::OpenGL},
                                           GalleryCase{{1080, 1920}, Backend::OpenGL},
                                           GalleryCase{{1200, 1600}, Backend::OpenGL},
                                           GalleryCase{{540, 960}, Backend::Software}),
                         [](const auto& _info) {
                             // 540x960 is listed for two backends, so the label is what keeps the
                             // test names unique, as GoogleTest requires.
                             return std::to_string(static_cast<int>(_info.param.size.x)) + "x" +
                                    std::to_string(static_cast<int>(_info.param.size.y)) +
                                    RenderTests::BackendLabel(_info.param.backend);
                         });

}  // namespace
