#include "ui/ui_trail.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace Vesk {

void UiTrail::OnStart() {
    if (!trailRenderer)
        trailRenderer = GetNode().GetComponent<Engine::Render::Trail>();
    // An owner that has read the lifetime already (and set the trail's own to 0) keeps it.
    Engine::Render::Trail* trail = trailRenderer.Get();
    if (trail && trailTimeDefault <= 0.0f)
        trailTimeDefault = trail->time;
}

void UiTrail::OnFrame() {
    Engine::Render::Camera* camera = Engine::Render::Camera::Main();
    if (Engine::UI::RectTransform* target = targetTransform.Get(); target && camera) {
        // Interface nodes live in screen pixels, y up, as the camera counts them.
        Engine::Vector3 screen = target->GetNode().Position();
        Engine::Vector3 world = camera->ScreenToWorld({screen.x, screen.y});
        world.z = 0.0f;
        GetNode().SetPosition(world);
    }
    Engine::Render::Trail* trail = trailRenderer.Get();
    if (!trail)
        return;
    const Engine::UI::CanvasGroup* group = targetCanvasGroup.Get();
    // Starting from the default keeps the fade from compounding: 0.5 s at alpha 0.4 gives 0.2 s on
    // every frame.
    trail->time = trailTimeDefault * (group ? group->Alpha() : 1.0f);
    // Without a trail the early return leaves this request pending.
    if (clearTrail) {
        trail->Clear();
        clearTrail = false;
    }
}

}  // namespace Vesk
