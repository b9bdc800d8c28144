/*
 * Converts triangles from element space to world space for Render::Draw, and keeps a stack of
 * screen clips that it hands to SDL. Both drawing methods refill the same member buffers, which
 * keep their capacity from call to call. Each stacked clip is already cut to the one below, so the
 * top entry alone is the clip in force.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/render/device.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

void UiPainter::Triangles(const RectTransform& _rt, std::span<const Vector2> _triangles,
                          Render::Texture* _texture, Rect _mapRect, Rect _uv, Color _color) {
    if (_triangles.size() < 3 || _color.a <= 0.0f)
        return;
    const Transform2D& world = _rt.GetNode().WorldTransform();
    m_vertices.clear();
    m_indices.clear();
    // A map rectangle without width or height would divide by zero below.
    float w = _mapRect.width != 0.0f ? _mapRect.width : 1.0f;
    float h = _mapRect.height != 0.0f ? _mapRect.height : 1.0f;
    for (const Vector2& p : _triangles) {
        float fx = (p.x - _mapRect.x) / w;
        float fy = (p.y - _mapRect.y) / h;
        // Local y runs up and texture y runs down, so the bottom edge (fy 0) takes _uv.y +
        // _uv.height and the top edge takes _uv.y.
        Vector2 uv{_uv.x + fx * _uv.width, _uv.y + (1.0f - fy) * _uv.height};
        m_indices.push_back(static_cast<int>(m_vertices.size()));
        m_vertices.push_back({world.Apply(p), _color, uv});
    }
    Render::Draw::Geometry(_texture, m_vertices, m_indices);
}

void UiPainter::Vertices(const RectTransform& _rt, std::span<const Render::Vertex> _triangles,
                         Render::Texture* _texture, Render::BlendMode _blend) {
    if (_triangles.size() < 3)
        return;
    const Transform2D& world = _rt.GetNode().WorldTransform();
    m_vertices.clear();
    m_indices.clear();
    for (const Render::Vertex& v : _triangles) {
        m_indices.push_back(static_cast<int>(m_vertices.size()));
        m_vertices.push_back({world.Apply(v.position), v.color, v.uv});
    }
    Render::Draw::Geometry(_texture, m_vertices, m_indices, _blend);
}

void UiPainter::PushClip(Rect _screen) {
    if (!m_clips.empty()) {
        const Rect& outer = m_clips.back();
        float x0 = std::max(outer.x, _screen.x), y0 = std::max(outer.y, _screen.y);
        float x1 = std::min(outer.XMax(), _screen.XMax());
        float y1 = std::min(outer.YMax(), _screen.YMax());
        // Clips that do not overlap give an empty rectangle: 0 to 100 against 150 to 200 yields x0
        // 150, x1 100 and width 0, not -50.
        _screen = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    m_clips.push_back(_screen);
    ApplyClip();
}

void UiPainter::PopClip() {
    if (m_clips.empty())
        return;
    m_clips.pop_back();
    ApplyClip();
}

void UiPainter::ApplyClip() {
    // Geometry submitted so far belongs to the previous clip and has to be drawn before the clip
    // changes.
    Render::Draw::Flush();
    SDL_Renderer* renderer = Render::Device::Sdl();
    if (!renderer)
        return;
    // With the stack empty, the null rectangle turns SDL's clipping off.
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Rect& c = m_clips.back();
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
               static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
    SDL_RenderSetClipRect(renderer, &r);
}

}  // namespace Engine::UI
