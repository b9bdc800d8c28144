#include "engine/render/rect_packer.h"

#include <algorithm>
#include <tuple>

namespace Engine::Render {

void RectPacker::Reset(int _width, int _height) {
    m_height = std::max(_height, 0);
    m_topRows = m_bottomRows = 0;
    m_free.clear();
    if (_width > 0 && _height > 0)
        m_free.push_back({0, 0, _width, _height});
}

bool RectPacker::Place(int _width, int _height, From _side, int& _x, int& _y) {
    if (_width <= 0 || _height <= 0)
        return false;
    const bool top = _side == From::Top;
    const int rows = top ? m_topRows : m_bottomRows;
    bool found = false;
    RectInt used;
    std::tuple<int, int, int, int> bestKey;
    for (const RectInt& f : m_free) {
        if (f.width < _width || f.height < _height)
            continue;
        // Against the free rectangle's top, or its bottom; depth counts rows from the side.
        const int y = top ? f.y : f.y + f.height - _height;
        const int depth = top ? y + _height : m_height - y;
        const int growth = std::max(0, depth - rows);
        const int shortSide = std::min(f.width - _width, f.height - _height);
        const std::tuple<int, int, int, int> key =
            growth == 0 ? std::tuple{0, shortSide, depth, f.x} : std::tuple{growth, depth, f.x, 0};
        if (!found || key < bestKey) {
            found = true;
            used = {f.x, y, _width, _height};
            bestKey = key;
        }
    }
    if (!found)
        return false;
    Cut(used);
    if (top)
        m_topRows = std::max(m_topRows, used.y + used.height);
    else
        m_bottomRows = std::max(m_bottomRows, m_height - used.y);
    _x = used.x;
    _y = used.y;
    return true;
}

void RectPacker::Take(const RectInt& _used) {
    Cut(_used);
    m_topRows = std::max(m_topRows, _used.y + _used.height);
}

// Splits every free rectangle that _used overlaps into the largest pieces around it, and drops
// pieces that lie inside another free rectangle. Rectangles it does not touch were inside no
// other before and cannot be inside a piece of one, so only the pieces need checking.
void RectPacker::Cut(const RectInt& _used) {
    const int ux1 = _used.x + _used.width, uy1 = _used.y + _used.height;
    std::vector<RectInt> pieces;
    size_t kept = 0;
    for (const RectInt& f : m_free) {
        const int fx1 = f.x + f.width, fy1 = f.y + f.height;
        if (_used.x >= fx1 || ux1 <= f.x || _used.y >= fy1 || uy1 <= f.y) {
            m_free[kept++] = f;
            continue;
        }
        if (_used.x > f.x)
            pieces.push_back({f.x, f.y, _used.x - f.x, f.height});
        if (ux1 < fx1)
            pieces.push_back({ux1, f.y, fx1 - ux1, f.height});
        if (_used.y > f.y)
            pieces.push_back({f.x, f.y, f.width, _used.y - f.y});
        if (uy1 < fy1)
            pieces.push_back({f.x, uy1, f.width, fy1 - uy1});
    }
    m_free.resize(kept);
    auto inside = [](const RectInt& _a, const RectInt& _b) {
        return _a.x >= _b.x && _a.y >= _b.y && _a.x + _a.width <= _b.x + _b.width &&
               _a.y + _a.height <= _b.y + _b.height;
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        bool contained = false;
        for (size_t j = 0; j < kept && !contained; ++j)
            contained = inside(pieces[i], m_free[j]);
        // Of two equal pieces the first is kept.
        for (size_t j = 0; j < pieces.size() && !contained; ++j)
            contained = i != j && inside(pieces[i], pieces[j]) && (pieces[i] != pieces[j] || j < i);
        if (!contained)
            m_free.push_back(pieces[i]);
    }
}

}  // namespace Engine::Render
