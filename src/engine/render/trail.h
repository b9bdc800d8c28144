#pragma once

#include <vector>

#include "engine/render/color_gradient.h"
#include "engine/render/draw.h"
#include "engine/render/drawable.h"

namespace Engine::Render {

// A ribbon behind a moving node: a point is dropped whenever the node has moved
// minVertexDistance, each point lives `time` seconds, the width goes from startWidth at the
// head to endWidth at the tail, and colorGradient runs along the length (0 at the head).
class Trail : public Drawable {
  public:
    float time = 0.5f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    ColorGradient colorGradient =
        ColorGradient::Between(Color::White(), Color::White().WithAlpha(0.0f));
    float minVertexDistance = 0.05f;
    bool emitting = true;

    // Forgets every point (the trail starts again from where the node is).
    void Clear() { m_points.clear(); }
    int PointCount() const { return static_cast<int>(m_points.size()); }
    // Ages the points by _dt and drops a new one when the node has moved (the late step calls
    // this with the scaled frame time).
    void Advance(float _dt);

    struct Point {
        Vector2 position;
        float age = 0.0f;
    };
    const std::vector<Point>& Points() const { return m_points; }

    uint8_t Steps() const override { return kStepLateFrame; }
    void Submit(const DrawContext& _context) override;

  protected:
    void OnLateFrame() override;

  private:
    std::vector<Point> m_points;  // oldest first
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    // Scratch of Submit, kept with its room.
    std::vector<Vector2> m_path;
    std::vector<float> m_along;
};

}  // namespace Engine::Render
