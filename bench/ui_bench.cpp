// Budgets: a screen of 500 interface elements (166 buttons of three elements each inside a
// grid, under one canvas) lays out and answers one tap's hit test in at most 0.02 ms a frame
// when nothing changed, and in at most 0.05 ms when one element moved.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"

namespace {

using namespace Engine::UI;

constexpr int kCells = 166;  // with the grid and the canvas: 500 elements

// Returns the face of the middle cell (the element that moves).
Engine::Node* BuildScreen() {
    Canvas::SetScreenSize({1080, 1920});
    Engine::Node* root = Engine::Node::Create("Canvas");
    root->AddComponent<Canvas>();
    Engine::Node* grid = CreateUiNode("Grid", root);
    RectOf(*grid).Stretch(48);
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {150, 100};
    layout->spacing = {12, 12};
    Engine::Node* moving = nullptr;
    for (int i = 0; i < kCells; ++i) {
        Engine::Node* cell = CreateUiNode("Cell" + std::to_string(i), grid);
        cell->AddComponent<Image>()->SetCornerRadius(24);
        cell->AddComponent<Button>();
        Engine::Node* face = CreateUiNode("Face", cell);
        RectOf(*face).Stretch(8);
        face->AddComponent<Image>()->SetTapTarget(false);
        Engine::Node* label = CreateUiNode("Label", face);
        RectOf(*label).Stretch();
        label->AddComponent<Text>()->SetText(std::to_string(i));
        if (i == kCells / 2)
            moving = face;
    }
    Canvas::LayoutAll();
    return moving;
}

void BM_UiLayoutAndHitTest(benchmark::State& _state) {
    Engine::ResetAll();
    Engine::Node* moving = BuildScreen();
    const bool move = _state.range(0) == 1;
    float y = 100.0f;
    float offset = 0.0f;
    for (auto _ : _state) {
        if (move) {
            offset = offset > 6.0f ? 0.0f : offset + 1.0f;
            RectOf(*moving).SetAnchoredPosition({0.0f, offset});
        }
        Canvas::LayoutAll();
        y = y > 1800.0f ? 100.0f : y + 37.0f;
        benchmark::DoNotOptimize(PointerRouter::HitTest({540.0f, y}));
    }
    Engine::ResetAll();
}
// 0: nothing changed; 1: one element moved.
BENCHMARK(BM_UiLayoutAndHitTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
