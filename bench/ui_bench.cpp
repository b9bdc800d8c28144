// Budget: a screen of 500 interface elements (120 buttons with a face and a label inside a
// grid, under one canvas) lays out and answers one tap's hit test in under 1 ms a frame.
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

void BuildScreen() {
    Canvas::SetScreenSize({1080, 1920});
    Engine::Node* root = Engine::Node::Create("Canvas");
    root->AddComponent<Canvas>();
    Engine::Node* grid = CreateUiNode("Grid", root);
    RectOf(*grid).Stretch(48);
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {150, 120};
    layout->spacing = {12, 12};
    for (int i = 0; i < 120; ++i) {
        Engine::Node* cell = CreateUiNode("Cell" + std::to_string(i), grid);
        cell->AddComponent<Image>()->SetCornerRadius(24);
        cell->AddComponent<Button>();
        Engine::Node* face = CreateUiNode("Face", cell);
        RectOf(*face).Stretch(8);
        face->AddComponent<Image>()->SetTapTarget(false);
        Engine::Node* label = CreateUiNode("Label", face);
        RectOf(*label).Stretch();
        label->AddComponent<Text>()->SetText(std::to_string(i));
    }
}

void BM_UiLayoutAndHitTest(benchmark::State& _state) {
    Engine::ResetAll();
    BuildScreen();
    float y = 100.0f;
    for (auto _ : _state) {
        Canvas::LayoutAll();
        y = y > 1800.0f ? 100.0f : y + 37.0f;
        benchmark::DoNotOptimize(PointerRouter::HitTest({540.0f, y}));
    }
    Engine::ResetAll();
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
