/*
 * Turns the visible shape of a sprite into a polygon collider on a node. Pixels are traced to
 * loops and the loops inset; the node overload takes the sprite its renderer draws and passes the
 * result to the overload for ready outlines, which mirrors it by the renderer's flips. The
 * overload taking an image and a frame sets its loops unmirrored. When no outline results, the
 * node still gets a collider, and a warning is logged.
 */
#include "framework/physics/node_extensions_physics.h"

#include "engine/log/log.h"
#include "engine/physics/inset.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace Vesk::NodeExtensions {

Engine::OutlinePaths InsetSpriteOutline(const Engine::Image& _image,
                                        const Engine::SpriteFrame& _frame, float _offset,
                                        float _simplify) {
    // Trace close to the pixels; the caller's tolerance applies to the inset outline.
    const float pixel = _frame.pixelsPerUnit > 0.0f ? 1.0f / _frame.pixelsPerUnit : 0.0f;
    // Half a pixel in local units: at 100 pixels per unit the tolerance is 0.005. A pixelsPerUnit
    // of zero or less gives 0 instead of a division by zero.
    Engine::OutlinePaths traced = Engine::Outline::Trace(_image, _frame, pixel * 0.5f);
    if (traced.empty())
        return {};
    return Engine::Outline::Inset(traced, _offset, _simplify);
}

Engine::PolygonCollider2D* AddPolygonCollider2D(Engine::Node& _node, const Engine::Image& _image,
                                                const Engine::SpriteFrame& _frame, float _offset,
                                                float _simplify) {
    auto* collider = _node.AddComponent<Engine::PolygonCollider2D>();
    Engine::OutlinePaths paths = InsetSpriteOutline(_image, _frame, _offset, _simplify);
    if (paths.empty()) {
        Engine::Log::Warning("The sprite of node \"" + _node.Name() +
                             "\" has no outline left after shrinking it; its outline is empty");
    }
    collider->SetPaths(std::move(paths));
    return collider;
}

Engine::OutlinePaths InsetSpriteOutline(const Engine::Render::Sprite& _sprite, float _offset,
                                        float _simplify) {
    return InsetSpriteOutline(_sprite.ReadablePixels(), {_sprite.Pivot(), _sprite.PixelsPerUnit()},
                              _offset, _simplify);
}

Engine::PolygonCollider2D* AddPolygonCollider2D(Engine::Node& _node, float _offset,
                                                float _simplify) {
    auto* renderer = _node.GetComponent<Engine::Render::SpriteRenderer>();
    // A missing renderer and a renderer without a sprite both end as null here, so one test covers
    // them.
    const Engine::Render::Sprite* sprite = renderer ? renderer->sprite.get() : nullptr;
    if (!sprite || !sprite->Readable()) {
        Engine::Log::Warning("Node \"" + _node.Name() +
                             "\" has no readable sprite to outline; its outline is empty");
        return _node.AddComponent<Engine::PolygonCollider2D>();
    }
    return AddPolygonCollider2D(_node, InsetSpriteOutline(*sprite, _offset, _simplify));
}

// The outline is taken by value, so mirroring changes this call's own loops and one cached outline
// can serve nodes with different flips.
Engine::PolygonCollider2D* AddPolygonCollider2D(Engine::Node& _node,
                                                Engine::OutlinePaths _outline) {
    auto* renderer = _node.GetComponent<Engine::Render::SpriteRenderer>();
    auto* collider = _node.AddComponent<Engine::PolygonCollider2D>();
    Engine::OutlinePaths paths = std::move(_outline);
    if (paths.empty()) {
        Engine::Log::Warning("The sprite of node \"" + _node.Name() +
                             "\" has no outline left after shrinking it; its outline is empty");
    }
    // The renderer mirrors about the pivot; a mirrored loop is reversed to keep its winding.
    const bool fx = renderer && renderer->flipX, fy = renderer && renderer->flipY;
    if (fx || fy) {
        for (Engine::OutlinePath& path : paths) {
            for (Engine::Vector2& p : path)
                p = {fx ? -p.x : p.x, fy ? -p.y : p.y};
            // One flip turns counter-clockwise (0,0) (1,0) (0,1) into clockwise (0,0) (-1,0)
            // (0,1), so the order is reversed. Two flips make a half turn, which keeps the
            // winding.
            if (fx != fy)
                std::reverse(path.begin(), path.end());
        }
    }
    collider->SetPaths(std::move(paths));
    return collider;
}

}  // namespace Vesk::NodeExtensions
