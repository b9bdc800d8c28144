#include "economy/table_placement.h"

namespace Economy {

float TablePosition(const Vesk::Range& _ratioRange, const Vesk::Range& _positionRange,
                    float _ratio) {
    float span = _ratioRange.max - _ratioRange.min;
    if (span == 0.0f)
        return _positionRange.min;
    float r = _ratioRange.Clamp(_ratio);
    return _positionRange.min +
           (r - _ratioRange.min) * (_positionRange.max - _positionRange.min) / span;
}

}  // namespace Economy
