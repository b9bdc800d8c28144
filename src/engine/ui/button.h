#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

class Graphic;

// A tappable widget. It clicks when a press is released over it without a drag; it does
// nothing while it, or any enclosing group, is not interactable. The target graphic (if set)
// is tinted by state.
class Button : public Component, public PointerHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    UiEvent<> onClick;
    UiEvent<> onPress;
    UiEvent<> onRelease;
    UiEvent<> onEnter;
    UiEvent<> onLeave;
    // Raised when IsInteractable() changes (its own flag or an enclosing group's), seen once a
    // frame.
    UiEvent<bool> onInteractableChanged;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool _interactable);
    // Its own flag, every enclosing group, and active and enabled.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPressed() const { return m_pressed; }
    bool IsHovered() const { return m_hovered; }

    void SetTargetGraphic(Graphic* _graphic);
    Color normalTint = Color::White();
    Color highlightedTint = Color::White();
    Color pressedTint{0.85f, 0.85f, 0.85f, 1.0f};
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.6f};

    bool TakesPresses() const override { return true; }
    void OnPointerEnter(const PointerEvent& _e) override;
    void OnPointerLeave(const PointerEvent& _e) override;
    void OnPointerDown(const PointerEvent& _e) override;
    void OnPointerUp(const PointerEvent& _e) override;
    void OnPointerClick(const PointerEvent& _e) override;

    uint8_t Steps() const override { return kStepFrame; }

  protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    // What a click does beyond raising onClick (a toggle flips).
    virtual void Clicked() {}
    void RefreshTint();

  private:
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_lastInteractable = true;
    Ref<Graphic> m_target;
};

}  // namespace Engine::UI
