/*
 * Picks the finger's next straight move over strands marked to cut or to keep. Next takes the
 * nearest strand to cut not marked in _skip, has AimAt find a point by it that clears the strands
 * to keep, and lets PathClear choose between dragging there and lifting first. Nothing is
 * remembered between calls but the caller's _skip marks. Slip ignores the margins and heads
 * straight for a strand to keep.
 */
#include "autoplay/cut_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Autoplay {
namespace {

using Engine::Vector2;

float SqrDistanceToSegment(Vector2 _a, Vector2 _b, Vector2 _p) {
    const Vector2 d = _b - _a;
    const float length = d.SqrLength();
    // A segment of no length gives t = 0, the distance to _a itself; AimAt relies on this to test
    // a single point.
    float t = length > 0.0f ? Vector2::Dot(_p - _a, d) / length : 0.0f;
    // Keeps the nearest point on the segment: from (0,0) to (4,0) with _p at (6,0), t falls from
    // 1.5 to 1 and the squared distance is 4, not 0.
    t = std::clamp(t, 0.0f, 1.0f);
    return (_p - (_a + d * t)).SqrLength();
}

constexpr int kAimAngles = 16;
constexpr float kAimRings[] = {0.35f, 0.65f, 1.0f};

}  // namespace

bool CutPlanner::PathClear(const std::vector<PlanStrand>& _strands, Vector2 _a, Vector2 _b,
                           float _margin) {
    const float margin = _margin * _margin;
    for (const PlanStrand& s : _strands) {
        if (!s.toCut && SqrDistanceToSegment(_a, _b, s.position) < margin)
            return false;
    }
    return true;
}

std::optional<Vector2> CutPlanner::AimAt(const std::vector<PlanStrand>& _strands, size_t _target,
                                         Vector2 _from) const {
    const Vector2 target = _strands[_target].position;
    const float margin = ClearMargin();
    if (PathClear(_strands, target, target, margin))
        return target;
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (float ring : kAimRings) {
        const float radius = AimReach() * ring;
        for (int i = 0; i < kAimAngles; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kAimAngles;
            const Vector2 point{target.x + radius * std::cos(angle),
                                target.y + radius * std::sin(angle)};
            if (!PathClear(_strands, point, point, margin))
                continue;
            const float distance = (point - _from).SqrLength();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = point;
            }
        }
        // A smaller ring wins even when a wider one has a point nearer to _from. With a reach of 3
        // the rings lie 0.84, 1.56 and 2.4 from the strand.
        if (best)
            return best;
    }
    return best;
}

std::optional<PlanStep> CutPlanner::Next(const std::vector<PlanStrand>& _strands, Vector2 _from,
                                         bool _down, std::vector<uint8_t>& _skip) const {
    // Marks from earlier calls stay and new places start at 0, so they only fit while the strands
    // keep their indices.
    _skip.resize(_strands.size(), 0);
    const Vector2 origin = _from;
    while (true) {
        // The nearest strand to cut not yet found out of reach.
        size_t target = _strands.size();
        float nearest = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < _strands.size(); ++i) {
            if (!_strands[i].toCut || _skip[i])
                continue;
            const float distance = (_strands[i].position - origin).SqrLength();
            if (distance < nearest) {
                nearest = distance;
                target = i;
            }
        }
        if (target == _strands.size())
            return std::nullopt;
        std::optional<Vector2> aim = AimAt(_strands, target, origin);
        if (!aim) {
            // Each pass returns or marks one more strand, so the loop ends.
            _skip[target] = 1;
            continue;
        }
        PlanStep step;
        step.aim = *aim;
        step.target = target;
        step.lift = !_down || !PathClear(_strands, origin, *aim, ClearMargin());
        return step;
    }
}

std::optional<PlanStep> CutPlanner::Slip(const std::vector<PlanStrand>& _strands, Vector2 _from) {
    std::optional<PlanStep> best;
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < _strands.size(); ++i) {
        if (_strands[i].toCut)
            continue;
        const float distance = (_strands[i].position - _from).SqrLength();
        if (distance < nearest) {
            nearest = distance;
            // No lift and no PathClear test: other strands to keep may lie on the way.
            best = PlanStep{_strands[i].position, i, false};
        }
    }
    return best;
}

}  // namespace Autoplay
