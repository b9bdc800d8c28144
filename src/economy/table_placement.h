#pragma once

#include "engine/core/math.h"
#include "framework/core/range.h"

namespace Engine {
class Node;
}

namespace Economy {

// Where a desk object stands on the counter for a screen ratio: the ratio clamped to
// _ratioRange, mapped linearly onto _positionRange. An empty ratio range (max = min) would
// divide by zero: every ratio then stands at the position range's first end.
float TablePosition(const Vesk::Range& _ratioRange, const Vesk::Range& _positionRange,
                    float _ratio);

// Moves _node along the counter to its place for the screen's ratio now, and keeps that x in
// _placeOnTable, where the object comes back to after leaving the table.
void SlideToTablePlace(Engine::Node& _node, const Vesk::Range& _ratioRange,
                       const Vesk::Range& _positionRange, Engine::Vector3& _placeOnTable);

}  // namespace Economy
