/*
 * Turns a sprite's alpha channel into simplified outlines in local units. The pixels become a
 * scalar grid, Contour::Trace finds the loops where it crosses zero, and each loop is then
 * filtered by area and simplified.
 */
#include "engine/physics/outline_tracer.h"

#include "engine/log/log.h"
#include "engine/physics/contour.h"
#include "engine/physics/simplify.h"

namespace Engine::Outline {

OutlinePaths Trace(const Image& _image, const SpriteFrame& _frame, float _tolerance) {
    if (_image.Empty())
        return {};
    // Written as a negated comparison so that a NaN density is refused along with zero and
    // negative ones.
    if (!(_frame.pixelsPerUnit > 0.0f) ||
        _image.pixels.size() < static_cast<size_t>(_image.width) * _image.height) {
        Log::Warning("Cannot trace the outline of a sprite with a broken size or pixel density");
        return {};
    }
    const float unit = 1.0f / _frame.pixelsPerUnit;
    // One transparent sample all round, so every loop closes.
    ScalarGrid grid;
    grid.width = _image.width + 2;
    grid.height = _image.height + 2;
    grid.cellSize = unit;
    // Sample (1, 1) is the centre of the lower-left pixel.
    grid.origin = {(-0.5f - _frame.pivot.x * _image.width) * unit,
                   (-0.5f - _frame.pivot.y * _image.height) * unit};
    grid.values.assign(static_cast<size_t>(grid.width) * grid.height, -0.5f);
    for (int row = 0; row < _image.height; ++row) {
        for (int x = 0; x < _image.width; ++x) {
            float alpha = _image.AtFromBottom(x, row).a / 255.0f;
            // Shifted by one for the border, and by 0.5 to put the threshold at zero: alpha 128
            // gives about 0.002 (inside), 127 about -0.002 (outside).
            grid.values[static_cast<size_t>(row + 1) * grid.width + x + 1] = alpha - 0.5f;
        }
    }
    OutlinePaths loops = Contour::Trace(grid);
    OutlinePaths out;
    out.reserve(loops.size());
    const float minArea = unit * unit;
    for (const OutlinePath& loop : loops) {
        // Holes have negative area, so the size is compared without its sign.
        if (std::fabs(Polygon::SignedArea(loop)) < minArea)
            continue;
        OutlinePath simple = Polygon::SimplifyClosed(loop, _tolerance);
        if (simple.size() >= 3)
            out.push_back(std::move(simple));
    }
    return out;
}

}  // namespace Engine::Outline
