// Budget, per frame of a steady scene drawn headless on the OpenGL path, run with
// LP_NUM_THREADS=2 (the CPU rasteriser on two threads, as on a small machine):
//   - batches (SDL_RenderGeometry submissions, the "batches" counter) <= 12 for the engine's
//     demo scene, the widget gallery and a screen of 40 widgets;
//   - heap allocations 0: "draw_allocs_per_frame" counts the late walk and the drawing,
//     "allocs_per_frame" the whole frame (layout and scene code included);
//   - frame time (update + draw, waiting for the pixels) <= 16.7 ms at 1080x1920 and
//     <= 8 ms at 540x960.
// Those scenes stay as references; what a player sees is BM_PlayerFrame, at 1080x1920:
//   - a customer in the chair, idle: median frame <= 16.7 ms;
//   - a cut in progress (the saw along bench/saw_cut.rec, 450 frames): median <= 16.7 ms and
//     "p99_ms" <= 25 ms;
//   - batches ("batches_max") <= 12 in both, and no render target entered in a steady frame,
//     which would make the game wait for the rasteriser: "target_switches_max" is 2 only in
//     the frames that draw the kept picture of the still drawables again ("kept_redraws").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "bench_host.h"
#include "engine/demo/demo_scene.h"
#include "engine/render/atlas.h"
#include "engine/render/device.h"
#include "engine/render/kept_picture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gallery_scene.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "player_scene.h"

namespace {

using namespace Engine;

constexpr const char* kFortyWidgets = "BenchFortyWidgets";

// A shop-like grid: 40 cards, each a rounded panel with an icon, a price and a name.
void BuildFortyWidgets(Scene&) {
    Node* root = Node::Create("Canvas");
    root->AddComponent<UI::Canvas>();
    Node* back = UI::CreateUiNode("Background", root);
    UI::RectOf(*back).Stretch();
    back->AddComponent<UI::Image>()->SetColor(Color::FromHex(0x3B2A4A));
    Node* grid = UI::CreateUiNode("Grid", root);
    UI::RectOf(*grid).Stretch(48);
    auto* layout = grid->AddComponent<UI::GridLayout>();
    layout->cellSize = {236, 300};
    layout->spacing = {16, 16};
    auto icon = Render::Textures::LoadSprite("art/engine_dot.png");
    for (int i = 0; i < 40; ++i) {
        Node* card = UI::CreateUiNode("Card" + std::to_string(i), grid);
        auto* panel = card->AddComponent<UI::Image>();
        panel->SetColor(Color::FromHex(i % 2 ? 0xFFF1E6 : 0xE8508F));
        panel->SetCornerRadius(36);
        Node* picture = UI::CreateUiNode("Icon", card);
        UI::RectOf(*picture).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        UI::RectOf(*picture).SetSizeDelta({140, 140});
        UI::RectOf(*picture).SetAnchoredPosition({0, 30});
        auto* image = picture->AddComponent<UI::Image>();
        image->SetSprite(icon);
        image->SetPreserveAspect(true);
        Node* price = UI::CreateUiNode("Price", card);
        UI::RectOf(*price).SetAnchors({0, 0}, {1, 0});
        UI::RectOf(*price).SetPivot({0.5f, 0});
        UI::RectOf(*price).SetSizeDelta({0, 80});
        auto* text = price->AddComponent<UI::Text>();
        text->SetText(std::to_string(100 * (i + 1)));
        text->face = Render::FontFace::Title;
        text->fontSize = 64;
        text->outline = 5;
        Node* name = UI::CreateUiNode("Name", card);
        UI::RectOf(*name).SetAnchors({0, 1}, {1, 1});
        UI::RectOf(*name).SetPivot({0.5f, 1});
        UI::RectOf(*name).SetSizeDelta({0, 60});
        auto* label = name->AddComponent<UI::Text>();
        label->SetText("Tool " + std::to_string(i + 1));
        label->fontSize = 40;
        label->SetColor(Color::FromHex(0x3B2A4A));
    }
}

const char* SceneName(int _which) {
    switch (_which) {
        case 0:
            return Demo::kSceneName;
        case 1:
            return UI::Gallery::kSceneName;
        default:
            return kFortyWidgets;
    }
}

void BM_SceneFrame(benchmark::State& _state) {
    const int which = static_cast<int>(_state.range(0));
    const int width = static_cast<int>(_state.range(1));
    const int height = width * 16 / 9;
    {
        Bench::HeadlessHost host(width, height);
        if (!host.Started()) {
            _state.SkipWithError("no renderer");
            return;
        }
        Demo::Register();
        UI::Gallery::Register();
        SceneManager::Register(kFortyWidgets, BuildFortyWidgets);
        Bench::LoadScene(SceneName(which));
        for (int i = 0; i < 120; ++i)  // past loading and the first glyphs
            host.Frame();
        long frames = 0;
        long allocations = 0;
        const long drawBefore = host.DrawAllocations();
        double longest = 0.0;
        int batches = 0;
        for (auto _ : _state) {
            long before = Bench::Allocations();
            Bench::TraceAllocations(true);
            double ms = host.Frame();
            Bench::TraceAllocations(false);
            allocations += Bench::Allocations() - before;
            _state.SetIterationTime(ms / 1000.0);
            longest = std::max(longest, ms);
            batches = std::max(batches, host.Submissions());
            ++frames;
        }
        _state.counters["batches"] = batches;
        _state.counters["allocs_per_frame"] =
            frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
        _state.counters["draw_allocs_per_frame"] =
            frames ? static_cast<double>(host.DrawAllocations() - drawBefore) /
                         static_cast<double>(frames)
                   : 0.0;
        _state.counters["longest_ms"] = longest;
        _state.counters["atlas_pages"] = Render::Atlas::PageCount();
        _state.counters["atlas_uploads"] = Render::Atlas::Uploads();
        _state.counters["atlas_evictions"] = Render::Atlas::Evictions();
        _state.SetLabel(std::string(SceneName(which)) + " " + Bench::SizeLabel(width, height));
    }
}
BENCHMARK(BM_SceneFrame)
    ->ArgNames({"scene", "width"})
    ->ArgsProduct({{0, 1, 2}, {540, 1080}})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// A customer in the chair, idle (0) or being cut with the saw from a recording (1).
void BM_PlayerFrame(benchmark::State& _state) {
    const auto kind =
        _state.range(0) == 0 ? Bench::PlayerScene::Kind::Idle : Bench::PlayerScene::Kind::Cutting;
    const int width = static_cast<int>(_state.range(1));
    Bench::PlayerScene scene(width, kind);
    if (!scene.Started()) {
        _state.SkipWithError("no renderer, or the sandbox did not start");
        return;
    }
    for (int i = 0; i < 60; ++i)  // the customer settles; the drag starts on frame 61
        scene.Frame();
    std::vector<double> times, batches;
    int switches = 0;
    const long redrawsBefore = Render::KeptPicture::Stats().redraws;
    for (auto _ : _state) {
        const double ms = scene.Frame();
        _state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
        batches.push_back(scene.Submissions());
        switches = std::max(switches, Render::Device::Stats().targetSwitches);
    }
    _state.counters["target_switches_max"] = switches;
    _state.counters["atlas_pages"] = Render::Atlas::PageCount();
    _state.counters["kept_redraws"] =
        static_cast<double>(Render::KeptPicture::Stats().redraws - redrawsBefore);
    _state.counters["median_ms"] = Bench::Percentile(times, 0.5);
    _state.counters["p95_ms"] = Bench::Percentile(times, 0.95);
    _state.counters["p99_ms"] = Bench::Percentile(times, 0.99);
    _state.counters["max_ms"] = Bench::Percentile(times, 1.0);
    _state.counters["batches_median"] = Bench::Percentile(batches, 0.5);
    _state.counters["batches_max"] = Bench::Percentile(batches, 1.0);
    _state.SetLabel(
        std::string(kind == Bench::PlayerScene::Kind::Idle ? "customer idle" : "cut in progress") +
        " " + Bench::SizeLabel(width, width * 16 / 9));
}
BENCHMARK(BM_PlayerFrame)
    ->ArgNames({"cutting", "width"})
    ->ArgsProduct({{0, 1}, {1080}})
    ->UseManualTime()
    ->Iterations(450)
    ->Unit(benchmark::kMillisecond);

}  // namespace
