#include "engine/render/frame.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/kept_picture.h"
#include "engine/render/mask.h"

namespace Engine::Render::Frame {
namespace {

struct Pass {
    int id;
    int order;
    std::string name;
    std::function<void()> draw;
};

struct FrameState {
    // Shared so a pass that removes passes (itself included) while it runs stays alive.
    std::vector<std::shared_ptr<Pass>> passes;
    int nextId = 1;
    bool everyFrame = false;
    bool requested = false;
    bool drawn = false;
    float windowDraws = 0.0f;
    Uint64 lastWindowDraw = 0;
    // Reused every frame, so a steady frame allocates nothing.
    std::vector<std::shared_ptr<Pass>> walk;
    std::vector<Drawable*> visible;
};

FrameState& F() {
    static FrameState state;
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        state.passes.push_back(std::make_shared<Pass>(Pass{0, kWorldPass, "World", [] {
                                                               if (Camera* camera = Camera::Main())
                                                                   DrawWorld(*camera);
                                                           }}));
        RegisterReset("Engine.Render.Frame", [] {
            F().requested = false;
            F().drawn = false;
            F().everyFrame = false;
            F().windowDraws = 0.0f;
        });
    }
    return state;
}

}  // namespace

int AddPass(int _order, std::string _name, std::function<void()> _draw) {
    FrameState& f = F();
    int id = f.nextId++;
    f.passes.push_back(
        std::make_shared<Pass>(Pass{id, _order, std::move(_name), std::move(_draw)}));
    // Passes of equal order run in the order they were added. The world pass is there first, so
    // another pass of order 0 draws over it and a negative order draws beneath it.
    std::stable_sort(f.passes.begin(), f.passes.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    return id;
}

void RemovePass(int _id) {
    if (_id == 0)
        return;
    std::erase_if(F().passes, [_id](const auto& p) { return p->id == _id; });
}

void SetDrawEveryFrame(bool _every) {
    F().everyFrame = _every;
}
bool DrawEveryFrame() {
    return F().everyFrame;
}
void RequestDraw() {
    F().requested = true;
}

void SetWindowDrawsPerSecond(float _draws) {
    F().windowDraws = _draws > 0.0f ? _draws : 0.0f;
}

bool ShouldDraw() {
    FrameState& f = F();
    if (!Device::IsOpen())
        return false;
    if (Device::Headless() || f.everyFrame || f.requested)
        return Device::Headless() ? f.everyFrame || f.requested : true;
    if (f.windowDraws <= 0.0f)
        return true;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double since = static_cast<double>(now - f.lastWindowDraw) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (since < 1.0 / f.windowDraws)
        return false;
    f.lastWindowDraw = now;
    return true;
}

void DrawNow() {
    FrameState& f = F();
    f.drawn = false;
    if (!Device::IsOpen())
        return;
    Device::Stats() = {};
    Device::RefreshSize();
    Camera* camera = Camera::Main();
    // The frame is opaque: masks rely on its alpha being 1 where they start.
    Color background = camera ? camera->backgroundColor : Color::Black();
    background.a = 1.0f;
    Draw::Clear(background);
    // Passes may add or remove passes: walk the ones there were when the frame began.
    f.walk.assign(f.passes.begin(), f.passes.end());
    // One pass's last shapes may share a batch with the next one's first: the order of the
    // drawing is the same either way.
    for (const std::shared_ptr<Pass>& pass : f.walk)
        pass->draw();
    Draw::Flush();
    f.walk.clear();
    f.drawn = true;
}

void DrawIfNeeded() {
    FrameState& f = F();
    f.drawn = false;
    if (ShouldDraw())
        DrawNow();
    // Cleared only after ShouldDraw has read it, and even when nothing was drawn, so a request
    // lasts for one frame at most. One made by a pass while drawing is dropped here too.
    f.requested = false;
}

void PresentIfDrawn() {
    if (F().drawn)
        Device::Present();
}

bool DrewThisFrame() {
    return F().drawn;
}

Rect WorldViewport(Vector2 _frameSize) {
    // A 1920 x 1080 frame gives a strip 607.5 wide starting at x 656.25; a 1000 x 2000 frame is
    // narrower than the aspect and is used whole.
    float width = std::min(_frameSize.x, _frameSize.y * kWorldAspect);
    return {(_frameSize.x - width) * 0.5f, 0.0f, width, _frameSize.y};
}

void DrawWorld(const Camera& _camera) {
    DrawContext context;
    context.camera = &_camera;
    context.screenSize = {static_cast<float>(Draw::TargetWidth()),
                          static_cast<float>(Draw::TargetHeight())};
    context.worldToScreen = _camera.WorldToScreenMatrix(context.screenSize);
    context.viewRect = _camera.ViewRect(context.screenSize);
    context.pixelsPerUnit = _camera.PixelsPerUnit(context.screenSize);
    // Particles and trails that leave the portrait strip would draw over the bars.
    const Rect viewport = WorldViewport(context.screenSize);
    const bool clipped = viewport.width < context.screenSize.x;
    if (clipped)
        Draw::PushClip(viewport);
    std::vector<Drawable*>& list = F().visible;
    Drawable::Visible(_camera, context.viewRect, list);
    // The still drawables at the start come from the kept picture when there is one.
    for (size_t i = KeptPicture::DrawLeading(list, context); i < list.size();) {
        MaskInteraction interaction = list[i]->maskInteraction;
        if (interaction == MaskInteraction::None) {
            list[i]->Submit(context);
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < list.size() && list[end]->maskInteraction == interaction)
            ++end;
        Masks::DrawRun(std::span<Drawable* const>(list.data() + i, end - i), interaction, context);
        i = end;
    }
    if (clipped)
        Draw::PopClip();
}

}  // namespace Engine::Render::Frame
