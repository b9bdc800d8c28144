#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Vesk {

struct SplinePoint {
    float at = 0.0f;
    Engine::Vector3 position;
    // Control point of the quadratic segment that ends at this point.
    Engine::Vector3 control;
};

// A chain of quadratic segments through points placed along a parameter `at`. Without
// curvature every segment is straight; SetCurvature bends the inner segments sideways in the
// plane of their neighbours. The builders return the spline so calls chain.
class Spline {
  public:
    static constexpr std::string_view kClassName = "Vesk.Spline";

    static Spline CreateSpline() { return Spline(); }
    Spline& AddPoint(Engine::Vector3 _position, float _at);
    Spline& OrderPoints();
    Spline& SetCurvature(float _curvature);
    Engine::Vector3 Evaluate(float _at) const;

    const std::vector<SplinePoint>& Points() const { return m_points; }

    static Engine::Vector3 EvaluateQuadratic(Engine::Vector3 _a, Engine::Vector3 _b,
                                             Engine::Vector3 _control, float _t);

  private:
    std::vector<SplinePoint> m_points;
};

}  // namespace Vesk
