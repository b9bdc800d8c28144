#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float _alpha) {
    m_alpha = std::clamp(_alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaFor(const Node& _node) {
    float alpha = 1.0f;
    for (const Node* n = &_node; n; n = n->Parent()) {
        for (const CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (g->Enabled())
                alpha *= g->m_alpha;
        }
    }
    return alpha;
}

bool CanvasGroup::InteractableFor(const Node& _node) {
    for (const Node* n = &_node; n; n = n->Parent()) {
        for (const CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (g->Enabled() && !g->m_interactable)
                return false;
        }
    }
    return true;
}

bool CanvasGroup::BlocksTapsFor(const Node& _node) {
    for (const Node* n = &_node; n; n = n->Parent()) {
        for (const CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (g->Enabled() && !g->m_blocksTaps)
                return false;
        }
    }
    return true;
}

}  // namespace Engine::UI
