#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Vesk {

// A vertical menu whose items cascade in from the left and out to the right, one after the
// other. The items move relative to where they rest, so place them by their anchors (a layout
// group that re-places them every pass would undo the slide).
class VerticalLayoutDropdown : public Engine::Component {
  public:
    static constexpr float kItemDelay = 0.1f;
    static constexpr float kItemDuration = 0.5f;
    static constexpr float kSlide = 50.0f;

    // Open or closed; changes at the start of a transition.
    bool state = false;
    // The whole dropdown.
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    // The items, top to bottom.
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> canvasGroups;

    bool State() const { return state; }
    void SetState(bool _value, bool _instant = false, std::function<void()> _callback = nullptr);
    void SwitchState(bool _instant = false, std::function<void()> _callback = nullptr) {
        SetState(!state, _instant, std::move(_callback));
    }

    // How long the cascade of _count items runs.
    static float CascadeDuration(int _count);

  protected:
    void OnDestroy() override;

  private:
    void SetOffset(size_t _item, float _x);
    std::vector<float> m_offsets;
    Engine::Tween m_cascade;
};

}  // namespace Vesk
