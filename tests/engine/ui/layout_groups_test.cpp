/*
 * Places children with the grid and vertical layouts and compares the results with rectangles
 * worked out by hand in canvas space. The tests set up nodes through the shared fixture, run a
 * layout pass, then read positions back through CanvasRect. One longer test applies a chain of
 * changes to a single column, with a pass after each, to show that incremental layout misses none
 * of them. The last test needs no canvas: it checks how CanvasGroup combines opacity and
 * interactability along the parent chain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/vertical_layout.h"
#include "ui_fixture.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::RectOf;

// The child's rectangle in the canvas, y up.
Rect CanvasRect(Engine::Node& _child) {
    // LocalRect is relative to the node's own position, so the position is added to get its corner
    // in the canvas.
    Rect local = RectOf(_child).LocalRect();
    Engine::Vector3 p = _child.Position();
    return {p.x + local.x, p.y + local.y, local.width, local.height};
}

class LayoutGroups : public UiFixture {};

TEST_F(LayoutGroups, GridFillsRowsLeftToRightFromTheTop) {
    // 335 wide: padding 5 + 5 leaves 325, which holds three 100-unit cells with 10 between.
    Engine::Node* grid = Box("grid", {0, 0}, {335, 400});
    auto* layout = grid->AddComponent<Engine::UI::GridLayout>();
    layout->cellSize = {100, 80};
    layout->spacing = {10, 20};
    // The third padding value is the top one: the first row ends at 1920 - 7 = 1913 and so starts
    // at 1833.
    layout->padding = {5, 5, 7, 0};
    std::vector<Engine::Node*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Engine::UI::CreateUiNode("cell", grid));
    // Placed between the fifth cell and the last one, so if it took a cell the last child would
    // drop to a third row.
    Engine::Node* hidden = Engine::UI::CreateUiNode("hidden", grid);
    hidden->SetActive(false);
    Engine::Node* last = Engine::UI::CreateUiNode("last", grid);
    cells.push_back(last);

    canvas->Layout();
    // Three cells and two gaps take 320 of the 325 units; a fourth would need 430.
    EXPECT_EQ(layout->Columns(), 3);
    struct Expected {
        int index;
        Rect rect;
    };
    // The grid's top edge is at y = 1920; rows step down by 80 + 20.
    const Expected expected[] = {
        {0, {5, 1833, 100, 80}},   {1, {115, 1833, 100, 80}},
        {2, {225, 1833, 100, 80}}, {3, {5, 1733, 100, 80}},
        {4, {115, 1733, 100, 80}}, {5, {225, 1733, 100, 80}},  // the inactive child takes no cell
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.index);
        Rect r = CanvasRect(*cells[e.index]);
        EXPECT_NEAR(r.x, e.rect.x, 1e-3f);
        EXPECT_NEAR(r.y, e.rect.y, 1e-3f);
        EXPECT_NEAR(r.width, e.rect.width, 1e-3f);
        EXPECT_NEAR(r.height, e.rect.height, 1e-3f);
    }
}

TEST_F(LayoutGroups, GridWithFixedColumnsCentresTheBlock) {
    Engine::Node* grid = Box("grid", {0, 0}, {500, 300});
    auto* layout = grid->AddComponent<Engine::UI::GridLayout>();
    layout->cellSize = {100, 100};
    // Without the fixed count five cells of 100 would fit in the width of 500, and all three
    // children would share one row.
    layout->fixedColumnCount = 2;
    layout->childAlignment = Engine::UI::ChildAlignment::MiddleCenter;
    Engine::Node* a = Engine::UI::CreateUiNode("a", grid);
    Engine::Node* b = Engine::UI::CreateUiNode("b", grid);
    Engine::Node* c = Engine::UI::CreateUiNode("c", grid);
    canvas->Layout();
    // Two columns of 100 in 500: 150 free on each side; two rows of 100 in 300: 50 above.
    EXPECT_NEAR(CanvasRect(*a).x, 150, 1e-3f);
    EXPECT_NEAR(CanvasRect(*b).x, 250, 1e-3f);
    EXPECT_NEAR(CanvasRect(*a).YMax(), 1920 - 50, 1e-3f);
    // The lone child of the second row lines up with the first column: the block is centred as a
    // whole, not row by row.
    EXPECT_NEAR(CanvasRect(*c).x, 150, 1e-3f);
    EXPECT_NEAR(CanvasRect(*c).YMax(), 1920 - 150, 1e-3f);
}

TEST_F(LayoutGroups, VerticalLayoutStacksChildrenAtTheirOwnHeights) {
    Engine::Node* column = Box("column", {100, 100}, {400, 1000});
    auto* layout = column->AddComponent<Engine::UI::VerticalLayout>();
    layout->spacing = 10;
    layout->padding = {20, 20, 30, 0};
    const float heights[] = {100, 50, 200};
    std::vector<Engine::Node*> items;
    for (float h : heights) {
        Engine::Node* item = Engine::UI::CreateUiNode("item", column);
        // The width of 10 is deliberately unlike the result, as the layout replaces it with 400 -
        // 20 - 20 = 360 and keeps only the height.
        RectOf(*item).SetSizeDelta({10, h});
        items.push_back(item);
    }
    canvas->Layout();
    // Canvas height less the column's offset and its top padding gives 1790, the top of the first
    // item.
    float top = 1920 - 100 - 30;
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        Rect r = CanvasRect(*items[i]);
        EXPECT_NEAR(r.x, 120, 1e-3f);
        EXPECT_NEAR(r.width, 360, 1e-3f);  // stretched to the inner width
        EXPECT_NEAR(r.YMax(), top, 1e-3f);
        EXPECT_NEAR(r.height, heights[i], 1e-3f);
        top -= heights[i] + 10;
    }
    // The final 20 is the two gaps of 10 between three items; no gap follows the last one.
    EXPECT_NEAR(layout->PreferredHeight(), 30 + 100 + 50 + 200 + 20, 1e-3f);
}

// Layout places again only what changed: every kind of change must still reach the screen in
// the next pass, and sizes asked for in between are already the new ones.
TEST_F(LayoutGroups, EveryKindOfChangeIsPlacedByTheNextPass) {
    Engine::Node* column = Box("column", {100, 100}, {400, 1000});
    auto* layout = column->AddComponent<Engine::UI::VerticalLayout>();
    layout->spacing = 10;
    Engine::Node* other = Box("other", {600, 100}, {300, 300});
    std::vector<Engine::Node*> items;
    auto addItem = [&](float _height) {
        Engine::Node* item = Engine::UI::CreateUiNode("item", column);
        RectOf(*item).SetSizeDelta({10, _height});
        // A nested stretched child shows whether a change in an item's size also reaches its
        // descendants.
        RectOf(*Engine::UI::CreateUiNode("fill", item)).Stretch(5);
        items.push_back(item);
    };
    for (float h : {100.0f, 50.0f, 200.0f})
        addItem(h);
    // This first pass settles the column, so each later pass has only the change under test to
    // pick up.
    canvas->Layout();

    // Where the column's active items must be: stacked from its top at their own heights,
    // stretched to its width, each with its fill inset by 5.
    auto expectStack = [&] {
        // Width, screen height and spacing are read at the time of the check, so one helper stays
        // valid after the cases that alter them.
        float width = RectOf(*column).Size().x;
        float top = canvas->Size().y - 100;
        for (int i = 0; i < column->ChildCount(); ++i) {
            Engine::Node* item = column->Child(i);
            // No frame runs between a change and its check, so a destroyed item can still be among
            // the children and must be skipped like an inactive one.
            if (!item->ActiveSelf() || item->IsDestroying())
                continue;
            SCOPED_TRACE(i);
            Rect r = CanvasRect(*item);
            EXPECT_NEAR(r.YMax(), top, 1e-3f);
            EXPECT_NEAR(r.width, width, 1e-3f);
            if (Engine::Node* fill = item->Find("fill")) {
                EXPECT_NEAR(CanvasRect(*fill).width, width - 10, 1e-3f);
            }
            top -= r.height + layout->spacing;
        }
    };
    struct Case {
        const char* change;
        std::function<void()> act;
    };
    // The cases build on each other and their order matters: the column is never reset, and
    // items[3] exists only once the "added" case has run.
    const Case cases[] = {
        {"an item grows",
         [&] {
             RectOf(*items[1]).SetSizeDelta({10, 80});
         }},
        {"an item turns off", [&] { items[0]->SetActive(false); }},
        {"an item is added", [&] { addItem(60); }},
        {"an item is destroyed", [&] { items[2]->Destroy(); }},
        {"a setting is written", [&] { layout->spacing = 30; }},
        {"the column is resized",
         [&] {
             RectOf(*column).SetSizeDelta({600, 1000});
         }},
        {"an item moves to the front", [&] { items[3]->SetSiblingIndex(0); }},
        {"the screen grows",
         [&] {
             Engine::UI::Canvas::SetScreenSize({1080, 2400});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.act();
        Engine::UI::Canvas::LayoutAll();
        expectStack();
    }
    // Asked before any pass, a size already follows the parent.
    RectOf(*items[1]).SetSizeDelta({300, 80});
    // The item is given 300 and its fill is inset by 5 on both sides, hence 290, although the last
    // pass had stretched the item to the column's 600.
    EXPECT_NEAR(RectOf(*items[1]->Find("fill")).Size().x, 290, 1e-3f);
    // A branch moved under another parent is measured and placed in it.
    Engine::Node* fill = items[1]->Find("fill");
    fill->SetParent(other, false);
    // The new parent is 300 wide, so the inset again leaves 290 before any pass has run.
    EXPECT_NEAR(RectOf(*fill).Size().x, 290, 1e-3f);
    Engine::UI::Canvas::LayoutAll();
    EXPECT_NEAR(CanvasRect(*fill).x, 605, 1e-3f);
    // The last case left the screen 2400 high, so the top is counted from there and not from 1920.
    EXPECT_NEAR(CanvasRect(*fill).YMax(), 2400 - 100 - 5, 1e-3f);
}

TEST(CanvasGroups, OpacityMultipliesDownNestedGroupsAndDisabledGroupsDoNotCount) {
    Engine::Node* outer = Engine::Node::Create("outer");
    Engine::Node* middle = Engine::Node::Create("middle", outer);
    Engine::Node* inner = Engine::Node::Create("inner", middle);
    Engine::Node* leaf = Engine::Node::Create("leaf", inner);
    outer->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.5f);
    auto* off = middle->AddComponent<Engine::UI::CanvasGroup>();
    off->SetAlpha(0.1f);
    inner->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.4f);

    // The leaf has no group of its own and gets the product of its ancestors' values, 0.02. With
    // the middle group disabled its factor drops out and the product becomes 0.2.
    EXPECT_NEAR(Engine::UI::CanvasGroup::AlphaFor(*leaf), 0.5f * 0.1f * 0.4f, 1e-6f);
    off->SetEnabled(false);
    EXPECT_NEAR(Engine::UI::CanvasGroup::AlphaFor(*leaf), 0.5f * 0.4f, 1e-6f);
    EXPECT_NEAR(Engine::UI::CanvasGroup::AlphaFor(*outer), 0.5f, 1e-6f);

    EXPECT_TRUE(Engine::UI::CanvasGroup::InteractableFor(*leaf));
    inner->GetComponent<Engine::UI::CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(Engine::UI::CanvasGroup::InteractableFor(*leaf));
    // The block works downwards only, so the parent of the switched off group stays interactable.
    EXPECT_TRUE(Engine::UI::CanvasGroup::InteractableFor(*middle));
}

}  // namespace
