#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine::Render {

// Packs rectangles into an area from the top down, keeping every largest free rectangle, so a
// small image finds the gap beside a tall one. A rectangle goes where it does not push the
// lowest used row down if it can (in the free rectangle it fits most tightly), else where it
// pushes it least.
class RectPacker {
  public:
    RectPacker(int _width, int _height) { Reset(_width, _height); }
    void Reset(int _width, int _height);
    // Top-left corner for a _width x _height rectangle whose bottom stays at or above row
    // _limit; false (nothing changed) when there is no such place.
    bool Place(int _width, int _height, int _limit, int& _x, int& _y);
    // The lowest row used anywhere (0 when empty).
    int Bottom() const { return m_bottom; }

  private:
    void Cut(const RectInt& _used);
    std::vector<RectInt> m_free;
    int m_bottom = 0;
};

}  // namespace Engine::Render
