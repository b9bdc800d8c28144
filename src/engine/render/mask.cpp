#include "engine/render/mask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/bounding_rect.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/scene/node.h"

namespace Engine::Render {
namespace {

struct MaskState {
    std::vector<Ref<SpriteMask>> enabled;
    // Reused every run.
    std::vector<SpriteMask*> visible;
    std::vector<Rect> bounds;
    uint32_t warnedGeneration = 0;
};

// The reset is registered on the first use only, since registering per call would pile up
// handlers. Resetting assigns a fresh state, which also lets go of the cached targets.
MaskState& M() {
    static MaskState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Masks", [] { M() = {}; });
    }
    return state;
}

// The corners of _b, a rectangle in the mask sprite's local units.
void Corners(const SpriteMask& _mask, const Rect& _b, const Transform2D& _toScreen,
             Vector2 (&_out)[4]) {
    const Rect& b = _b;
    Transform2D t = _toScreen * _mask.GetNode().WorldTransform();
    _out[0] = t.Apply({b.x, b.y});
    _out[1] = t.Apply({b.XMax(), b.y});
    _out[2] = t.Apply({b.XMax(), b.YMax()});
    _out[3] = t.Apply({b.x, b.YMax()});
}

void DrawMaskSprite(const SpriteMask& _mask, const Transform2D& _toScreen, BlendMode _blend) {
    const Sprite& sprite = *_mask.sprite;
    Texture* texture = sprite.GetTexture().get();
    if (!texture)
        return;
    // Only the part that holds pixels: cutting with transparent ones takes nothing away.
    Vector2 corners[4];
    Corners(_mask, sprite.DrawnBounds(), _toScreen, corners);
    Draw::Quad(texture, corners, sprite.DrawnUv(), Color::White(), _blend);
}

// The masks the camera sees.
void VisibleMasks(const DrawContext& _context, std::vector<SpriteMask*>& _out) {
    SpriteMask::Enabled(_out);
    std::erase_if(_out, [&](SpriteMask* _m) {
        return !_m->sprite || !_m->sprite->GetTexture() ||
               !_context.camera->Sees(_m->GetNode().Layer());
    });
}

// A world rectangle in frame pixels, grown to whole pixels.
Rect ToScreen(const Rect& _world, const Transform2D& _toScreen) {
    const Vector2 c[4] = {_toScreen.Apply({_world.x, _world.y}),
                          _toScreen.Apply({_world.XMax(), _world.y}),
                          _toScreen.Apply({_world.XMax(), _world.YMax()}),
                          _toScreen.Apply({_world.x, _world.YMax()})};
    const Rect box = BoundingRect(c);
    const float x0 = std::floor(box.x) - 1.0f;
    const float y0 = std::floor(box.y) - 1.0f;
    return {x0, y0, std::ceil(box.XMax()) + 1.0f - x0, std::ceil(box.YMax()) + 1.0f - y0};
}

bool Overlap(const Rect& _a, const Rect& _b) {
    return _a.x < _b.XMax() && _b.x < _a.XMax() && _a.y < _b.YMax() && _b.y < _a.YMax();
}

Rect Union(const Rect& _a, const Rect& _b) {
    const float x0 = std::min(_a.x, _b.x), y0 = std::min(_a.y, _b.y);
    return {x0, y0, std::max(_a.XMax(), _b.XMax()) - x0, std::max(_a.YMax(), _b.YMax()) - y0};
}

// Run order is paint order: later drawables blend over earlier ones.
void SubmitAll(std::span<Drawable* const> _run, const DrawContext& _context) {
    for (Drawable* d : _run)
        d->Submit(_context);
}

// The frame is opaque, so its alpha starts at 1 everywhere: the masks take their alpha away,
// leaving 1 outside them and what they do not cover under them.
void CutMasks(std::span<SpriteMask* const> _masks, const DrawContext& _context) {
    for (SpriteMask* mask : _masks)
        DrawMaskSprite(*mask, _context.worldToScreen, BlendMode::AlphaCut);
}

void RestoreOpaque(const Rect& _area) {
    Draw::Rectangle(nullptr, _area, kFullUv, Color::White(), BlendMode::AlphaWrite);
}

}  // namespace

std::vector<SpriteMask*> SpriteMask::Enabled() {
    std::vector<SpriteMask*> out;
    Enabled(out);
    return out;
}

// Masks whose node is inactive stay registered and are only left out of the result.
void SpriteMask::Enabled(std::vector<SpriteMask*>& _out) {
    auto& list = M().enabled;
    // Dead references go first, because the loop below calls through each one.
    std::erase_if(list, [](const Ref<SpriteMask>& r) { return !r.Alive(); });
    _out.clear();
    for (auto& r : list) {
        if (r->IsActiveAndEnabled())
            _out.push_back(r.Get());
    }
}

void SpriteMask::OnEnable() {
    M().enabled.emplace_back(this);
}
void SpriteMask::OnDisable() {
    std::erase(M().enabled, Ref<SpriteMask>(this));
}

namespace Masks {

void DrawRun(std::span<Drawable* const> _run, MaskInteraction _interaction,
             const DrawContext& _context) {
    MaskState& m = M();
    if (!Device::SupportsMasks() || _interaction == MaskInteraction::None || _run.empty()) {
        if (_interaction != MaskInteraction::None && m.warnedGeneration != Device::Generation()) {
            m.warnedGeneration = Device::Generation();
            Log::Info("Sprite masks are ignored on the software renderer");
        }
        SubmitAll(_run, _context);
        return;
    }
    const bool inside = _interaction == MaskInteraction::VisibleInsideMask;
    std::vector<SpriteMask*>& masks = m.visible;
    VisibleMasks(_context, masks);
    if (masks.empty()) {
        if (!inside)
            SubmitAll(_run, _context);
        return;  // inside no mask: nothing shows
    }
    // Where the run draws, in frame pixels; a drawable without bounds may draw anywhere.
    const Rect frame{0.0f, 0.0f, static_cast<float>(Draw::TargetWidth()),
                     static_cast<float>(Draw::TargetHeight())};
    std::vector<Rect>& bounds = m.bounds;
    bounds.clear();
    Rect area;
    for (Drawable* d : _run) {
        const Rect world = d->WorldBounds();
        const Rect screen = world.width > 0.0f && world.height > 0.0f
                                ? ToScreen(world, _context.worldToScreen)
                                : frame;
        area = bounds.empty() ? screen : Union(area, screen);
        bounds.push_back(screen);
    }
    if (!Overlap(area, frame))
        return;
    // The masks' cut lives in the frame's alpha for as long as the run draws: for each group of
    // drawables that do not overlap, their alpha times what shows of them replaces it, then
    // their colours blend in by that. The frame is opaque again afterwards. No render target
    // is needed, so nothing waits for the rasteriser.
    Draw::PushClip(area);
    for (size_t first = 0; first < _run.size();) {
        size_t end = first + 1;
        while (end < _run.size()) {
            bool alone = true;
            for (size_t i = first; i < end && alone; ++i)
                alone = !Overlap(bounds[i], bounds[end]);
            if (!alone)
                break;
            ++end;
        }
        const std::span<Drawable* const> group = _run.subspan(first, end - first);
        if (first > 0)
            RestoreOpaque(area);  // the group before replaced the cut where it drew
        CutMasks(masks, _context);
        Draw::SetBlendOverride(inside ? BlendMode::AlphaCoverageOfCut : BlendMode::AlphaCoverage);
        SubmitAll(group, _context);
        Draw::SetBlendOverride(BlendMode::ByAlpha);
        SubmitAll(group, _context);
        Draw::ClearBlendOverride();
        first = end;
    }
    RestoreOpaque(area);
    Draw::PopClip();
}

}  // namespace Masks

}  // namespace Engine::Render
