/*
 * Runs the tutorial finger as a pinned point that is projected to the screen again in both frame
 * steps. The static calls act on the loaded instance: SetCharacter stores the customer and starts
 * its manager, HideTuto begins the unload, and the end of the unload stops the manager found
 * through that same customer.
 */
#include "screens/tuto.h"

#include <cmath>

#include "characters/character.h"
#include "characters/tuto_manager.h"
#include "engine/render/camera.h"
#include "engine/render/trail.h"
#include "engine/ui/canvas_group.h"
#include "ui/ui_trail.h"

namespace Menus {
namespace {

// Gives null when the customer, its pattern or the manager is absent, so callers need just one
// check.
Games::TutoManager* ManagerOf(Games::Character* _character) {
    Games::HairPattern* pattern = _character ? _character->GetHairPattern() : nullptr;
    return pattern ? pattern->GetTutoManager().Get() : nullptr;
}

}  // namespace

void Tuto::SetCharacter(Games::Character* _character) {
    if (!IsLoaded())
        return;
    Tuto* tuto = instanceTyped();
    tuto->character = Engine::Ref<Games::Character>(_character);
    if (Games::TutoManager* manager = ManagerOf(_character))
        manager->PlayTuto(tuto);
}

void Tuto::HideTuto() {
    if (!IsLoaded())
        return;
    Tuto* tuto = instanceTyped();
    if (tuto->hidden)
        return;
    // Set before the unload starts, so a repeated call returns above.
    tuto->hidden = true;
    Unloader().Start();
}

void Tuto::OnLoadStarted() {
    if (Engine::UI::CanvasGroup* group = fingerCanvasGroup.Get())
        group->SetAlpha(0.0f);
    // No trail until the finger shows.
    if (Engine::Render::Trail* trail = trailRenderer.Get()) {
        // Saved before it is zeroed; the follower gets the authored time, not 0.
        trailTimeDefault = trail->time;
        trail->time = 0.0f;
        if (Vesk::UiTrail* follower = uiTrail.Get())
            follower->trailTimeDefault = trailTimeDefault;
    }
}

void Tuto::OnUnloadEnded() {
    // The customer may have left the chair by now.
    if (Games::TutoManager* manager = ManagerOf(character.Get()))
        manager->StopTuto();
}

void Tuto::PinFinger(Engine::Ref<Engine::Node> _anchor, Engine::Vector2 _local) {
    pinAnchor = std::move(_anchor);
    pinLocal = _local;
    PlaceFinger();
}

void Tuto::PlaceFinger() {
    Engine::Node* anchor = pinAnchor.Get();
    Engine::Node* finger = fingerTransform.Get();
    if (!anchor || !finger)
        return;
    // Anchor space to world, then to screen; with no main camera the world x and y are used
    // directly.
    const Engine::Vector3 world{anchor->TransformPoint(pinLocal), 0.0f};
    const Engine::Render::Camera* camera = Engine::Render::Camera::Main();
    const Engine::Vector2 screen = camera ? camera->WorldToScreen(world) : world.XY();
    finger->SetPosition({screen.x, screen.y, 0.0f});
}

Engine::Vector2 Tuto::FingerUp() const {
    const Engine::Node* finger = fingerTransform.Get();
    const float radians = (finger ? finger->Rotation() : 0.0f) * Engine::kDegToRad;
    // 0 degrees gives (0, 1) and 90 gives (-1, 0); a missing finger counts as 0.
    return {-std::sin(radians), std::cos(radians)};
}

void Tuto::SetFingerUp(Engine::Vector2 _up) {
    if (_up.Length() <= 1e-6f)
        return;  // no way to point
    // The frame the cutting tool uses too: rotation about the depth axis is atan2 − 90°.
    SetFingerRotation(std::atan2(_up.y, _up.x) * Engine::kRadToDeg - 90.0f);
}

void Tuto::SetFingerRotation(float _degrees) {
    if (Engine::Node* finger = fingerTransform.Get())
        finger->SetRotation(_degrees);
}

void Tuto::OnFrame() {
    PlaceFinger();
    // Runs after the finger is placed; the request is dropped even when there is no follower.
    if (clearTrail) {
        if (Vesk::UiTrail* follower = uiTrail.Get())
            follower->ClearTrail();
        clearTrail = false;
    }
}

void Tuto::OnLateFrame() {
    PlaceFinger();
}

}  // namespace Menus
