/*
 * Projects the target to screen pixels and turns them into canvas units from the screen's centre;
 * when something it needs is missing, the element stays where it was.
 */
#include "ui/world_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Vesk {

void WorldAnchor::Follow() {
    Engine::Node* node = target.Get();
    Engine::Render::Camera* camera = Engine::Render::Camera::Main();
    auto* rect = GetNode().GetComponent<Engine::UI::RectTransform>();
    auto* canvas = GetNode().GetComponentInParent<Engine::UI::Canvas>();
    if (!rect || !canvas)
        return;
    if (!node || !camera)
        return;
    Engine::Vector2 screen = Engine::UI::Canvas::ScreenSize();
    Engine::Vector2 at = camera->WorldToScreen(node->Position(), screen);
    float scale = canvas->ScaleFactor();
    if (scale <= 0.0f)
        return;
    // On a 1000 by 2000 screen at scale 2, pixel (750, 1000) gives (125, 0).
    rect->SetAnchoredPosition({(at.x - screen.x * 0.5f) / scale, (at.y - screen.y * 0.5f) / scale});
}

}  // namespace Vesk
