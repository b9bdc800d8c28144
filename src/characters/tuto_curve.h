#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/device/spline.h"

namespace Games {

// A path the tutorial finger follows, laid out in its node's space: a child of the hair
// pattern, so it rides along with the customer.
class TutoCurve : public Engine::Component {
  public:
    Vesk::Spline spline;

    // The spline's point at _at, in the world.
    Engine::Vector3 WorldPoint(float _at) const;
};

// Positions along a spline by share of its length rather than by parameter: a table of
// lengths sampled once, then looked up. Made with the program, once for all its loops.
class TutoCurveMath {
  public:
    static constexpr int kSamplesPerSegment = 32;

    TutoCurveMath() = default;
    explicit TutoCurveMath(const Vesk::Spline& _spline);

    // The spline's parameter at _fraction (0..1, clamped) of its length.
    float ParameterAt(float _fraction) const;
    float Length() const { return m_lengths.empty() ? 0.0f : m_lengths.back(); }

  private:
    std::vector<float> m_parameters;
    std::vector<float> m_lengths;  // from the first sample, one per parameter
};

}  // namespace Games
