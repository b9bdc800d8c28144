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
    // Rings from the clear middle to the corners.
    static constexpr int kRings = 24;
    static constexpr int kSegments = 64;

    // Reads the gradient from a readable image of the art; false when it has none.
    bool SetArt(const Engine::Image& _art);
    bool HasArt() const { return !m_stops.empty(); }
    void Draw(Engine::UI::UiPainter& _painter) const override;

    // Where the gradient starts to have colour, as a share of the half-diagonal (0 to 1).
    float InnerRadius() const { return m_stops.empty() ? 1.0f : m_stops.front().radius; }

  private:
    struct Stop {
        float radius;  // share of the half-diagonal of the rectangle
        Engine::Color color;
    };
    std::vector<Stop> m_stops;
    mutable std::vector<Engine::Render::Vertex> m_vertices;
    mutable std::vector<int> m_indices;
};

}  // namespace Menus
