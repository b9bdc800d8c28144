#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace Engine::UI {

class RectTransform;

// Turns the graphics' shapes, given in their element's local space, into frame pixels through
// the element's world transform, and keeps the clipping of RectClip subtrees.
class UiPainter {
  public:
    // Triangles (a flat list of corners) in _rt's local space. Texture coordinates come from
    // where each corner lies in _mapRect: its lower-left maps to the lower-left of _uv
    // (texture coordinates, top-left origin).
    void Triangles(const RectTransform& _rt, std::span<const Vector2> _triangles,
                   Render::Texture* _texture, Rect _mapRect, Rect _uv, Color _color);

    // Triangles whose corners (a flat list) carry their own colour and texture coordinates,
    // positions in _rt's local space: many small shapes of one texture in one submission.
    void Vertices(const RectTransform& _rt, std::span<const Render::Vertex> _triangles,
                  Render::Texture* _texture, Render::BlendMode _blend = Render::BlendMode::Alpha);

    // Clipping to a screen rectangle (y down) until the matching PopClip; clips nest.
    void PushClip(Rect _screen);
    void PopClip();
    bool Clipped() const { return !m_clips.empty(); }

  private:
    void ApplyClip();
    std::vector<Render::Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Rect> m_clips;
};

}  // namespace Engine::UI
