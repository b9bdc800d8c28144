#include "framework/physics/node_extensions_physics.h"

#include "engine/log/log.h"
#include "engine/physics/inset.h"

namespace Vesk::NodeExtensions {

Engine::OutlinePaths InsetSpriteOutline(const Engine::Image& _image,
                                        const Engine::SpriteFrame& _frame, float _offset,
                                        float _simplify) {
    // Trace close to the pixels; the caller's tolerance applies to the inset outline.
    const float pixel = _frame.pixelsPerUnit > 0.0f ? 1.0f / _frame.pixelsPerUnit : 0.0f;
    Engine::OutlinePaths traced = Engine::Outline::Trace(_image, _frame, pixel * 0.5f);
    if (traced.empty())
        return {};
    return Engine::Outline::Inset(traced, _offset, _simplify);
}

Engine::PolygonCollider2D* AddPolygonCollider2D(Engine::Node* _node, const Engine::Image& _image,
                                                const Engine::SpriteFrame& _frame, float _offset,
                                                float _simplify) {
    if (!_node) {
        Engine::Log::Error("Cannot add a polygon outline to a missing node");
        return nullptr;
    }
    auto* collider = _node->AddComponent<Engine::PolygonCollider2D>();
    Engine::OutlinePaths paths = InsetSpriteOutline(_image, _frame, _offset, _simplify);
    if (paths.empty()) {
        Engine::Log::Warning("The sprite of node \"" + _node->Name() +
                             "\" has no outline left after shrinking it; its outline is empty");
    }
    collider->SetPaths(std::move(paths));
    return collider;
}

Engine::PolygonCollider2D* AddPolygonCollider2D(Engine::Node* _node, float /*_offset*/,
                                                float /*_simplify*/) {
    if (!_node) {
        Engine::Log::Error("Cannot add a polygon outline to a missing node");
        return nullptr;
    }
    // Sprites are not drawn by nodes yet: the node gets an empty outline.
    Engine::Log::Warning("Node \"" + _node->Name() + "\" has no sprite to outline");
    return _node->AddComponent<Engine::PolygonCollider2D>();
}

}  // namespace Vesk::NodeExtensions
