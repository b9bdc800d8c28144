/*
 * Places spline points in the world and converts a share of a spline's length into its parameter.
 * The TutoCurveMath constructor fills two parallel tables, parameters and running lengths, which
 * ParameterAt searches and interpolates, so equal shares cover nearly equal distances.
 */
#include "characters/tuto_curve.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace Games {

Engine::Vector3 TutoCurve::WorldPoint(float _at) const {
    Engine::Vector3 local = spline.Evaluate(_at);
    return {GetNode().TransformPoint(local.XY()), 0.0f};
}

TutoCurveMath::TutoCurveMath(const Vesk::Spline& _spline) {
    const std::vector<Vesk::SplinePoint>& points = _spline.Points();
    if (points.empty())
        return;
    const float first = points.front().at, last = points.back().at;
    // A single point still counts as one segment. Three points give 64 steps and, with both ends,
    // 65 entries.
    const int samples = std::max(1, static_cast<int>(points.size()) - 1) * kSamplesPerSegment;
    m_parameters.reserve(static_cast<size_t>(samples) + 1);
    m_lengths.reserve(static_cast<size_t>(samples) + 1);
    Engine::Vector3 previous = _spline.Evaluate(first);
    float length = 0.0f;
    for (int i = 0; i <= samples; ++i) {
        const float at = Engine::Lerp(first, last, static_cast<float>(i) / samples);
        const Engine::Vector3 here = _spline.Evaluate(at);
        length += (here - previous).Length();
        previous = here;
        m_parameters.push_back(at);
        m_lengths.push_back(length);
    }
}

float TutoCurveMath::ParameterAt(float _fraction) const {
    if (m_parameters.empty())
        return 0.0f;
    const float total = m_lengths.back();
    // All samples coincide, so every fraction maps to the start.
    if (total <= 0.0f)
        return m_parameters.front();
    const float wanted = std::clamp(_fraction, 0.0f, 1.0f) * total;
    auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), wanted);
    // The first entry has no predecessor to interpolate from.
    if (it == m_lengths.begin())
        return m_parameters.front();
    if (it == m_lengths.end())
        return m_parameters.back();
    const size_t i = static_cast<size_t>(it - m_lengths.begin());
    const float span = m_lengths[i] - m_lengths[i - 1];
    // With lengths 0, 1, 3 and fraction 0.5, wanted is 1.5, i is 2 and t is 0.25.
    const float t = span > 0.0f ? (wanted - m_lengths[i - 1]) / span : 0.0f;
    return Engine::Lerp(m_parameters[i - 1], m_parameters[i], t);
}

}  // namespace Games
