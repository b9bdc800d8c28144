// Budget: one frame (update + draw) of 2,000 tinted, alpha-blended 48 px sprites over a
// background, headless: about 11 ms at 1080x1920 on the OpenGL path (Mesa's CPU rasteriser);
// the software fallback is expected to be far slower (90-160 ms). Counters report the geometry
// submissions the engine made per frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>

#include "engine/core/reset.h"
#include "engine/random/seeded_random.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace {

using namespace Engine;
using namespace Engine::Render;

// Drifts its node a little every frame: the update half of the frame.
class Drift : public Component {
  public:
    Vector2 velocity;
    // Asks for the per-frame step, through which World::FrameWalk reaches OnFrame.
    uint8_t Steps() const override { return kStepFrame; }
    void OnFrame() override {
        Vector3 p = GetNode().LocalPosition();
        p.x += velocity.x * Time::Delta();
        p.y += velocity.y * Time::Delta();
        // The velocity turns only after the limit is passed. At a fixed frame time the next step
        // is as long as the last, so it brings the node back to about where it was before
        // crossing, and it does not flip again at once.
        if (std::fabs(p.x) > 8.0f)
            velocity.x = -velocity.x;
        if (std::fabs(p.y) > 14.0f)
            velocity.y = -velocity.y;
        GetNode().SetLocalPosition(p);
    }
};

std::shared_ptr<Texture> Disc(int _size) {
    Image image;
    image.width = image.height = _size;
    image.pixels.resize(static_cast<size_t>(_size) * _size);
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            float dx = (x + 0.5f) / _size * 2 - 1, dy = (y + 0.5f) / _size * 2 - 1;
            // Distance is 0 at the centre and 1 at the edge of the image. Alpha stays full up to
            // 0.875, is 0.5 at 0.9375 and reaches 0 at 1; for 48 pixels that is a soft rim 3
            // pixels wide.
            float a = Clamp01((1.0f - std::sqrt(dx * dx + dy * dy)) * 8.0f);
            image.At(x, y) = {255, 255, 255, ToByte(a)};
        }
    }
    return Texture::FromImage(image);
}

void BM_SpriteFrame(benchmark::State& state) {
    const bool software = state.range(0) == 1;
    const int width = static_cast<int>(state.range(1));
    // Keeps a 9:16 portrait frame: 540 gives 960 and 1080 gives 1920.
    const int height = width * 16 / 9;
    ResetAll();
    // SDL reads this hint when the video subsystem starts, so it has to be set before the next
    // line. The offscreen driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    DeviceSettings settings;
    settings.headless = true;
    settings.width = width;
    settings.height = height;
    settings.forceSoftware = software;
    if (!Device::Open(settings)) {
        state.SkipWithError("no renderer");
        return;
    }
    {
        // This inner block ends before the reset and Device::Close below, so its local sprite
        // handle is let go while the device is still open.
        Node* cameraNode = Node::Create("camera");
        auto* camera = cameraNode->AddComponent<Camera>();
        camera->orthographicSize = 15.0f;
        const float ppu =
            camera->PixelsPerUnit({static_cast<float>(width), static_cast<float>(height)});

        Image wall;
        wall.width = 270;
        wall.height = 480;
        wall.pixels.assign(static_cast<size_t>(wall.width) * wall.height,
                           Color32{123, 156, 180, 255});
        auto* background = Node::Create("background")->AddComponent<SpriteRenderer>();
        // 480 / 30 = 16 pixels a unit makes the wall 30 units high and 270 / 16 = 16.875 wide, the
        // frame's own proportions.
        background->sprite = Sprite::Create(Texture::FromImage(wall), wall.height / 30.0f);
        background->sortingOrder = -1;

        auto dot = Sprite::Create(Disc(48), ppu);  // 48 texels = 48 frame pixels
        // The fixed seed gives each run the same layout, so timings for the two renderers and
        // sizes can be compared.
        SeededRandom rng(7);
        for (int i = 0; i < 2000; ++i) {
            Node* node = Node::Create("sprite");
            // The same limits at which Drift turns, so sprites start inside the area they bounce
            // in.
            node->SetLocalPosition({rng.Range(-8.0f, 8.0f), rng.Range(-14.0f, 14.0f), 0.0f});
            auto* r = node->AddComponent<SpriteRenderer>();
            r->sprite = dot;
            // Alpha starts from a half: a draw of 0.4 gives 0.7. The sprites stay visible but
            // still need blending.
            r->color = Color(rng.NextFloat(), rng.NextFloat(), rng.NextFloat(),
                             0.5f + 0.5f * rng.NextFloat());
            node->AddComponent<Drift>()->velocity = {rng.Range(-2.0f, 2.0f),
                                                     rng.Range(-2.0f, 2.0f)};
        }
        World& world = World::Get();
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        int submissions = 0;
        for (auto _ : state) {
            // The time goes first because Drift reads Time::Delta during the walk, and the walk
            // comes before the draw so that the new positions are shown.
            Time::BeginFrame(1.0f / 60.0f);
            world.FrameWalk();
            Frame::DrawNow();
            // Overwritten on each pass, so the counter reports the last frame, not a sum.
            submissions = Device::Stats().geometrySubmissions;
            // Waits for the frame to be finished, as a capture would.
            SDL_RenderReadPixels(Device::Sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        }
        state.counters["submissions"] = submissions;
        state.counters["drawables"] = Device::Stats().drawables;
        state.SetLabel(std::string(software ? "software " : "OpenGL ") + std::to_string(width) +
                       "x" + std::to_string(height));
    }
    // Taken down in the reverse order of the setup: engine objects first, then the device they
    // draw with, then SDL's video.
    ResetAll();
    Device::Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
// The first argument picks the renderer, 1 forcing the software one, and the second the width, so
// both renderers are measured at both sizes.
BENCHMARK(BM_SpriteFrame)
    ->ArgNames({"software", "width"})
    ->Args({0, 540})
    ->Args({0, 1080})
    ->Args({1, 540})
    ->Args({1, 1080})
    ->Unit(benchmark::kMillisecond);

}  // namespace
