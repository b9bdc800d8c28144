#include "ui/do_button_animation.h"

#include "ui/button_tweens.h"

namespace Vesk {

Engine::Node* DoButtonAnimation::Icon() const {
    Engine::Node* icon = iconTransform.Get();
    return icon ? icon : &GetNode();
}

bool DoButtonAnimation::Interactable() const {
    Engine::UI::Button* b = button.Get();
    // A missing button counts as not interactable.
    return b && b->IsInteractable();
}

void DoButtonAnimation::OnStart() {
    if (!button)
        button = GetNode().GetComponent<Engine::UI::Button>();
    if (idleMovement) {
        loopSequence = ButtonTweens::IdleLoop(Icon(), idleRotation, idleScale, idleDuration);
        if (IsActiveAndEnabled())
            loopSequence.Play();
    }
    Engine::UI::Button* b = button.Get();
    if (!b)
        return;
    // The button raises these only while it is interactable; checked again to be explicit
    // about the gate.
    Engine::Ref<DoButtonAnimation> self(this);
    // The growth of an enter is given back once by the next leave, whatever happened to the
    // button's interactability in between.
    m_enterId = b->onEnter.AddListener([self] {
        if (self && self->Interactable() && !self->m_hoverApplied) {
            self->m_hoverApplied = true;
            ButtonTweens::Hover(self->Icon(), self->hoverScale, true);
        }
    });
    m_leaveId = b->onLeave.AddListener([self] {
        if (self && self->m_hoverApplied) {
            self->m_hoverApplied = false;
            ButtonTweens::Hover(self->Icon(), self->hoverScale, false);
        }
    });
    m_pressId = b->onPress.AddListener([self] {
        if (self && self->Interactable())
            ButtonTweens::Press(self->Icon(), self->clickScale);
    });
}

void DoButtonAnimation::OnEnable() {
    loopSequence.Play();
}

void DoButtonAnimation::OnDisable() {
    loopSequence.Pause();
}

void DoButtonAnimation::OnDestroy() {
    loopSequence.Kill();
    // The button may have been destroyed first, and then there is nothing to unsubscribe from.
    if (Engine::UI::Button* b = button.Get()) {
        b->onEnter.RemoveListener(m_enterId);
        b->onLeave.RemoveListener(m_leaveId);
        b->onPress.RemoveListener(m_pressId);
    }
}

}  // namespace Vesk
