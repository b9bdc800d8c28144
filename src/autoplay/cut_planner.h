#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Autoplay {

// One strand as the bot sees it, in world units.
struct PlanStrand {
    Engine::Vector2 position;
    bool toCut = false;
};

// The cutter's reach: a strand to cut within `reach` of the finger's path is cut; a strand to
// keep within `clear` is cut too and starts the wrong-cut state, which takes every strand to
// keep within `reach` until it has stayed that far away for a while.
struct PlanGeometry {
    float reach = 3.0f;
    float clear = 0.75f;
};

// The next place the finger goes, and whether it must lift and come down there rather than
// drag in a straight line.
struct PlanStep {
    Engine::Vector2 aim;
    size_t target = 0;  // the strand aimed at
    bool lift = false;
};

// Plans strokes over what is left of a haircut: from where the finger is, the nearest strand to
// cut that a point clear of every strand to keep reaches.
class CutPlanner {
  public:
    explicit CutPlanner(PlanGeometry _geometry, float _slack = 1.25f)
        : m_geometry(_geometry), m_slack(_slack) {}

    // Whether the straight path _a → _b passes no strand to keep nearer than _margin.
    static bool PathClear(const std::vector<PlanStrand>& _strands, Engine::Vector2 _a,
                          Engine::Vector2 _b, float _margin);
    // A point within reach of strand _target and clear of every strand to keep, nearest to
    // _from; none when every point tried is too near one.
    std::optional<Engine::Vector2> AimAt(const std::vector<PlanStrand>& _strands, size_t _target,
                                         Engine::Vector2 _from) const;
    // The next step from the finger at _from (down or lifted there); none when no strand to cut
    // is left within reach of a clear point. _skip marks strands found out of reach, by index.
    std::optional<PlanStep> Next(const std::vector<PlanStrand>& _strands, Engine::Vector2 _from,
                                 bool _down, std::vector<uint8_t>& _skip) const;
    // A deliberate slip: the strand to keep nearest to _from, reached in a straight line.
    static std::optional<PlanStep> Slip(const std::vector<PlanStrand>& _strands,
                                        Engine::Vector2 _from);

    // Margins the plan keeps, a little wider than the cutter's own so rounding never decides.
    float ClearMargin() const { return m_geometry.clear * m_slack + 0.02f; }
    float AimReach() const { return m_geometry.reach * 0.8f; }

  private:
    PlanGeometry m_geometry;
    float m_slack;
};

}  // namespace Autoplay
