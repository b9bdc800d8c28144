/*
 * Animates a button through tweens: an idle loop, growth under the pointer, a squash on press and
 * dimming. Build makes the loop once, at creation if a field is already set and otherwise at
 * start; enabling and disabling then play and pause it. OnFrame watches interactability and starts
 * a fade when it changes.
 */
#include "ui/button_animated.h"

#include "ui/button_tweens.h"

namespace Vesk {

using Engine::UI::PointerEvent;

Engine::Node* ButtonAnimated::Icon() const {
    Engine::Node* icon = iconTransform.Get();
    return icon ? icon : &GetNode();
}

void ButtonAnimated::Build() {
    if (m_built)
        return;
    m_built = true;
    if (!canvasGroup) {
        Engine::UI::CanvasGroup* group = GetNode().GetComponent<Engine::UI::CanvasGroup>();
        canvasGroup = group ? group : GetNode().AddComponent<Engine::UI::CanvasGroup>();
    }
    loopSequence = ButtonTweens::IdleLoop(Icon(), kIdleRotation, kIdleScale, kIdleDuration);
    // Enabling may have come before the loop existed, so a button that is already active starts it
    // here.
    if (IsActiveAndEnabled())
        loopSequence.Play();
}

void ButtonAnimated::OnCreate() {
    Button::OnCreate();
    // Inside a scene builder the fields are set by now; otherwise the start builds it.
    if (iconTransform || canvasGroup)
        Build();
}

void ButtonAnimated::OnStart() {
    Button::OnStart();
    Build();
}

void ButtonAnimated::OnEnable() {
    Button::OnEnable();
    loopSequence.Play();
}

void ButtonAnimated::OnDisable() {
    Button::OnDisable();
    // Paused and not killed, so that OnEnable can resume it.
    loopSequence.Pause();
}

void ButtonAnimated::OnDestroy() {
    loopSequence.Kill();
    Button::OnDestroy();
}

void ButtonAnimated::OnFrame() {
    Button::OnFrame();
    const bool interactable = IsInteractable();
    // The flag holds the opposite of the last state seen, so unequal values mean no change.
    // Interactable false with disabled false are equal, and the dimming starts.
    if (interactable != disabled)
        return;
    disabled = !interactable;
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) {
        Engine::Ref<Engine::UI::CanvasGroup> ref(group);
        Engine::Tweens::To([ref] { return ref ? ref->Alpha() : 1.0f; },
                           [ref](float _a) {
                               if (ref)
                                   ref->SetAlpha(_a);
                           },
                           interactable ? 1.0f : kDimAlpha, kDimDuration)
            .SetEase(Engine::Ease::InOutSine)
            .SetOwner(&GetNode());
        // Tap blocking switches at once, while the fade is still running.
        group->SetBlocksTaps(interactable);
    }
}

void ButtonAnimated::OnPointerEnter(const PointerEvent& _e) {
    Button::OnPointerEnter(_e);
    // The flag lets repeated enters add the growth once: a scale of 1 goes to 1.25, and leaving
    // takes the same 0.25 off.
    if (IsInteractable() && !m_hoverApplied) {
        m_hoverApplied = true;
        ButtonTweens::Hover(Icon(), kHoverScale, true);
    }
}

// The growth applied on entering is given back on leaving even when the button stopped being
// interactable in between (a rewarded video plays): else each visit would add to the size.
void ButtonAnimated::OnPointerLeave(const PointerEvent& _e) {
    Button::OnPointerLeave(_e);
    if (m_hoverApplied) {
        m_hoverApplied = false;
        ButtonTweens::Hover(Icon(), kHoverScale, false);
    }
}

void ButtonAnimated::OnPointerDown(const PointerEvent& _e) {
    // A press while not interactable stops here, before the base class, the squash and the click.
    if (!IsInteractable())
        return;
    Button::OnPointerDown(_e);
    ButtonTweens::Press(Icon(), kClickScale);
    onClick.Invoke();
}

}  // namespace Vesk
