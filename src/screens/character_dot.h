#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "framework/device/prototype.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Menus {

// One customer's dot on the progress bar, pooled through its template. Its states: shown
// (Initialize), the customer in the chair (Current: a ring that swells and fades, forever)
// and served (Done).
class CharacterDot : public Vesk::Prototype {
  public:
    static constexpr std::string_view kClassName = "Menus.CharacterDot";

    using Vesk::Prototype::Prototype;

    Engine::Ref<Engine::UI::CanvasGroup> rootCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> bufferCanvasGroup;  // authored, not animated
    Engine::Ref<Engine::UI::CanvasGroup> backgroundCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> currentCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> doneCanvasGroup;
    Engine::Tween currentSequence;

    void Initialize();
    void Current();
    void Uncurrent();
    void Done();
    // Back to the pool without its endless loop or a half-played animation.
    void Release();

  private:
    Engine::Tween m_appear;
    Engine::Tween m_done;
};

}  // namespace Menus
