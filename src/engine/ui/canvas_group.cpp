/*
 * Stores one group's opacity and answers what the enabled groups from a node up to its root mean
 * together. The three queries walk the Parent() chain on every call and cache nothing. A changed
 * flag or parent therefore shows in the next query.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/ui_node.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float _alpha) {
    m_alpha = std::clamp(_alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaFor(const Node& _node) {
    float alpha = 1.0f;
    for (const Node* n = &_node; n; n = n->Parent()) {
        ForEachComponent<CanvasGroup>(*n, [&alpha](const CanvasGroup* _g) {
            if (_g->Enabled())
                alpha *= _g->m_alpha;
        });
    }
    return alpha;
}

bool CanvasGroup::InteractableFor(const Node& _node) {
    bool interactable = true;
    // Stops climbing at the first refusal, since no ancestor can turn the answer back to true.
    for (const Node* n = &_node; n && interactable; n = n->Parent()) {
        ForEachComponent<CanvasGroup>(*n, [&interactable](const CanvasGroup* _g) {
            if (_g->Enabled() && !_g->m_interactable)
                interactable = false;
        });
    }
    return interactable;
}

bool CanvasGroup::BlocksTapsFor(const Node& _node) {
    bool blocks = true;
    for (const Node* n = &_node; n && blocks; n = n->Parent()) {
        ForEachComponent<CanvasGroup>(*n, [&blocks](const CanvasGroup* _g) {
            if (_g->Enabled() && !_g->m_blocksTaps)
                blocks = false;
        });
    }
    return blocks;
}

}  // namespace Engine::UI
