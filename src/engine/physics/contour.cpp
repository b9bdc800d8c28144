#include "engine/physics/contour.h"

#include <algorithm>
#include <array>
#include <climits>

namespace Engine::Contour {
namespace {

// Corners of a cell counter-clockwise from the lower-left; edge k joins corner k to k + 1.
constexpr std::array<std::array<int, 2>, 4> kCorner = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

struct Tracer {
    const ScalarGrid& grid;
    // (crossing, the crossing the loop goes to next); only crossings are stored, so memory
    // follows the outline's length rather than the image's size.
    std::vector<std::pair<int, int>> links;

    // Horizontal edges (x, y)→(x + 1, y) are even ids, vertical ones (x, y)→(x, y + 1) odd.
    int EdgeId(int _x, int _y, int _k) const {
        switch (_k) {
            case 0:
                return 2 * (_y * grid.width + _x);
            case 1:
                return 2 * (_y * grid.width + _x + 1) + 1;
            case 2:
                return 2 * ((_y + 1) * grid.width + _x);
            default:
                return 2 * (_y * grid.width + _x) + 1;
        }
    }

    Vector2 CrossingPoint(int _id) const {
        int cell = _id / 2;
        int x = cell % grid.width, y = cell / grid.width;
        int x2 = (_id & 1) ? x : x + 1;
        int y2 = (_id & 1) ? y + 1 : y;
        float va = grid.At(x, y), vb = grid.At(x2, y2);
        float t = va / (va - vb);
        Vector2 a = grid.origin + Vector2{float(x), float(y)} * grid.cellSize;
        Vector2 b = grid.origin + Vector2{float(x2), float(y2)} * grid.cellSize;
        return Vector2::Lerp(a, b, t);
    }

    void Link(int _from, int _to) { links.emplace_back(_from, _to); }

    // Index of the link leaving the crossing, or -1.
    int Find(int _from) const {
        auto it = std::lower_bound(links.begin(), links.end(), std::make_pair(_from, INT_MIN));
        return (it != links.end() && it->first == _from) ? static_cast<int>(it - links.begin())
                                                         : -1;
    }

    void Cell(int _x, int _y) {
        std::array<float, 4> v;
        bool in[4];
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            v[k] = grid.At(_x + kCorner[k][0], _y + kCorner[k][1]);
            in[k] = v[k] > 0.0f;
            count += in[k];
        }
        if (count == 0 || count == 4)
            return;
        // Going round the cell, an edge leaving the inside starts a segment and an edge entering
        // it ends one.
        int leaving[2], entering[2], nl = 0, ne = 0;
        for (int k = 0; k < 4; ++k) {
            bool a = in[k], b = in[(k + 1) & 3];
            if (a && !b)
                leaving[nl++] = k;
            if (!a && b)
                entering[ne++] = k;
        }
        if (nl == 1) {
            Link(EdgeId(_x, _y, leaving[0]), EdgeId(_x, _y, entering[0]));
            return;
        }
        // Saddle: two inside corners facing each other. Joined through the centre when it is
        // inside, else each inside corner is cut off on its own.
        const bool centreIn = (v[0] + v[1] + v[2] + v[3]) > 0.0f;
        for (int i = 0; i < 2; ++i) {
            int k = leaving[i];
            int partner = centreIn ? (k + 1) & 3 : (k + 3) & 3;
            Link(EdgeId(_x, _y, k), EdgeId(_x, _y, partner));
        }
    }
};

}  // namespace

OutlinePaths Trace(const ScalarGrid& _grid) {
    OutlinePaths loops;
    if (_grid.width < 2 || _grid.height < 2)
        return loops;
    Tracer t{_grid, {}};
    for (int y = 0; y + 1 < _grid.height; ++y) {
        for (int x = 0; x + 1 < _grid.width; ++x)
            t.Cell(x, y);
    }
    std::sort(t.links.begin(), t.links.end());
    std::vector<char> used(t.links.size(), 0);
    for (size_t start = 0; start < t.links.size(); ++start) {
        if (used[start])
            continue;
        OutlinePath loop;
        int link = static_cast<int>(start);
        bool closed = false;
        while (link >= 0 && !used[link]) {
            used[link] = 1;
            Vector2 p = t.CrossingPoint(t.links[link].first);
            if (loop.empty() || !(loop.back() == p))
                loop.push_back(p);
            link = t.Find(t.links[link].second);
            if (link == static_cast<int>(start))
                closed = true;
        }
        if (!closed)
            continue;
        if (loop.size() > 1 && loop.front() == loop.back())
            loop.pop_back();
        if (loop.size() >= 3)
            loops.push_back(std::move(loop));
    }
    return loops;
}

}  // namespace Engine::Contour
