/*
 * Turns pointer events into button events and a tint for the target graphic. The handlers keep the
 * pressed and hovered flags, CurrentState ranks them, and RefreshTint shows the result. Because an
 * enclosing group can change without calling the button, OnFrame compares IsInteractable() with
 * the last value seen and raises onInteractableChanged from there.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {

void Button::SetInteractable(bool _interactable) {
    m_interactable = _interactable;
    RefreshTint();
}

bool Button::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::InteractableFor(GetNode());
}

Button::State Button::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides hovering.
    if (!IsInteractable())
        return State::Disabled;
    if (m_pressed)
        return State::Pressed;
    if (m_hovered)
        return State::Highlighted;
    return State::Normal;
}

void Button::SetTargetGraphic(Graphic* _graphic) {
    m_target = Ref<Graphic>(_graphic);
    RefreshTint();
}

void Button::RefreshTint() {
    Graphic* g = m_target.Get();
    if (!g)
        return;
    switch (CurrentState()) {
        case State::Normal:
            g->SetTint(normalTint);
            break;
        case State::Highlighted:
            g->SetTint(highlightedTint);
            break;
        case State::Pressed:
            g->SetTint(pressedTint);
            break;
        case State::Disabled:
            g->SetTint(disabledTint);
            break;
    }
}

void Button::OnPointerEnter(const PointerEvent&) {
    // Recorded even while not interactable, so the highlight is right if the button becomes
    // interactable under the pointer.
    m_hovered = true;
    if (IsInteractable())
        onEnter.Invoke();
    RefreshTint();
}

void Button::OnPointerLeave(const PointerEvent&) {
    m_hovered = false;
    if (IsInteractable())
        onLeave.Invoke();
    RefreshTint();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable())
        return;
    m_pressed = true;
    onPress.Invoke();
    RefreshTint();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Only a press that was accepted gets a release.
    if (!m_pressed)
        return;
    m_pressed = false;
    onRelease.Invoke();
    RefreshTint();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable())
        return;
    Clicked();
    onClick.Invoke();
}

void Button::OnEnable() {
    // Takes the present state as the baseline, so enabling alone raises no change event.
    m_lastInteractable = IsInteractable();
    RefreshTint();
}

void Button::OnFrame() {
    bool now = IsInteractable();
    if (now == m_lastInteractable)
        return;
    m_lastInteractable = now;
    // Dropping the press here means a later pointer-up raises no onRelease.
    if (!now)
        m_pressed = false;
    RefreshTint();
    onInteractableChanged.Invoke(now);
}

void Button::OnDisable() {
    m_pressed = false;
    m_hovered = false;
}

}  // namespace Engine::UI
