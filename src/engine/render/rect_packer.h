#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine::Render {

// Packs rectangles into an area, keeping every largest free rectangle, so a small one finds the
// gap beside a tall one. Rectangles are packed from the top down or from the bottom up; each
// goes where it does not push its side's extent further if it can (in the free rectangle it
// fits most tightly), else where it pushes it least.
class RectPacker {
  public:
    enum class From { Top, Bottom };

    RectPacker(int _width, int _height) { Reset(_width, _height); }
    void Reset(int _width, int _height);
    // Top-left corner for a _width x _height rectangle packed from _side; false (nothing
    // changed) when there is no room.
    bool Place(int _width, int _height, From _side, int& _x, int& _y);
    // Marks a rectangle used as if packed from the top (to rebuild a packing).
    void Take(const RectInt& _used);
    // Rows used from the top, and from the bottom (0 when none).
    int TopRows() const { return m_topRows; }
    int BottomRows() const { return m_bottomRows; }

  private:
    void Cut(const RectInt& _used);
    std::vector<RectInt> m_free;
    int m_height = 0;
    int m_topRows = 0, m_bottomRows = 0;
};

}  // namespace Engine::Render
