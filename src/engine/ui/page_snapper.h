#pragma once

#include <vector>

#include "engine/tween/easing.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

// A horizontal row of pages, one viewport wide each, that the player drags or swipes between.
// The pages are the active children of the snapper's node; the node clips them to its
// rectangle. Releasing a drag snaps, with easing, to the nearest page, or to the next one in
// the swipe's direction when the release is fast. onPageChanged is raised once each time the
// page being shown or snapped to changes, including from GoToPage.
class PageSnapper : public LayoutGroup, public PointerHandler {
  public:
    UiEvent<int> onPageChanged;

    float snapDuration = 0.3f;  // seconds, real time
    Ease snapEase = Ease::OutCubic;
    // Canvas units per second above which a release moves on by one page.
    float swipeSpeed = 1200.0f;
    float pageSpacing = 0.0f;

    int CurrentPage() const { return m_page; }
    int PageCount() const;
    // Snaps to the page (clamped to the pages there are); without _animate it jumps there.
    void GoToPage(int _page, bool _animate = true);
    void NextPage() { GoToPage(m_page + 1); }
    void PreviousPage() { GoToPage(m_page - 1); }
    bool IsSnapping() const { return m_snapping; }
    bool IsDragging() const { return m_dragging; }
    // Scroll position in pages: 0 shows the first page, 1.5 is halfway between the second
    // and the third.
    float ScrollPages() const;

    void Arrange() override;

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& _e) override;
    void OnDrag(const PointerEvent& _e) override;
    void OnEndDrag(const PointerEvent& _e) override;

    uint8_t Steps() const override { return kStepFrame; }

  protected:
    void OnCreate() override;
    void OnFrame() override;
    bool SettingsChanged() override;

  private:
    float PageStride() const;
    float ClampOffset(float _offset) const;
    void SetTarget(int _page, bool _animate);
    float ReleaseVelocity() const;

    int m_page = 0;
    float m_offset = 0.0f;  // canvas units scrolled from the first page
    float m_dragStartOffset = 0.0f;
    bool m_dragging = false;
    bool m_snapping = false;
    float m_snapFrom = 0.0f;
    float m_snapTo = 0.0f;
    float m_snapTime = 0.0f;
    struct Sample {
        double time;
        float offset;
    };
    std::vector<Sample> m_samples;
    float m_lastOffset = 0.0f;
    float m_lastSpacing = 0.0f;
    int m_lastPage = 0;
    bool m_lastMoving = false;
};

}  // namespace Engine::UI
