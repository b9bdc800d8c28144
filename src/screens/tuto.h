#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/trail.h"
#include "engine/ui/canvas_group.h"
#include "framework/menus/menu.h"
#include "ui/ui_trail.h"

namespace Games {
class Character;
}

namespace Menus {

// The tutorial overlay: a finger with a fading trail shows a tutorial customer's cut. The
// program that moves it belongs to the customer's hair pattern; the screen keeps the finger
// on the point of the world the program pinned it to, every frame, so it rides along with the
// customer. Its class-level operations do nothing while the screen is not loaded.
class Tuto : public Vesk::Menu<Tuto> {
  public:
    static constexpr std::string_view kClassName = "Menus.Tuto";

    // Authored.
    Engine::Ref<Engine::Node> fingerTransform;
    Engine::Ref<Engine::UI::CanvasGroup> fingerCanvasGroup;
    bool orientDuringTuto = false;
    Engine::Ref<Engine::Render::Trail> trailRenderer;
    Engine::Ref<Engine::Node> trailRendererTransform;
    Engine::Ref<Vesk::UiTrail> uiTrail;

    // The trail's lifetime as authored, read when loading starts.
    float trailTimeDefault = 0.0f;
    Engine::Ref<Games::Character> character;
    bool hidden = false;
    bool clearTrail = false;

    // Remembers the customer and starts its hair pattern's program, if it has one.
    static void SetCharacter(Games::Character* _character);
    // Starts closing the screen, once.
    static void HideTuto();
    // Erases the finger's trail on the next frame.
    void ClearTrail() { clearTrail = true; }

    Engine::Node* FingerTransform() const { return fingerTransform.Get(); }
    Engine::UI::CanvasGroup* FingerCanvasGroup() const { return fingerCanvasGroup.Get(); }
    bool OrientDuringTuto() const { return orientDuringTuto; }

    // Keeps the finger over _local of _anchor's space from now on, wherever _anchor goes.
    void PinFinger(Engine::Ref<Engine::Node> _anchor, Engine::Vector2 _local);
    // The finger's up axis on screen, and setting it: the graphic points along its up axis.
    Engine::Vector2 FingerUp() const;
    void SetFingerUp(Engine::Vector2 _up);
    void SetFingerRotation(float _degrees);

    // Before the trail reads where the finger is, after the program has moved it.
    int ExecutionOrder() const override { return -40; }
    uint8_t Steps() const override { return Engine::kStepFrame | Engine::kStepLateFrame; }

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override;
    void OnFrame() override;
    // Again once the tweens have moved the customer this frame.
    void OnLateFrame() override;

  private:
    void PlaceFinger();

    Engine::Ref<Engine::Node> pinAnchor;
    Engine::Vector2 pinLocal;
};

// Registers the scene "Menu_Tuto".
void RegisterTutoScene();

}  // namespace Menus
