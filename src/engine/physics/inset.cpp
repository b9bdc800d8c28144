#include "engine/physics/inset.h"

#include <algorithm>

#include "engine/physics/contour.h"
#include "engine/physics/simplify.h"

namespace Engine::Outline {
namespace {

// Which samples of one row lie inside the even-odd region: the row's edge crossings, sorted,
// toggle the parity from left to right.
void InsideRow(const OutlinePaths& _paths, const ScalarGrid& _grid, int _row,
               std::vector<float>& _crossings, std::vector<char>& _inside) {
    const float y = _grid.origin.y + _row * _grid.cellSize;
    _crossings.clear();
    for (const OutlinePath& path : _paths) {
        const size_t n = path.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            Vector2 a = path[j], b = path[i];
            if ((a.y > y) != (b.y > y))
                _crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
    }
    std::sort(_crossings.begin(), _crossings.end());
    size_t next = 0;
    bool inside = false;
    for (int x = 0; x < _grid.width; ++x) {
        const float px = _grid.origin.x + x * _grid.cellSize;
        while (next < _crossings.size() && _crossings[next] < px) {
            inside = !inside;
            ++next;
        }
        _inside[x] = inside;
    }
}

// The field whose zero level is the inset: signed distance to the boundary (positive inside)
// minus the offset. Exact distances are only needed near that level; elsewhere the sign and a
// bound are enough, which keeps building a face outline cheap.
ScalarGrid DistanceField(const OutlinePaths& _paths, float _offset) {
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

    std::vector<char> inside(static_cast<size_t>(grid.width) * grid.height);
    std::vector<float> crossings;
    std::vector<char> row(grid.width);
    for (int y = 0; y < grid.height; ++y) {
        InsideRow(_paths, grid, y, crossings, row);
        std::copy(row.begin(), row.end(), inside.begin() + static_cast<size_t>(y) * grid.width);
    }

    // Distance changes by at most the distance moved, so one exact distance at the centre of a
    // block bounds every sample in it. A sample that is certainly more than a cell and a half
    // from the zero level is never a corner of a cell the level crosses; its bound will do.
    constexpr int kBlock = 8;
    const float reach = kBlock * 0.5f * cell * std::sqrt(2.0f);
    const float band = 1.5f * cell;
    for (int by = 0; by < grid.height; by += kBlock) {
        for (int bx = 0; bx < grid.width; bx += kBlock) {
            const int ex = std::min(bx + kBlock, grid.width),
                      ey = std::min(by + kBlock, grid.height);
            Vector2 centre =
                grid.origin + Vector2{(bx + ex - 1) * 0.5f, (by + ey - 1) * 0.5f} * cell;
            const float dc = Polygon::DistanceToBoundary(_paths, centre);
            const float lower = std::max(0.0f, dc - reach), upper = dc + reach;
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    const size_t i = static_cast<size_t>(y) * grid.width + x;
                    const bool in = inside[i];
                    // The field lies between these for every distance in [lower, upper].
                    const float lo = in ? lower - _offset : -upper - _offset;
                    const float hi = in ? upper - _offset : -lower - _offset;
                    if (lo > band) {
                        grid.values[i] = lo;
                    } else if (hi < -band) {
                        grid.values[i] = hi;
                    } else {
                        Vector2 p = grid.origin + Vector2{float(x), float(y)} * cell;
                        const float d = Polygon::DistanceToBoundary(_paths, p);
                        grid.values[i] = (in ? d : -d) - _offset;
                    }
                }
            }
        }
    }
    return grid;
}

}  // namespace

OutlinePaths Inset(const OutlinePaths& _paths, float _offset, float _simplify) {
    OutlinePaths source;
    for (const OutlinePath& p : _paths) {
        if (p.size() >= 3)
            source.push_back(p);
    }
    if (source.empty())
        return {};
    ScalarGrid grid = DistanceField(source, _offset);
    OutlinePaths loops = Contour::Trace(grid);
    OutlinePaths out;
    out.reserve(loops.size());
    const float minArea = grid.cellSize * grid.cellSize;
    for (const OutlinePath& loop : loops) {
        if (std::fabs(Polygon::SignedArea(loop)) < minArea)
            continue;
        // Simplifying can fold a tight spot; back off until the loop stays simple. The traced
        // loop itself always is.
        OutlinePath simple = loop;
        for (float tol = _simplify; tol > grid.cellSize * 0.05f; tol *= 0.5f) {
            OutlinePath candidate = Polygon::SimplifyClosed(loop, tol);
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
