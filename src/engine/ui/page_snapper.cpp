/*
 * Scrolls a row of pages by a single offset, m_offset, in canvas units. The drag handlers and
 * OnFrame only move that offset; SettingsChanged reports that it moved, and Arrange places the
 * pages from it. Each change of page goes through SetTarget, which clamps the page, jumps or
 * starts an ease, and raises the event. A drag stops a running snap, and its release starts a new
 * one from wherever the row was left.
 */
#include "engine/ui/page_snapper.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/tween/easing.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {
namespace {
// Velocity is measured over the last moments of a drag only.
constexpr double kVelocityWindow = 0.1;
}  // namespace

void PageSnapper::OnCreate() {
    LayoutGroup::OnCreate();
    Node& node = GetNode();
    if (!node.GetComponent<RectTransform>())
        node.AddComponent<RectTransform>();
    if (!node.GetComponent<RectClip>())
        node.AddComponent<RectClip>();
}

int PageSnapper::PageCount() const {
    const Node& node = GetNode();
    int count = 0;
    for (int i = 0; i < node.ChildCount(); ++i)
        count += LayoutRectOf(*node.Child(i)) ? 1 : 0;
    return count;
}

float PageSnapper::PageStride() const {
    const RectTransform* rt = RectOfNode(GetNode());
    return (rt ? rt->Size().x : 0.0f) + pageSpacing;
}

float PageSnapper::ScrollPages() const {
    float stride = PageStride();
    // A row without width or spacing has no stride to divide by and counts as resting on page 0.
    return stride > 0.0f ? m_offset / stride : 0.0f;
}

float PageSnapper::ClampOffset(float _offset) const {
    // With no pages the limit is 0 instead of one stride to the left. Three pages with a stride of
    // 1100 scroll from 0 to 2200.
    float last = std::max(0, PageCount() - 1) * PageStride();
    return std::clamp(_offset, 0.0f, last);
}

void PageSnapper::Arrange() {
    const RectTransform* rt = RectOfNode(GetNode());
    if (!rt)
        return;
    Rect r = rt->LocalRect();
    float stride = PageStride();
    // Pages were removed from under the one shown: show the last one there is.
    int count = PageCount();
    // During a drag the page is left alone, because OnEndDrag goes through SetTarget, which clamps
    // it. With no pages m_page keeps its value.
    if (count > 0 && m_page >= count && !m_dragging)
        SetTarget(count - 1, false);
    // At rest the row sits exactly on its page, whatever the viewport's width became.
    if (!m_dragging && !m_snapping)
        m_offset = m_page * stride;
    const std::vector<RectTransform*>& pages = Children();
    for (size_t i = 0; i < pages.size(); ++i) {
        // With a stride of 1100 and an offset of 1100, page 1 fills the viewport and page 0 lies
        // 1100 units to its left.
        pages[i]->SetRectInParent({r.x + i * stride - m_offset, r.y, r.width, r.height});
    }
}

bool PageSnapper::SettingsChanged() {
    bool changed = LayoutGroup::SettingsChanged();
    // Compared as well as the offset, so that the end of a drag or snap is reported even if the
    // row did not move, and Arrange can settle it on its page.
    const bool moving = m_dragging || m_snapping;
    changed = changed || m_lastOffset != m_offset || m_lastSpacing != pageSpacing ||
              m_lastPage != m_page || m_lastMoving != moving;
    m_lastOffset = m_offset;
    m_lastSpacing = pageSpacing;
    m_lastPage = m_page;
    m_lastMoving = moving;
    return changed;
}

void PageSnapper::SetTarget(int _page, bool _animate) {
    int count = PageCount();
    _page = std::clamp(_page, 0, std::max(0, count - 1));
    float target = _page * PageStride();
    if (_animate && snapDuration > 0.0f && std::fabs(target - m_offset) > 0.01f) {
        m_snapping = true;
        // Starting from the present offset lets a new target take over in the middle of a snap
        // without a jump.
        m_snapFrom = m_offset;
        m_snapTo = target;
        m_snapTime = 0.0f;
    } else {
        m_snapping = false;
        m_offset = target;
    }
    // Raised after the snap state and m_page are set, so a listener sees the new page. With an
    // ease, this is at its start, not on arrival.
    if (_page != m_page) {
        m_page = _page;
        onPageChanged.Invoke(m_page);
    }
}

void PageSnapper::GoToPage(int _page, bool _animate) {
    if (m_dragging)
        return;  // the finger holds the row; its release decides
    SetTarget(_page, _animate);
}

void PageSnapper::OnBeginDrag(const PointerEvent&) {
    m_dragging = true;
    m_snapping = false;
    m_dragStartOffset = m_offset;
    m_samples.clear();
    m_samples.push_back({Time::RealNow(), m_offset});
}

void PageSnapper::OnDrag(const PointerEvent& _e) {
    if (!m_dragging)
        return;
    // The row follows the finger from where it was pressed; dragging left shows the next
    // page. Past either end it follows at half the distance.
    float moved = -(_e.position.x - _e.pressPosition.x) / _e.canvasScale;
    float next = m_dragStartOffset + moved;
    float clamped = ClampOffset(next);
    // From offset 0, a finger 300 pixels to the right at scale 1.5 gives next = -200, clamped = 0
    // and an offset of -100.
    m_offset = clamped + (next - clamped) * 0.5f;
    double now = Time::RealNow();
    m_samples.push_back({now, m_offset});
    // Two samples are always kept, since ReleaseVelocity needs a pair.
    while (m_samples.size() > 2 && now - m_samples.front().time > kVelocityWindow) {
        m_samples.erase(m_samples.begin());
    }
}

float PageSnapper::ReleaseVelocity() const {
    if (m_samples.size() < 2)
        return 0.0f;
    const Sample& a = m_samples.front();
    const Sample& b = m_samples.back();
    double dt = b.time - a.time;
    // The router sends the first OnDrag right after OnBeginDrag, so two samples can be almost
    // simultaneous and would give an enormous speed.
    if (dt <= 1e-4)
        return 0.0f;
    return static_cast<float>((b.offset - a.offset) / dt);
}

void PageSnapper::OnEndDrag(const PointerEvent&) {
    if (!m_dragging)
        return;
    // Cleared before SetTarget, or a GoToPage from an onPageChanged listener would be ignored.
    m_dragging = false;
    float stride = PageStride();
    int nearest = stride > 0.0f ? static_cast<int>(std::lround(m_offset / stride)) : 0;
    float velocity = ReleaseVelocity();
    // The extra step is taken only when distance alone did not change the page, so a long fast
    // swipe does not skip one. On page 1 with a stride of 1100, offset 1400 rounds to 1; a speed
    // of 1500 makes it 2. SetTarget clamps a step past either end.
    if (std::fabs(velocity) >= swipeSpeed && nearest == m_page) {
        nearest += velocity > 0.0f ? 1 : -1;
    }
    // Also eases back into place when the page stays the same.
    SetTarget(nearest, true);
}

void PageSnapper::OnFrame() {
    if (!m_snapping)
        return;
    m_snapTime += Time::UnscaledDelta();
    float t = snapDuration > 0.0f ? std::min(1.0f, m_snapTime / snapDuration) : 1.0f;
    m_offset = m_snapFrom + (m_snapTo - m_snapFrom) * Easing::Evaluate(snapEase, t);
    if (t >= 1.0f) {
        // Lands on the target itself, whatever the ease returned for t = 1.
        m_offset = m_snapTo;
        m_snapping = false;
    }
}

}  // namespace Engine::UI
