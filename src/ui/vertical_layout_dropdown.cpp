/*
 * Opens and closes a dropdown with one tween sequence that holds a fade and a slide for each live
 * item. SetState kills the running sequence, switches input at once, then either jumps to the end
 * or builds a new sequence whose slides go through SetOffset. m_offsets records each item's
 * current displacement, so an interrupted slide can be taken over without drift.
 */
#include "ui/vertical_layout_dropdown.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace Vesk {

float VerticalLayoutDropdown::CascadeDuration(int _count) {
    // The last item waits _count - 1 delays and then runs in full: 3 items take 0.5 + 2 * 0.1 =
    // 0.7 s.
    return _count <= 0 ? 0.0f : kItemDuration + kItemDelay * static_cast<float>(_count - 1);
}

void VerticalLayoutDropdown::SetOffset(size_t _item, float _x) {
    Engine::UI::CanvasGroup* group = canvasGroups[_item].Get();
    if (!group)
        return;
    Engine::Node& node = group->GetNode();
    Engine::Vector3 p = node.LocalPosition();
    // Adds only the change in offset, so no rest position is stored: going from -50 to -20 moves
    // the item by 30.
    p.x += _x - m_offsets[_item];
    m_offsets[_item] = _x;
    node.SetLocalPosition(p);
}

void VerticalLayoutDropdown::SetState(bool _value, bool _instant, std::function<void()> _callback) {
    // The cascade of the state being left stops where it is, without its callback.
    m_cascade.Kill();
    state = _value;
    m_offsets.resize(canvasGroups.size(), 0.0f);
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(state);
        group->SetBlocksTaps(state);
    }
    const float shown = state ? 1.0f : 0.0f;
    if (_instant) {
        for (size_t i = 0; i < canvasGroups.size(); ++i) {
            if (Engine::UI::CanvasGroup* item = canvasGroups[i].Get())
                item->SetAlpha(shown);
            SetOffset(i, 0.0f);
        }
        // On the instant path the callback runs before SetState returns.
        if (_callback)
            _callback();
        return;
    }
    const float fromAlpha = 1.0f - shown;
    const float fromX = state ? -kSlide : 0.0f;
    const float toX = state ? 0.0f : kSlide;
    const Engine::Ease fadeEase = state ? Engine::Ease::InCubic : Engine::Ease::OutCubic;
    m_cascade = Engine::Tweens::Sequence();
    Engine::Ref<VerticalLayoutDropdown> self(this);
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        Engine::Ref<Engine::UI::CanvasGroup> item = canvasGroups[i];
        if (!item)
            continue;
        // Set now because item i's tweens start only after i * 0.1 s; until then a later item
        // would keep its old alpha and place.
        item->SetAlpha(fromAlpha);
        SetOffset(i, fromX);
        const float at = kItemDelay * static_cast<float>(i);
        m_cascade.Insert(at,
                         Engine::Tweens::FromTo(fromAlpha, shown, kItemDuration, [item](float _a) {
                             if (item)
                                 item->SetAlpha(_a);
                         }).SetEase(fadeEase));
        // The index is used unchecked in SetOffset, so canvasGroups must not shrink during a
        // cascade.
        m_cascade.Insert(at, Engine::Tweens::FromTo(fromX, toX, kItemDuration, [self, i](float _x) {
                                 if (self)
                                     self->SetOffset(i, _x);
                             }).SetEase(Engine::Ease::InOutBack));
    }
    m_cascade.SetOwner(&GetNode());
    if (_callback)
        m_cascade.OnComplete(std::move(_callback));
}

void VerticalLayoutDropdown::OnDestroy() {
    m_cascade.Kill();
}

}  // namespace Vesk
