/*
 * Drives a row of three pages with simulated drags and direct calls, then checks which page it
 * settles on and which changes it reports. The fixture records each onPageChanged value in a list,
 * so tests compare the whole sequence and notice extra or missing events. Time advances only
 * through Frame, which makes drag speed exact: distance divided by the number of frames. Positions
 * are read after a forced layout pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/host.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/pointer_router.h"
#include "ui_fixture.h"

namespace {

using Engine::Vector2;
namespace Router = Engine::UI::PointerRouter;

class PageSnapping : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The row is as wide as the screen, so one page of scrolling equals 1080 units.
        Engine::Node* row = Box("row", {0, 400}, {1080, 800});
        snapper = row->AddComponent<Engine::UI::PageSnapper>();
        for (int i = 0; i < 3; ++i) {
            Engine::Node* page = Engine::UI::CreateUiNode("page", row);
            page->AddComponent<Engine::UI::Graphic>();
            pages.push_back(page);
        }
        snapper->onPageChanged.AddListener([this](int _page) { changes.push_back(_page); });
        Frame();
    }

    void Frame() { Engine::Host::RunFrame(1.0f / 60.0f); }
    // Forty frames are two thirds of a second, enough for a snap to end.
    void Settle() {
        for (int i = 0; i < 40; ++i)
            Frame();
    }
    // A drag from x0 to x1 at mid-height in _frames equal steps, one frame apart.
    void Drag(float _x0, float _x1, int _frames) {
        // The row spans 400 to 1200, so y = 800 is its middle.
        Router::Down(1, {_x0, 800});
        for (int i = 1; i <= _frames; ++i) {
            Frame();
            Router::Move(1, {_x0 + (_x1 - _x0) * i / _frames, 800});
        }
        Router::Up(1, {_x1, 800});
    }
    float PageLeft(int _i) {
        // Scrolling may have changed since the last pass, so layout runs before the rectangle is
        // read.
        Engine::UI::Canvas::LayoutAll();
        return Engine::UI::RectOf(*pages[_i]).ScreenBounds().x;
    }

    Engine::UI::PageSnapper* snapper = nullptr;
    std::vector<Engine::Node*> pages;
    std::vector<int> changes;
};

TEST_F(PageSnapping, ReleaseLandsOnTheNearestPageWithOnePageChange) {
    struct Case {
        const char* what;
        float from, to;
        int frames;
        int page;
        std::vector<int> changes;
    };
    // Distances are in pages of 1080: 450 is 0.42 and springs back, 600 is 0.56 and moves on, 2070
    // is 1.92 and lands on page 2. The short swipe covers only 0.14 of a page, but 150 units in
    // three frames is 3000 units a second, against 900 for the first drag.
    const Case cases[] = {
        {"slow drag under half a page springs back", 900, 450, 30, 0, {}},
        {"slow drag past half a page moves on", 900, 300, 30, 1, {1}},
        {"fast short swipe moves on", 700, 550, 3, 1, {1}},
        {"fast swipe right on the first page stays", 300, 500, 3, 0, {}},
        {"long drag over two pages lands two pages on", 1070, -1000, 60, 2, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snapper->GoToPage(0, false);
        // Going back to page 0 can itself raise a change, so the list is cleared after it.
        changes.clear();
        Settle();
        Drag(c.from, c.to, c.frames);
        // The target page is already current at release, before the snap has run.
        EXPECT_EQ(snapper->CurrentPage(), c.page);
        Settle();
        EXPECT_EQ(changes, c.changes);
        EXPECT_FALSE(snapper->IsSnapping());
        EXPECT_NEAR(snapper->ScrollPages(), static_cast<float>(c.page), 1e-4f);
        EXPECT_NEAR(PageLeft(c.page), 0.0f, 0.01f);
    }
}

TEST_F(PageSnapping, SnapEasesOverItsDurationAndGoToPageRaisesTheChange) {
    snapper->GoToPage(2);
    // The change is raised at once, while the scroll is still at the old page.
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_TRUE(snapper->IsSnapping());
    float previous = 0.0f;
    for (int i = 0; i < 6; ++i) {
        Frame();
        float now = snapper->ScrollPages();
        EXPECT_GT(now, previous);  // moving towards the page every frame
        EXPECT_LT(now, 2.0f);
        previous = now;
    }
    Settle();
    EXPECT_NEAR(snapper->ScrollPages(), 2.0f, 1e-4f);

    // Out-of-range requests clamp; going back and forth raises each change.
    snapper->GoToPage(7, false);
    snapper->GoToPage(1, false);
    snapper->GoToPage(0, false);
    // The request for page 7 clamps to 2, which is already current, so it adds nothing to the
    // list.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
}

TEST_F(PageSnapping, RemovingTheShownPageFallsBackToTheLastOne) {
    snapper->GoToPage(2, false);
    pages[2]->SetActive(false);
    // The fallback is expected after a layout pass, with no frame needed.
    Engine::UI::Canvas::LayoutAll();
    EXPECT_EQ(snapper->CurrentPage(), 1);
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
    EXPECT_NEAR(PageLeft(1), 0.0f, 0.01f);
}

TEST_F(PageSnapping, AButtonOnAPageStillClicksButADragOverItDoesNot) {
    int clicks = 0;
    auto* b = LoggingButton("b", {100, 100}, {300, 200}, pages[0]);
    b->onClick.AddListener([&] { ++clicks; });
    Frame();
    // The button is at (100, 500) .. (400, 700) on screen.
    Router::Down(1, {200, 600});
    Router::Up(1, {200, 600});
    EXPECT_EQ(clicks, 1);
    Drag(300, 100, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(changes.empty());  // 200 units is not enough to move on slowly
}

}  // namespace
