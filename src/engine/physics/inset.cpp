#include "engine/physics/inset.h"

#include "engine/physics/contour.h"
#include "engine/physics/simplify.h"

namespace Engine::Outline {
namespace {

// Signed distance to the boundary, negative inside, sampled over the outline's bounds.
ScalarGrid DistanceField(const Paths& _paths, float _offset) {
    Rect bounds = Polygon::Bounds(_paths);
    float extent = std::max(bounds.width, bounds.height);
    // Fine enough that sharp inset corners and thin parts survive, coarse enough to stay cheap.
    float cell = extent / 160.0f;
    if (std::fabs(_offset) > 0.0f)
        cell = std::min(cell, std::fabs(_offset) / 3.0f);
    cell = std::max(cell, extent / 640.0f);
    if (!(cell > 0.0f))
        cell = 1e-3f;
    const float margin = std::max(0.0f, -_offset) + 2.0f * cell;

    ScalarGrid grid;
    grid.cellSize = cell;
    grid.origin = {bounds.x - margin, bounds.y - margin};
    grid.width = static_cast<int>(std::ceil((bounds.width + 2 * margin) / cell)) + 1;
    grid.height = static_cast<int>(std::ceil((bounds.height + 2 * margin) / cell)) + 1;
    grid.values.resize(static_cast<size_t>(grid.width) * grid.height);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            Vector2 p = grid.origin + Vector2{float(x), float(y)} * cell;
            float d = Polygon::DistanceToBoundary(_paths, p);
            bool inside = Polygon::Contains(_paths, p, 0.0f);
            // Inside the inset where the point is deeper than the offset.
            grid.values[static_cast<size_t>(y) * grid.width + x] = (inside ? d : -d) - _offset;
        }
    }
    return grid;
}

}  // namespace

Paths Inset(const Paths& _paths, float _offset, float _simplify) {
    Paths source;
    for (const Path& p : _paths) {
        if (p.size() >= 3)
            source.push_back(p);
    }
    if (source.empty())
        return {};
    ScalarGrid grid = DistanceField(source, _offset);
    Paths loops = Contour::Trace(grid);
    Paths out;
    out.reserve(loops.size());
    const float speck = grid.cellSize * grid.cellSize;
    for (const Path& loop : loops) {
        if (std::fabs(Polygon::SignedArea(loop)) < speck)
            continue;
        // Simplifying can fold a tight spot; back off until the loop stays simple. The traced
        // loop itself always is.
        Path simple = loop;
        for (float tol = _simplify; tol > grid.cellSize * 0.05f; tol *= 0.5f) {
            Path candidate = Polygon::SimplifyClosed(loop, tol);
            if (Polygon::IsSimple(candidate)) {
                simple = std::move(candidate);
                break;
            }
        }
        if (simple.size() >= 3)
            out.push_back(std::move(simple));
    }
    return out;
}

}  // namespace Engine::Outline
