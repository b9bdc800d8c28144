#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Menus {

// The warning overlay's picture drawn as rings of coloured triangles: the vignette art is a
// radial gradient over the whole screen, clear in its middle, so only the ring that has colour
// is filled and no texture is sampled. The rings take their colours from the art itself.
class VignetteRing : public Engine::UI::Graphic {
  public:
    // Points around each ring.
    static constexpr int kSegments = 32;
    // How far, in 8-bit steps, the straight blend between two rings may stray from the art.
    static constexpr float kTolerance = 1.5f;

    // Reads the gradient from a readable image of the art; false when it has none.
    bool SetArt(const Engine::Image& _art);
    bool HasArt() const { return !m_stops.empty(); }
    void Draw(Engine::UI::UiPainter& _painter) const override;

    // Where the gradient starts to have colour, as a share of the half-diagonal (0 to 1).
    float InnerRadius() const { return m_stops.empty() ? 1.0f : m_stops.front().radius; }
    // Ring edges from the inner one to the corners.
    int Rings() const { return static_cast<int>(m_stops.size()); }

  private:
    struct Stop {
        float radius;  // share of the half-diagonal of the rectangle
        Engine::Color color;
    };
    std::vector<Stop> m_stops;
    mutable std::vector<Engine::Render::Vertex> m_vertices;
    mutable std::vector<int> m_indices;
    mutable std::vector<unsigned char> m_outside;  // per point: the rectangle's sides it is beyond
};

}  // namespace Menus
