#pragma once

#include "framework/core/range.h"

namespace Economy {

// Where a desk object stands on the counter for a screen ratio: the ratio clamped to
// _ratioRange, mapped linearly onto _positionRange. An empty ratio range (max = min) would
// divide by zero: every ratio then stands at the position range's first end.
float TablePosition(const Vesk::Range& _ratioRange, const Vesk::Range& _positionRange,
                    float _ratio);

}  // namespace Economy
