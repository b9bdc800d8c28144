/*
 * Shows and hides an icon of a pool; the node's active flag alone tells whether it is free, so
 * Hide hands it back and Restart claims it.
 */
#include "ui/flying_icon.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace Vesk {

bool FlyingIcon::IsAvailable() const {
    return !GetNode().ActiveSelf();
}

void FlyingIcon::Hide() {
    GetNode().SetActive(false);
    if (auto* g = canvasGroup.Get())
        g->SetAlpha(0.0f);
}

void FlyingIcon::Restart(Engine::Vector2 _from) {
    m_flight.Kill();
    GetNode().SetActive(true);
    GetNode().SetPosition({_from.x, _from.y, 0.0f});
    GetNode().SetLocalScale({0.5f, 0.5f});
    if (auto* g = canvasGroup.Get())
        g->SetAlpha(1.0f);
}

}  // namespace Vesk
