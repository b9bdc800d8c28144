/*
 * Compares the vignette drawn as rings with the same art stretched over the screen as an ordinary
 * sprite. Each comparison builds a canvas with a coloured backdrop, renders the stretched art,
 * resets the engine, then builds the same canvas again with the ring component and renders that.
 * The two pictures are plain images in memory, so the first outlives the reset. The largest
 * channel difference over all pixels is the measure, and further checks limit the number of rings
 * and vertices.
 */
#include "screens/vignette_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/app/host.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/render/device.h"
#include "engine/render/frame.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"

namespace {

// Resets on both sides of a test, so no nodes or canvas size carry over. A reset drops the canvas
// size, which is why every ResetAll inside the tests is followed by setting it again.
class VignetteRingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::ResetAll();
        Engine::UI::Canvas::SetScreenSize({270, 480});
    }
    void TearDown() override { Engine::ResetAll(); }

    // A full-screen overlay over a mid-grey frame; returns its node.
    static Engine::Node* Overlay() {
        // The backdrop is there to show opacity: over a known, uneven colour, a ring with the
        // wrong strength changes the channels by different amounts.
        Engine::Node* root = Engine::Node::Create("Canvas");
        root->AddComponent<Engine::UI::Canvas>();
        Engine::Node* back = Engine::UI::CreateUiNode("Back", root);
        Engine::UI::RectOf(*back).Stretch();
        back->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color(0.6f, 0.7f, 0.8f));
        Engine::Node* overlay = Engine::UI::CreateUiNode("Overlay", root);
        Engine::UI::RectOf(*overlay).Stretch();
        return overlay;
    }
    // A whole frame lays the canvas out first.
    static Engine::Image Drawn() {
        // The order matters: the frame gives the stretched rectangles their size, the draw uses
        // those sizes, and only then are the pixels read back.
        Engine::Host::RunFrame(1.0f / 60.0f);
        Engine::Render::Frame::DrawNow();
        return RenderTests::ReadFrame();
    }
};

// The rings show what the art stretched over the screen showed, without sampling it, and
// nothing at all while the overlay is transparent.
TEST_F(VignetteRingTest, TheRingsLookLikeTheArtAndDrawNothingWhenTransparent) {
    // The device has the canvas's size, 270 x 480, so one canvas unit is one pixel and (135, 240)
    // below is the middle of the screen.
    RenderTests::HeadlessDevice device(270, 480, Engine::Render::Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    const char* path = "art/ui/vignette.png";
    Engine::Image art;
    ASSERT_TRUE(Engine::Render::Textures::DecodeFile(Engine::Paths::Data(path), art));

    Engine::Node* stretched = Overlay();
    stretched->AddComponent<Engine::UI::Image>()->SetSprite(
        Engine::Render::Textures::LoadSprite(path));
    // Must be taken before the reset, which removes the stretched overlay. The decoded art stays
    // usable because it is a local image and not an engine resource.
    const Engine::Image expected = Drawn();
    Engine::ResetAll();
    Engine::UI::Canvas::SetScreenSize({270, 480});

    Engine::Node* overlay = Overlay();
    auto* ring = overlay->AddComponent<Menus::VignetteRing>();
    ASSERT_TRUE(ring->SetArt(art));
    EXPECT_GT(ring->InnerRadius(), 0.2f) << "the clear middle is left out";
    const Engine::Image drawn = Drawn();
    // Keeps the worst pixel rather than an average, so one misplaced ring cannot hide among
    // thousands of matching pixels.
    int worst = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x)
            worst =
                std::max(worst, RenderTests::ChannelDistance(drawn.At(x, y), expected.At(x, y)));
    }
    EXPECT_LE(worst, 8);

    // Guards against an empty match: if neither picture drew a vignette, the difference above
    // would be 0. A corner must therefore stand clearly apart from the middle.
    EXPECT_GT(RenderTests::ChannelDistance(drawn.At(0, 0), drawn.At(135, 240)), 60);

    // Read before the next draw, as the statistics then describe that frame instead. Six vertices
    // are two triangles, so the first count must exceed 6 and the transparent one must not.
    const int withRing = Engine::Render::Device::Stats().vertices;
    overlay->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.0f);
    Drawn();
    EXPECT_LE(Engine::Render::Device::Stats().vertices, 6)
        << "only the grey backdrop's two triangles";
    EXPECT_GT(withRing, 6);
    // An image without pixels is refused through the return value, even on a component that sits
    // on no node.
    EXPECT_FALSE(Menus::VignetteRing().SetArt(Engine::Image{}));
}

// At low strength the rings that would show nothing are left out, and the picture is still
// the art's at that strength.
TEST_F(VignetteRingTest, AtLowStrengthTheRingsStillLookLikeTheArt) {
    RenderTests::HeadlessDevice device(270, 480, Engine::Render::Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    const char* path = "art/ui/vignette.png";
    Engine::Image art;
    ASSERT_TRUE(Engine::Render::Textures::DecodeFile(Engine::Paths::Data(path), art));
    for (float strength : {0.02f, 0.1f, 0.35f}) {
        Engine::Node* stretched = Overlay();
        stretched->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(strength);
        stretched->AddComponent<Engine::UI::Image>()->SetSprite(
            Engine::Render::Textures::LoadSprite(path));
        const Engine::Image expected = Drawn();
        Engine::ResetAll();
        Engine::UI::Canvas::SetScreenSize({270, 480});

        Engine::Node* overlay = Overlay();
        overlay->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(strength);
        ASSERT_TRUE(overlay->AddComponent<Menus::VignetteRing>()->SetArt(art));
        const Engine::Image drawn = Drawn();
        int worst = 0;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x)
                worst = std::max(worst,
                                 RenderTests::ChannelDistance(drawn.At(x, y), expected.At(x, y)));
        }
        EXPECT_LE(worst, 3) << "strength " << strength;
        // Clears both overlays before the next strength; otherwise the next picture would be drawn
        // with this one still on screen. The device stays open across the rounds.
        Engine::ResetAll();
        Engine::UI::Canvas::SetScreenSize({270, 480});
    }
}

// Rings are placed where a gradient bends, so any art keeps its look with few of them: a sharp
// knee and a smooth curve, each drawn as rings against the art stretched over the screen.
TEST_F(VignetteRingTest, RingsFollowWhereAGradientBends) {
    RenderTests::HeadlessDevice device(270, 480, Engine::Render::Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    struct Case {
        const char* name;
        std::function<float(float)> opacity;  // by the share of the half-diagonal
        // An upper limit on the rings. Without it, an even and dense set of rings would pass the
        // picture comparison too.
        int mostRings;
    };
    // The knee is 0 up to 0.4, rises in a straight line to 0.9 at 0.6 and stays there, so at 0.5
    // it gives 0.45. The curve has no straight part after 0.3, for example 0.25 at 0.65, and so is
    // allowed twice as many rings.
    const Case cases[] = {
        {"sharp knee", [](float _d) { return std::clamp((_d - 0.4f) / 0.2f, 0.0f, 1.0f) * 0.9f; },
         6},
        {"smooth curve",
         [](float _d) {
             const float t = std::clamp((_d - 0.3f) / 0.7f, 0.0f, 1.0f);
             return t * t;
         },
         12},
    };
    for (const Case& c : cases) {
        Engine::Image art;
        art.width = 135;
        art.height = 240;
        art.pixels.resize(static_cast<size_t>(art.width) * art.height);
        // The centre lies between pixels when a side is even: 240 rows give 119.5. The offsets
        // then run from exactly -1 to 1 on both axes.
        const float cx = (art.width - 1) * 0.5f, cy = (art.height - 1) * 0.5f;
        for (int y = 0; y < art.height; ++y) {
            for (int x = 0; x < art.width; ++x) {
                const float dx = (x - cx) / cx, dy = (y - cy) / cy;
                // Dividing by the square root of 2 makes a corner exactly 1, while the middle of
                // an edge gets about 0.707. Each axis is scaled by its own half side, so lines of
                // equal opacity are ellipses that fit the screen's shape.
                const float d = std::sqrt(dx * dx + dy * dy) * 0.70710678f;
                // The colour is the same everywhere and only the alpha varies, so any difference
                // comes from the gradient. Opacity stays within 0 and 1, so the rounded value fits
                // a byte.
                art.pixels[static_cast<size_t>(y) * art.width + x] = {
                    150, 20, 50, static_cast<uint8_t>(std::lround(c.opacity(d) * 255.0f))};
            }
        }
        Engine::Node* stretched = Overlay();
        stretched->AddComponent<Engine::UI::Image>()->SetSprite(
            Engine::Render::Sprite::Create(Engine::Render::Texture::FromImage(art)));
        const Engine::Image expected = Drawn();
        Engine::ResetAll();
        Engine::UI::Canvas::SetScreenSize({270, 480});

        auto* ring = Overlay()->AddComponent<Menus::VignetteRing>();
        ASSERT_TRUE(ring->SetArt(art)) << c.name;
        EXPECT_LE(ring->Rings(), c.mostRings) << c.name;
        const Engine::Image drawn = Drawn();
        int worst = 0;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x)
                worst = std::max(worst,
                                 RenderTests::ChannelDistance(drawn.At(x, y), expected.At(x, y)));
        }
        EXPECT_LE(worst, 8) << c.name;
        Engine::ResetAll();
        Engine::UI::Canvas::SetScreenSize({270, 480});
    }
}

}  // namespace
