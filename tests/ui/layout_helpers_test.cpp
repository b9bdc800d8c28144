/*
 * Checks the layout helpers in two ways: the size arithmetic through static functions with no
 * canvas, and the components on a small node tree as frames run. The component tests build nodes,
 * run frames and then read cell sizes, scales, offsets or positions. The dropdown tests also
 * record where the items rest after layout, because its slides are measured from there. Tests that
 * loop over cases on a canvas reset the engine and call SetUp for each case, since gtest does that
 * once per test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/ui_fixture.h"
#include "ui/fit_in_parent.h"
#include "ui/fixed_grid_layout.h"
#include "ui/safe_area.h"
#include "ui/vertical_layout_dropdown.h"

namespace {

using Engine::Vector2;

// The tolerance stops float rounding from adding a frame. Callers pass a smaller step when the end
// time of an animation matters.
void Seconds(float _s, float _step = 0.05f) {
    for (float t = 0.0f; t < _s - 1e-4f; t += _step)
        Engine::Host::RunFrame(_step);
}

TEST(FixedGridLayout, CellsFillTheFixedColumnsAndRows) {
    struct Case {
        const char* what;
        Vector2 size;
        int column, row;
        bool square;
        Vector2 spacing;
        Engine::UI::Padding padding;
        Vector2 cell;
    };
    // Padding and the gaps between cells come off the size, and the rest is divided by the count.
    // For the third case the width is 330 - 10 - 2 * 10 = 300, over 3 columns 100; the height is
    // 200 - 20 - 20 = 160, over 2 rows 80. One column has no gap, and a count of 0 gives 0 instead
    // of a division by zero.
    const Case cases[] = {
        {"square cells take the smaller side", {300, 600}, 3, 3, true, {}, {}, {100, 100}},
        {"free cells stretch", {300, 600}, 3, 3, false, {}, {}, {100, 200}},
        {"spacing and padding come off first",
         {330, 200},
         3,
         2,
         false,
         {10, 20},
         {5, 5, 10, 10},
         {100, 80}},
        {"one column has no spacing", {100, 100}, 1, 1, false, {50, 50}, {}, {100, 100}},
        {"no columns gives empty cells", {300, 300}, 0, 0, false, {}, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::UI::GridLayout grid;
        grid.spacing = c.spacing;
        grid.padding = c.padding;
        Vector2 cell = Vesk::FixedGridLayout::CellSize(c.size, grid, c.column, c.row, c.square);
        EXPECT_FLOAT_EQ(cell.x, c.cell.x);
        EXPECT_FLOAT_EQ(cell.y, c.cell.y);
    }
}

class LayoutHelpers : public UiFixture {};

TEST_F(LayoutHelpers, AGridOnScreenGetsItsCellsAtTheEndOfTheFrame) {
    Engine::Node* node = Box("grid", {0, 0}, {300, 600});
    auto* grid = node->AddComponent<Engine::UI::GridLayout>();
    auto* fixed = node->AddComponent<Vesk::FixedGridLayout>();
    fixed->square = true;
    Seconds(0.05f);
    // Column and row counts are left at their defaults: 100 is a third of the 300 width, and the
    // square flag applies that smaller side to the height as well.
    EXPECT_FLOAT_EQ(grid->cellSize.x, 100.0f);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 100.0f);
}

TEST(FitInParent, ScalesToFitKeepingProportions) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Vector2 parent, child;
        float margin;
        Vesk::Range range;
        float expected;
    };
    // The scale is the smaller of the two ratios of parent to child, after taking the margin off
    // twice, and is then held within the range. Second case: (500 - 20) / 480 = 1 and (1000 - 20)
    // / 100 = 9.8, so 1. Fourth case: 100 / 1000 = 0.1, raised to 0.25.
    const Case cases[] = {
        {"shrinks to the tighter side", {500, 1000}, {1000, 1000}, 0, {0.25f, inf}, 0.5f},
        {"margins count on both sides", {500, 1000}, {480, 100}, 10, {0.25f, inf}, 1.0f},
        {"grows without limit", {4000, 4000}, {100, 200}, 0, {0.25f, inf}, 20.0f},
        {"never below the range", {100, 100}, {1000, 1000}, 0, {0.25f, inf}, 0.25f},
        {"a parent without width leaves the scale", {0, 1000}, {100, 100}, 0, {0.25f, inf}, 0.7f},
        {"a parent without height leaves the scale", {100, -5}, {100, 100}, 0, {0.25f, inf}, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0.7 stands for the scale the child has now. No other case expects it, so getting it back
        // shows that the scale was left alone.
        EXPECT_FLOAT_EQ(Vesk::FitInParent::FitScale(c.parent, c.child, c.margin, c.range, 0.7f),
                        c.expected);
    }
}

TEST_F(LayoutHelpers, FitInParentSetsAUniformScaleEveryFrame) {
    Engine::Node* parent = Box("parent", {0, 0}, {500, 1000});
    Engine::Node* child = Box("child", {0, 0}, {1000, 1000}, parent);
    child->AddComponent<Vesk::FitInParent>();
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(child->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(child->LocalScale().y, 0.5f);
    // Without the check for an empty parent the ratio would be 0, and the range would pull the
    // scale to its lower end.
    Engine::UI::RectOf(*parent).SetSizeDelta({0, 1000});
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(child->LocalScale().x, 0.5f) << "a zero-width parent changes nothing";
}

TEST_F(LayoutHelpers, SafeAreaCoversTheSafePartOfItsParent) {
    struct Case {
        const char* what;
        std::optional<Engine::Rect> safePixels;  // on a 1080 x 1920 screen
        Vector2 offsetMin, offsetMax;
    };
    // The rectangle counts from the bottom of the screen. With y 60 and height 1740, 60 pixels are
    // lost below and 1920 - 60 - 1740 = 120 above. The parent has half as many units as the screen
    // has pixels, which gives offsets of 30 and -60; the top one is negative because it points
    // inwards.
    const Case cases[] = {
        {"a screen without notches is all safe", std::nullopt, {0, 0}, {0, 0}},
        {"a notch at the top and a bar at the bottom",
         Engine::Rect{0, 60, 1080, 1740},
         {0, 30},
         {0, -60}},
        {"rounded sides", Engine::Rect{54, 0, 972, 1920}, {27, 0}, {-27, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::ResetAll();
        SetUp();
        // Set before the component exists, so that its first fit already uses this case's area.
        Vesk::SafeArea::SetDeviceSafeArea(c.safePixels);
        // A parent at half the screen's scale, so pixels and units differ.
        Engine::Node* parent = Box("parent", {0, 0}, {540, 960});
        Engine::Node* node = Engine::UI::CreateUiNode("safe", parent);
        Engine::UI::RectOf(*node).Stretch();
        auto* area = node->AddComponent<Vesk::SafeArea>();
        int changes = 0;
        Vesk::SafeArea::OnSafeAreaChanged.Add(nullptr, [&changes] { ++changes; });
        // The area is listed as soon as the component is added, before a frame has run.
        EXPECT_EQ(Vesk::SafeArea::safeAreas().size(), 1u);

        Seconds(0.05f);
        const auto& rect = Engine::UI::RectOf(*node);
        EXPECT_FLOAT_EQ(rect.OffsetMin().x, c.offsetMin.x);
        EXPECT_FLOAT_EQ(rect.OffsetMin().y, c.offsetMin.y);
        EXPECT_FLOAT_EQ(rect.OffsetMax().x, c.offsetMax.x);
        EXPECT_FLOAT_EQ(rect.OffsetMax().y, c.offsetMax.y);
        // The listener was added after the component and still hears the first fit, so fitting
        // happens in a frame and not in AddComponent.
        EXPECT_EQ(changes, 1);

        Seconds(0.2f);
        EXPECT_EQ(changes, 1) << "re-fits only when its size changes";
        // The parent now has one unit per pixel, so the same insets come out twice as large.
        Engine::UI::RectOf(*parent).SetSizeDelta({1080, 1920});
        Seconds(0.05f);
        EXPECT_EQ(changes, 2);
        EXPECT_FLOAT_EQ(rect.OffsetMin().y, c.offsetMin.y * 2.0f);

        // Disabling takes the area off the shared list, which also leaves it empty for the next
        // case.
        area->SetEnabled(false);
        EXPECT_TRUE(Vesk::SafeArea::safeAreas().empty());
    }
}

class Dropdown : public UiFixture {
  protected:
    // Builds a dropdown with items stacked 100 units apart. The items, their canvas groups and
    // restX share one index, so a test that builds again must clear items and restX first.
    void Build(int _items) {
        Engine::Node* root = Box("settings", {0, 0}, {400, 800});
        dropdown = root->AddComponent<Vesk::VerticalLayoutDropdown>();
        dropdown->canvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
        for (int i = 0; i < _items; ++i) {
            Engine::Node* item = Box("item", {0, 100.0f * i}, {400, 100}, root);
            items.push_back(item);
            dropdown->canvasGroups.push_back(item->AddComponent<Engine::UI::CanvasGroup>());
        }
        // Positions are final only after a layout pass, so this has to run before the resting x is
        // read.
        Engine::UI::Canvas::LayoutAll();
        for (Engine::Node* item : items)
            restX.push_back(item->LocalPosition().x);
    }
    Vesk::VerticalLayoutDropdown* dropdown = nullptr;
    std::vector<Engine::Node*> items;
    std::vector<float> restX;
};

TEST_F(Dropdown, OpeningFourItemsCallsBackAfterTheWholeCascade) {
    Build(4);
    EXPECT_FLOAT_EQ(Vesk::VerticalLayoutDropdown::CascadeDuration(4), 0.8f);
    float calledAt = -1.0f;
    float now = 0.0f;
    dropdown->SetState(true, false, [&] { calledAt = now; });
    EXPECT_TRUE(dropdown->State()) << "the new state shows at once";
    EXPECT_TRUE(dropdown->canvasGroup->Interactable());
    // Start values apply straight away: hidden and shifted left.
    EXPECT_FLOAT_EQ(dropdown->canvasGroups[3]->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(items[3]->LocalPosition().x, restX[3] - 50.0f);

    const float step = 0.02f;
    // Runs until the callback fires, with 60 steps (1.2 s) as a limit so that a lost callback
    // fails the check below instead of looping for ever.
    for (int i = 0; i < 60 && calledAt < 0.0f; ++i) {
        now += step;
        Engine::Host::RunFrame(step);
        Engine::UI::Canvas::LayoutAll();
    }
    // The callback can only arrive on a frame, so the time may be off by one step.
    EXPECT_NEAR(calledAt, 0.8f, step + 1e-3f);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_FLOAT_EQ(dropdown->canvasGroups[i]->Alpha(), 1.0f);
        EXPECT_NEAR(items[i]->LocalPosition().x, restX[i], 1e-3f) << "back where it rests";
    }
}

TEST_F(Dropdown, InstantChangesCallBackAtOnce) {
    struct Case {
        bool open;
        float alpha;
    };
    for (const Case c : {Case{true, 1.0f}, Case{false, 0.0f}}) {
        SCOPED_TRACE(c.open ? "open" : "close");
        Engine::ResetAll();
        SetUp();
        items.clear();
        restX.clear();
        Build(3);
        // Goes to the opposite state first, so that the call under test is a real change in both
        // cases.
        dropdown->SetState(!c.open, true);
        int calls = 0;
        dropdown->SetState(c.open, true, [&calls] { ++calls; });
        // No frame has run since the call, so the callback came from within SetState.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(dropdown->canvasGroup->Interactable(), c.open);
        EXPECT_EQ(dropdown->canvasGroup->BlocksTaps(), c.open);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_FLOAT_EQ(dropdown->canvasGroups[i]->Alpha(), c.alpha);
            // An instant change leaves the items at rest even when closing; the sideways shift
            // belongs to the animated cascade.
            EXPECT_FLOAT_EQ(items[i]->LocalPosition().x, restX[i]);
        }
    }
}

TEST_F(Dropdown, ClosingSlidesRightAndHides) {
    Build(2);
    dropdown->SetState(true, true);
    bool closed = false;
    dropdown->SwitchState(false, [&closed] { closed = true; });
    EXPECT_FALSE(dropdown->State());
    // Taps are let through from the start of the closing, while the items are still fading.
    EXPECT_FALSE(dropdown->canvasGroup->BlocksTaps());
    Seconds(0.65f, 0.02f);
    EXPECT_TRUE(closed);
    EXPECT_FLOAT_EQ(dropdown->canvasGroups[1]->Alpha(), 0.0f);
    Engine::UI::Canvas::LayoutAll();
    // Another layout pass does not pull the hidden item back: it stays 50 to the right, where
    // opening starts from 50 to the left.
    EXPECT_NEAR(items[1]->LocalPosition().x, restX[1] + 50.0f, 1e-3f);
}

// A new state stops the cascade that is running: it must neither keep moving the items nor
// call back for a state the dropdown has left.
TEST_F(Dropdown, ANewStateStopsTheRunningCascade) {
    struct Case {
        const char* what;
        bool instant;
        float alpha;  // of every item once the new state has settled
    };
    for (const Case c : {Case{"instant close", true, 0.0f}, Case{"animated close", false, 0.0f}}) {
        SCOPED_TRACE(c.what);
        Engine::ResetAll();
        SetUp();
        items.clear();
        restX.clear();
        Build(3);
        int opened = 0, closed = 0;
        dropdown->SetState(true, false, [&opened] { ++opened; });
        // Far enough to have the three-item cascade under way, but short of its end.
        Seconds(0.2f, 0.02f);
        dropdown->SetState(false, c.instant, [&closed] { ++closed; });
        // Leaves time for the opening cascade to have finished too, so a callback or movement from
        // it would show up below.
        Seconds(1.5f, 0.02f);
        Engine::UI::Canvas::LayoutAll();
        EXPECT_FALSE(dropdown->State());
        EXPECT_EQ(opened, 0) << "the open cascade was stopped before it ended";
        EXPECT_EQ(closed, 1);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_FLOAT_EQ(dropdown->canvasGroups[i]->Alpha(), c.alpha) << "item " << i;
            // The two ways of closing end in different places: at rest when instant, 50 to the
            // right when animated. A leftover opening cascade would move the items off either.
            const float x = c.instant ? restX[i] : restX[i] + 50.0f;
            EXPECT_NEAR(items[i]->LocalPosition().x, x, 1e-3f) << "item " << i;
        }
    }
}

}  // namespace
