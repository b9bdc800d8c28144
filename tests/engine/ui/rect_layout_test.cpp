/*
 * Checks how anchors, pivots, offsets and canvas scale become rectangles, first in the parent's
 * space and then in screen pixels. The plain layout tests need no canvas: they build a parent and
 * a child, set the child's layout values and read its rectangle straight back. The canvas and
 * fixture tests set a screen size first and then run a layout or a whole frame, because the scale
 * is worked out from that size. Layout space has y growing upwards from the bottom, while screen
 * bounds have y growing downwards from the top, so the expected numbers change direction between
 * the two groups.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/host.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_extensions.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "ui_fixture.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::RectOf;

// Compares field by field with a small tolerance, because the rectangles come from float products
// such as anchor times parent size and need not be bit-exact.
void ExpectRect(const Rect& _actual, const Rect& _expected) {
    EXPECT_NEAR(_actual.x, _expected.x, 1e-3f);
    EXPECT_NEAR(_actual.y, _expected.y, 1e-3f);
    EXPECT_NEAR(_actual.width, _expected.width, 1e-3f);
    EXPECT_NEAR(_actual.height, _expected.height, 1e-3f);
}

// The child's rectangle in the parent's space, where the parent spans (0, 0) .. (W, H).
Rect RectInParent(const Engine::UI::RectTransform& _rt) {
    // The local rectangle is measured from the pivot, so its corner is negative for a centred
    // pivot. In the first anchor case below that gives 540 - 100 = 440 and 960 - 50 = 910.
    Rect local = _rt.LocalRect();
    Vector2 pivot = _rt.PivotInParent();
    return {pivot.x + local.x, pivot.y + local.y, local.width, local.height};
}

// One row of layout input and the rectangle it must give. The size is the anchor span times the
// parent size plus sizeDelta, so a stretched 540 wide parent with a delta of -40 gives 500. The
// position moves the pivot away from its reference point between the anchors.
struct AnchorCase {
    const char* what;
    Vector2 parent;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
};

// Where the anchors meet in a point, sizeDelta is the size itself. For the inset top-left case the
// pivot sits at y = 1920 - 140 = 1780, and since it is the top edge, the bottom is 1780 - 150 =
// 1630. For the middle-half case the anchors span 100 to 300 and a pivot of 0 takes the lower end
// as reference, so x = 100 + 10.
TEST(RectTransformLayout, AnchorsAndPivotsPlaceTheRectangleInItsParent) {
    const AnchorCase cases[] = {
        {"centred point anchor",
         {1080, 1920},
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {440, 910, 200, 100}},
        {"centred point anchor, small parent",
         {540, 960},
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {170, 430, 200, 100}},
        {"top-left corner, pivot top-left, inset",
         {1080, 1920},
         {0, 1},
         {0, 1},
         {0, 1},
         {48, -140},
         {300, 150},
         {48, 1630, 300, 150}},
        {"bottom-right corner, pivot bottom-right",
         {300, 200},
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {50, 40},
         {240, 10, 50, 40}},
        {"stretched, zero offsets",
         {300, 200},
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {0, 0, 300, 200}},
        {"stretched with 20 inset on each side",
         {540, 960},
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-40, -40},
         {20, 20, 500, 920}},
        {"horizontal band across the top, pivot at its top",
         {1080, 1920},
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, -100},
         {0, 200},
         {0, 1620, 1080, 200}},
        {"anchors span the middle half, pivot off-centre moves the reference",
         {400, 400},
         {.25f, .25f},
         {.75f, .75f},
         {0, 0},
         {10, 0},
         {0, 0},
         {110, 100, 200, 200}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Node* parent = Engine::UI::CreateUiNode("parent", nullptr);
        RectOf(*parent).Place({0, 0}, c.parent);
        Engine::Node* child = Engine::UI::CreateUiNode("child", parent);
        auto& rt = RectOf(*child);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.position);
        rt.SetSizeDelta(c.sizeDelta);
        ExpectRect(RectInParent(rt), c.expected);
        parent->Destroy();
    }
}

TEST(RectTransformLayout, OffsetsAndRectExtensionsKeepTheOtherCorner) {
    Engine::Node* parent = Engine::UI::CreateUiNode("parent", nullptr);
    RectOf(*parent).Place({0, 0}, {1000, 500});
    Engine::Node* child = Engine::UI::CreateUiNode("child", parent);
    auto& rt = RectOf(*child);
    // An off-centre pivot makes the test stricter: changing a side alters the size, and the
    // anchored position must then be corrected by a different share on each axis for the opposite
    // side to stay put.
    rt.SetPivot({0.3f, 0.8f});
    rt.Stretch();

    Engine::UI::RectExtensions::SetLeft(rt, 10);
    Engine::UI::RectExtensions::SetBottom(rt, 20);
    Engine::UI::RectExtensions::SetRight(rt, 30);
    Engine::UI::RectExtensions::SetTop(rt, 40);
    // Insets are given as positive distances from each side, but the right and top ones are stored
    // negated, since OffsetMax is measured from the upper anchor corner. The size becomes 1000 -
    // 10 - 30 = 960 by 500 - 20 - 40 = 440.
    EXPECT_EQ(rt.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt.OffsetMax(), (Vector2{-30, -40}));
    ExpectRect(RectInParent(rt), {10, 20, 960, 440});

    // Changing one side leaves the three others where they were.
    Engine::UI::RectExtensions::SetLeft(rt, 100);
    ExpectRect(RectInParent(rt), {100, 20, 870, 440});
    Engine::UI::RectExtensions::SetTop(rt, 0);
    ExpectRect(RectInParent(rt), {100, 20, 870, 480});
}

// A portrait screen is scaled by width / 1080 and a landscape one by height / 1920, and the canvas
// size is the screen divided by that scale. For 1920 x 1080 the scale is 1080 / 1920 = 0.5625, so
// the canvas is 1920 / 0.5625 = 3413.333 units wide.
TEST(CanvasScaling, MatchesWidthOnPortraitAndHeightOnLandscape) {
    struct Case {
        Vector2 screen;
        float scale;
        Vector2 canvasSize;
    };
    const Case cases[] = {
        {{1080, 1920}, 1.0f, {1080, 1920}},
        {{540, 960}, 0.5f, {1080, 1920}},
        {{1080, 2400}, 1.0f, {1080, 2400}},  // a taller phone gets more height
        {{1440, 2560}, 1.3333333f, {1080, 1920}},
        {{1920, 1080}, 0.5625f, {3413.333f, 1920}},  // landscape keeps the reference height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // The screen size is set through a static call, not on one canvas, and must be in place
        // before Layout derives the scale from it.
        Engine::UI::Canvas::SetScreenSize(c.screen);
        Engine::Node* node = Engine::Node::Create("canvas");
        auto* canvas = node->AddComponent<Engine::UI::Canvas>();
        canvas->Layout();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->GetRectTransform().Size().x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(canvas->GetRectTransform().Size().y, c.canvasSize.y, 0.01f);
        // The canvas's top-right corner lands on the screen's top-right pixel.
        Vector2 corner = canvas->GetRectTransform().LocalToScreen(c.canvasSize);
        // The top edge is y = 0 on screen although it is the largest y on the canvas, so this also
        // checks that the axis is flipped.
        EXPECT_NEAR(corner.x, c.screen.x, 0.01f);
        EXPECT_NEAR(corner.y, 0.0f, 0.01f);
        node->Destroy();
    }
}

class RectOnScreen : public UiFixture {};

TEST_F(RectOnScreen, ScaledElementsFollowTheScreenAndItsOwnScale) {
    Engine::UI::Canvas::SetScreenSize({540, 960});
    Engine::Node* box = Box("box", {100, 200}, {300, 100});
    canvas->Layout();
    Rect bounds = RectOf(*box).ScreenBounds();
    // The 540 wide screen gives a scale of 0.5, which halves both the position and the size of the
    // box.
    ExpectRect(bounds, {50, 100, 150, 50});

    // Growing the node about its pivot (top-left) keeps that corner in place.
    box->SetLocalScale({2, 2});
    ExpectRect(RectOf(*box).ScreenBounds(), {50, 100, 300, 100});

    // A screen of the same shape at twice the pixels: the same canvas units, a new scale.
    box->SetLocalScale({1, 1});
    Engine::UI::Canvas::SetScreenSize({1080, 1920});
    // The new screen size reaches the bounds through a layout pass. The scale is now 540 * 2 /
    // 1080 = 1, so the bounds equal the canvas units passed to Box.
    Engine::UI::Canvas::LayoutAll();
    ExpectRect(RectOf(*box).ScreenBounds(), {100, 200, 300, 100});
}

// The 48 inset is taken from both sides, so the sizes are 1080 - 96 = 984 by 1920 - 96 = 1824,
// then 2400 - 96 = 2304 high. The repeated Layout must add no entry, as the size is the same.
TEST_F(RectOnScreen, SizeChangesAreRaisedOnceEachWhenTheScreenChanges) {
    Engine::Node* panel = Engine::UI::CreateUiNode("panel", canvasNode);
    RectOf(*panel).Stretch(48);
    std::vector<Vector2> sizes;
    RectOf(*panel).onSizeChanged.AddListener([&](Vector2 _size) { sizes.push_back(_size); });
    canvas->Layout();
    canvas->Layout();  // nothing changed
    Engine::UI::Canvas::SetScreenSize({1080, 2400});
    canvas->Layout();
    EXPECT_EQ(sizes, (std::vector<Vector2>{{984, 1824}, {984, 2304}}));
}

TEST_F(RectOnScreen, ATweenedAnchoredPositionIsOnScreenAtTheEndOfTheFrameWithoutDrawing) {
    Engine::Node* box = Box("box", {100, 200}, {300, 100});
    Engine::UI::RectTransform* rt = &RectOf(*box);
    Engine::Tweens::To([rt] { return rt->AnchoredPosition().x; },
                       [rt](float _x) {
                           // Only x is tweened; y is read back on each step so that the setter,
                           // which takes both, leaves it alone.
                           rt->SetAnchoredPosition({_x, rt->AnchoredPosition().y});
                       },
                       400.0f, 0.1f);
    // Ten frames last about 0.167 s, longer than the 0.1 s tween, so it has reached its end value.
    // No Layout is called here: the frame itself must bring the node and its bounds up to date.
    for (int i = 0; i < 10; ++i)
        Engine::Host::RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(box->Position().x, 400.0f, 1e-3f);
    EXPECT_NEAR(RectOf(*box).ScreenBounds().x, 400.0f, 1e-3f);
}

TEST_F(RectOnScreen, MovingTheNodeDirectlyIsKeptByTheNextLayout) {
    Engine::Node* box = Box("box", {100, 200}, {300, 100});
    canvas->Layout();
    Engine::Vector3 p = box->LocalPosition();
    box->SetLocalPosition({p.x + 25, p.y - 10, p.z});
    canvas->Layout();
    // Box stores the top-left point (100, 200) as the anchored position (100, -200). The direct
    // move of (25, -10) must be taken over into it, giving (125, -210), instead of being
    // overwritten by the old value.
    EXPECT_EQ(RectOf(*box).AnchoredPosition(), (Vector2{125, -210}));
    EXPECT_NEAR(box->LocalPosition().x, p.x + 25, 1e-3f);
}

}  // namespace
