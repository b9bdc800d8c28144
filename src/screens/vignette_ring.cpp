#include "screens/vignette_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Menus {
namespace {

// The art's colour at a share of the way from its centre to its top-right corner.
Engine::Color SampleDiagonal(const Engine::Image& _art, float _share) {
    const float cx = (_art.width - 1) * 0.5f, cy = (_art.height - 1) * 0.5f;
    const int x = std::clamp(static_cast<int>(std::lround(cx + _share * cx)), 0, _art.width - 1);
    const int y = std::clamp(static_cast<int>(std::lround(cy - _share * cy)), 0, _art.height - 1);
    const Engine::Color32 c = _art.At(x, y);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace

bool VignetteRing::SetArt(const Engine::Image& _art) {
    m_stops.clear();
    if (_art.Empty())
        return false;
    // The gradient is elliptical with the art's shape, so one line from the centre to a corner
    // holds all of it. The inner edge is the last clear sample going out.
    constexpr int kSamples = 256;
    int inner = 0;
    for (int i = 0; i <= kSamples; ++i) {
        if (SampleDiagonal(_art, static_cast<float>(i) / kSamples).a * 255.0f < 1.0f)
            inner = i;
        else
            break;
    }
    const float from = static_cast<float>(inner) / kSamples;
    for (int k = 0; k <= kRings; ++k) {
        const float radius = from + (1.0f - from) * static_cast<float>(k) / kRings;
        m_stops.push_back({radius, SampleDiagonal(_art, radius)});
    }
    return true;
}

void VignetteRing::Draw(Engine::UI::UiPainter&) const {
    const Engine::UI::RectTransform* rt = GetRectTransform();
    const Engine::Color tint = DrawColor();
    if (!rt || m_stops.size() < 2 || tint.a <= 0.0f)
        return;
    const Engine::Rect r = rt->LocalRect();
    const Engine::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const Engine::Transform2D& world = GetNode().WorldTransform();
    m_vertices.clear();
    m_indices.clear();
    for (const Stop& stop : m_stops) {
        Engine::Color c = stop.color * tint;
        for (int j = 0; j < kSegments; ++j) {
            const float angle = 6.2831853f * static_cast<float>(j) / kSegments;
            // Points on the ellipse through the corners at this share of the half-diagonal.
            const Engine::Vector2 local{
                centre.x + std::cos(angle) * stop.radius * r.width * 0.70710678f,
                centre.y + std::sin(angle) * stop.radius * r.height * 0.70710678f};
            m_vertices.push_back({world.Apply(local), c, {0.0f, 0.0f}});
        }
    }
    // The outermost ring passes through the rectangle's corners, so the rings cover all of it
    // outside the clear middle.
    const int rings = static_cast<int>(m_stops.size());
    for (int k = 0; k + 1 < rings; ++k) {
        // A ring whose both edges round to no opacity at all changes no pixel: at low strength
        // the inner rings cost the rasteriser their area for nothing.
        if (Engine::ToColor32(m_vertices[k * kSegments].color).a == 0 &&
            Engine::ToColor32(m_vertices[(k + 1) * kSegments].color).a == 0)
            continue;
        for (int j = 0; j < kSegments; ++j) {
            const int a = k * kSegments + j, b = k * kSegments + (j + 1) % kSegments;
            const int c = a + kSegments, d = b + kSegments;
            m_indices.insert(m_indices.end(), {a, b, d, a, d, c});
        }
    }
    Engine::Render::Draw::Geometry(nullptr, m_vertices, m_indices);
}

}  // namespace Menus
