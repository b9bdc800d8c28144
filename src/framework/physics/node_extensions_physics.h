#pragma once

#include "engine/assets/image.h"
#include "engine/physics/collider.h"
#include "engine/physics/outline_tracer.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace Vesk::NodeExtensions {

// Gives the node a polygon outline of the sprite its SpriteRenderer draws, shrunk inward by
// _offset (local units) and simplified with tolerance _simplify, and returns it. The outline
// is built directly as the inset of the traced alpha contour, so it is always made of simple
// loops inside the sprite, mirrored with the renderer's flips. A node without a readable
// sprite gets an empty outline (it contains nothing) and a warning.
Engine::PolygonCollider2D* AddPolygonCollider2D(Engine::Node& _node, float _offset,
                                                float _simplify);

// The same with the drawn sprite's outline already made (InsetSpriteOutline with the offset and
// tolerance wanted), so that a sprite shown by many nodes is traced once.
Engine::PolygonCollider2D* AddPolygonCollider2D(Engine::Node& _node, Engine::OutlinePaths _outline);

// The same from a sprite's pixels and frame, for sprites that are not drawn by the node.
Engine::PolygonCollider2D* AddPolygonCollider2D(Engine::Node& _node, const Engine::Image& _image,
                                                const Engine::SpriteFrame& _frame, float _offset,
                                                float _simplify);

// The outline AddPolygonCollider2D sets, without a node.
Engine::OutlinePaths InsetSpriteOutline(const Engine::Render::Sprite& _sprite, float _offset,
                                        float _simplify);
Engine::OutlinePaths InsetSpriteOutline(const Engine::Image& _image,
                                        const Engine::SpriteFrame& _frame, float _offset,
                                        float _simplify);

}  // namespace Vesk::NodeExtensions
