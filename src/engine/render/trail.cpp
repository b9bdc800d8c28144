/*
 * Draws a tapering ribbon through a node's recent positions. The late step calls Advance, which
 * ages the stored points, removes expired ones and may add one at the node. Submit reads those
 * points newest first, measures the path and emits two vertices per path point; it leaves the
 * points alone and only refills its scratch buffers.
 */
#include "engine/render/trail.h"

#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Engine::Render {

void Trail::Advance(float _dt) {
    for (Point& p : m_points)
        p.age += _dt;
    // Comes before the emitting check, so a ribbon left behind still expires once emission is off.
    std::erase_if(m_points, [this](const Point& p) { return p.age >= time; });
    if (!emitting)
        return;
    Vector2 here = GetNode().Position().XY();
    if (m_points.empty() ||
        Vector2::Distance(m_points.back().position, here) >= minVertexDistance) {
        m_points.push_back({here, 0.0f});
    }
}

void Trail::OnLateFrame() {
    Advance(Time::Delta());
}

void Trail::Submit(const DrawContext& _context) {
    // The head follows the node between dropped points.
    std::vector<Vector2>& path = m_path;
    path.clear();
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it)
        path.push_back(it->position);
    Vector2 here = GetNode().Position().XY();
    // The gap check avoids a head segment of almost no length, which would have no usable
    // direction.
    if (emitting && (path.empty() || Vector2::Distance(path.front(), here) > 1e-4f))
        path.insert(path.begin(), here);
    if (path.size() < 2)
        return;

    float total = 0.0f;
    std::vector<float>& along = m_along;
    along.assign(path.size(), 0.0f);
    for (size_t i = 1; i < path.size(); ++i) {
        total += Vector2::Distance(path[i - 1], path[i]);
        along[i] = total;
    }
    if (total <= 1e-5f)
        return;
    m_vertices.clear();
    m_indices.clear();
    for (size_t i = 0; i < path.size(); ++i) {
        // An end point stands in for its missing neighbour, so its direction comes from one
        // segment.
        Vector2 prev = path[i > 0 ? i - 1 : i], next = path[i + 1 < path.size() ? i + 1 : i];
        Vector2 dir = (prev - next).Normalized();
        Vector2 normal{-dir.y, dir.x};
        float t = along[i] / total;
        float half = Lerp(startWidth, endWidth, t) * 0.5f;
        Color color = colorGradient.Evaluate(t);
        Vector2 a = _context.worldToScreen.Apply(path[i] + normal * half);
        Vector2 b = _context.worldToScreen.Apply(path[i] - normal * half);
        m_vertices.push_back({a, color, {0.0f, t}});
        m_vertices.push_back({b, color, {1.0f, t}});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1: for i = 1 base is 2, giving triangles 0 1 2 and
            // 1 3 2.
            int base = static_cast<int>(i * 2);
            for (int k : {base - 2, base - 1, base, base - 1, base + 1, base})
                m_indices.push_back(k);
        }
    }
    Draw::Geometry(nullptr, m_vertices, m_indices);
    ++Device::Stats().drawables;
}

}  // namespace Engine::Render
