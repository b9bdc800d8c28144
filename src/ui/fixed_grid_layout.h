#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

namespace Vesk {

// Sizes the cells of a grid so that a fixed number of columns and rows always fills the
// grid's rectangle (square cells take the smaller side). Recomputed at the end of every frame.
class FixedGridLayout : public Engine::Component {
  public:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::GridLayout> gridLayoutGroup;
    int column = 3;
    int row = 3;
    bool square = false;

    // The cell size for a grid of _size with the grid's spacing and padding.
    static Engine::Vector2 CellSize(Engine::Vector2 _size, const Engine::UI::GridLayout& _grid,
                                    int _column, int _row, bool _square);

    uint8_t Steps() const override { return Engine::kStepLateFrame; }

  protected:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace Vesk
