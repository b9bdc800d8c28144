#pragma once

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace Vesk {

// A button that clicks as soon as it is pressed, breathes while idle, grows under the
// pointer, squashes when pressed, and dims to half opacity (letting taps through) while it is
// not interactable. onClick (from Button) is raised on the press, never on release.
class ButtonAnimated : public Engine::UI::Button {
  public:
    static constexpr float kIdleRotation = 2.5f;
    static constexpr float kIdleScale = 0.05f;
    static constexpr float kIdleDuration = 1.0f;
    static constexpr float kHoverScale = 0.25f;
    static constexpr float kClickScale = 0.75f;
    static constexpr float kDimAlpha = 0.5f;
    static constexpr float kDimDuration = 0.25f;

    // Its own opacity group (added to its node when none is given before it starts).
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    // The animated icon (its own node when none is given).
    Engine::Ref<Engine::Node> iconTransform;
    Engine::Tween loopSequence;
    // Mirrors the last interactability seen, so the dim fade runs only on changes.
    bool disabled = false;

    void OnPointerEnter(const Engine::UI::PointerEvent& _e) override;
    void OnPointerLeave(const Engine::UI::PointerEvent& _e) override;
    void OnPointerDown(const Engine::UI::PointerEvent& _e) override;
    // Released: the click already happened on the press.
    void OnPointerClick(const Engine::UI::PointerEvent&) override {}

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Build();
    Engine::Node* Icon() const;
    bool m_built = false;
    bool m_hoverApplied = false;  // the pointer's growth is on the icon
};

}  // namespace Vesk
