#pragma once

#include <vector>

#include "engine/physics/polygon.h"

namespace Engine {

// A scalar field sampled on a regular grid, row 0 at the bottom. Samples above zero are inside.
struct ScalarGrid {
    int width = 0;
    int height = 0;
    Vector2 origin;             // position of sample (0, 0)
    float cellSize = 1.0f;      // distance between neighbouring samples
    std::vector<float> values;  // width * height, row-major from the bottom row

    float At(int _x, int _y) const { return values[static_cast<size_t>(_y) * width + _x]; }
};

namespace Contour {
// The closed loops where the field crosses zero (marching squares, crossings interpolated
// linearly along the cell edges). Loops keep the inside on their left, so outer boundaries run
// counter-clockwise and holes clockwise; ambiguous cells follow the value at their centre.
// The samples along the grid's border should be outside, or loops there stay open and are
// dropped.
OutlinePaths Trace(const ScalarGrid& _grid);
}  // namespace Contour

}  // namespace Engine
