/*
 * Maps the screen ratio to a place along the counter and moves a node there, changing only its x.
 */
#include "economy/table_placement.h"

#include "engine/scene/node.h"
#include "framework/device/device.h"

namespace Economy {

float TablePosition(const Vesk::Range& _ratioRange, const Vesk::Range& _positionRange,
                    float _ratio) {
    float span = _ratioRange.max - _ratioRange.min;
    if (span == 0.0f)
        return _positionRange.min;
    float r = _ratioRange.Clamp(_ratio);
    // With ratios 1 to 2 and positions 4 to 8, a ratio of 1.5 gives 4 + 0.5 * 4 / 1 = 6.
    return _positionRange.min +
           (r - _ratioRange.min) * (_positionRange.max - _positionRange.min) / span;
}

void SlideToTablePlace(Engine::Node& _node, const Vesk::Range& _ratioRange,
                       const Vesk::Range& _positionRange, Engine::Vector3& _placeOnTable) {
    float x = TablePosition(_ratioRange, _positionRange, Vesk::Device::Ratio());
    Engine::Vector3 p = _node.Position();
    _node.SetPosition({x, p.y, p.z});
    _placeOnTable.x = x;
}

}  // namespace Economy
