#include "screens/vignette_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Menus {
namespace {

// The art's colour at a share of the way from its centre to its top-right corner, blended
// between the four nearest pixels as a stretched image is sampled: the nearest pixel alone
// would step along the line and look like bends.
Engine::Color SampleDiagonal(const Engine::Image& _art, float _share) {
    const float cx = (_art.width - 1) * 0.5f, cy = (_art.height - 1) * 0.5f;
    const float x = std::clamp(cx + _share * cx, 0.0f, static_cast<float>(_art.width - 1));
    const float y = std::clamp(cy - _share * cy, 0.0f, static_cast<float>(_art.height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, _art.width - 1), y1 = std::min(y0 + 1, _art.height - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const auto at = [&](int _x, int _y) {
        const Engine::Color32 c = _art.At(_x, _y);
        return Engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    };
    return Engine::Color::Lerp(Engine::Color::Lerp(at(x0, y0), at(x1, y0), fx),
                               Engine::Color::Lerp(at(x0, y1), at(x1, y1), fx), fy);
}

// How far _a and _b differ over what they put on the screen, in 8-bit steps: colours count
// by their opacity.
float Distance(const Engine::Color& _a, const Engine::Color& _b) {
    const float d =
        std::max({std::abs(_a.r * _a.a - _b.r * _b.a), std::abs(_a.g * _a.a - _b.g * _b.a),
                  std::abs(_a.b * _a.a - _b.b * _b.a), std::abs(_a.a - _b.a)});
    return d * 255.0f;
}

}  // namespace

bool VignetteRing::SetArt(const Engine::Image& _art) {
    m_stops.clear();
    if (_art.Empty())
        return false;
    // The gradient is elliptical with the art's shape, so one line from the centre to a corner
    // holds all of it. The inner edge is the last clear sample going out.
    constexpr int kSamples = 256;
    std::vector<Engine::Color> line(kSamples + 1);
    for (int i = 0; i <= kSamples; ++i)
        line[i] = SampleDiagonal(_art, static_cast<float>(i) / kSamples);
    int from = 0;
    while (from < kSamples && line[from].a * 255.0f < 1.0f)
        ++from;
    // Where the art is nearly clear its colour is rounding noise, which shows nowhere but
    // would bend the blend out of the first ring: those samples take the colour beyond them.
    int faint = from;
    while (faint < kSamples && line[faint].a * 255.0f < 8.0f)
        ++faint;
    for (int i = 0; i < faint; ++i)
        line[i] = {line[faint].r, line[faint].g, line[faint].b, line[i].a};
    from = std::max(0, from - 1);
    // A ring blends straight from its inner to its outer colour, so rings are needed only
    // where the gradient bends: each reaches as far out as that blend still matches the art.
    // Every triangle costs the rasteriser a setup and its edges, so few large rings draw the
    // same picture much faster than many thin ones.
    const auto radius = [](int _i) { return static_cast<float>(_i) / kSamples; };
    m_stops.push_back({radius(from), line[from]});
    for (int start = from; start < kSamples;) {
        int end = start + 1;
        for (int next = end + 1; next <= kSamples; ++next) {
            bool straight = true;
            for (int i = start + 1; i < next && straight; ++i) {
                const float t = static_cast<float>(i - start) / static_cast<float>(next - start);
                straight = Distance(Engine::Color::Lerp(line[start], line[next], t), line[i]) <=
                           kTolerance;
            }
            if (!straight)
                break;
            end = next;
        }
        m_stops.push_back({radius(end), line[end]});
        start = end;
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
    // Where each point lies against the rectangle, local: a triangle whose three points are
    // all beyond one of its sides draws nothing of the art.
    std::vector<unsigned char>& outside = m_outside;
    outside.clear();
    for (const Stop& stop : m_stops) {
        Engine::Color c = stop.color * tint;
        for (int j = 0; j < kSegments; ++j) {
            const float angle = 6.2831853f * static_cast<float>(j) / kSegments;
            // Points on the ellipse through the corners at this share of the half-diagonal.
            const Engine::Vector2 local{
                centre.x + std::cos(angle) * stop.radius * r.width * 0.70710678f,
                centre.y + std::sin(angle) * stop.radius * r.height * 0.70710678f};
            m_vertices.push_back({world.Apply(local), c, {0.0f, 0.0f}});
            outside.push_back(
                static_cast<unsigned char>((local.x < r.x ? 1 : 0) | (local.x > r.XMax() ? 2 : 0) |
                                           (local.y < r.y ? 4 : 0) | (local.y > r.YMax() ? 8 : 0)));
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
            if ((outside[a] & outside[b] & outside[d]) == 0)
                m_indices.insert(m_indices.end(), {a, b, d});
            if ((outside[a] & outside[d] & outside[c]) == 0)
                m_indices.insert(m_indices.end(), {a, d, c});
        }
    }
    Engine::Render::Draw::Geometry(nullptr, m_vertices, m_indices);
}

}  // namespace Menus
