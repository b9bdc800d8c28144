/*
 * Draws runs of sprites that are cut by mask sprites, using two render targets and a small cache.
 * Masks::DrawRun first finds the visible masks and the screen rectangle they cover, then looks up
 * the run's cache entry and compares a hash of its inputs with the stored one. When they differ,
 * Render fills the mask target, draws the run into the content target and cuts it with the mask;
 * the finished content is then drawn to the frame as one rectangle. The enabled masks, the scratch
 * list and the cache entries all live in one shared state that a registered reset empties.
 */
#include "engine/render/mask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Engine::Render {
namespace {

// Targets grow in steps of this many pixels, so a mask that moves or breathes keeps its own.
constexpr int kTargetStep = 64;
// Runs remembered from frame to frame.
constexpr size_t kCachedRuns = 8;

// One masked run's targets, bounded by the masks' rectangle on screen and kept while its
// picture stays the same.
struct RunCache {
    // Compared as an address and not dereferenced here, so an entry may outlive its drawable.
    const Drawable* first = nullptr;  // which run it is
    std::shared_ptr<Texture> mask;
    // Holds the picture after the cut, so a cache hit needs neither the mask target nor the
    // drawables.
    std::shared_ptr<Texture> content;
    // Means something only while valid is true; a run that changes by itself leaves 0 here with
    // valid false.
    uint64_t signature = 0;
    bool valid = false;
    long usedFrame = 0;
};

// The raw pointers in visible are good for the current run only: each masked run refills the list.
// The references in enabled can be tested for life, which is why that list may hold masks that are
// already gone.
struct MaskState {
    std::vector<Ref<SpriteMask>> enabled;
    std::vector<SpriteMask*> visible;  // reused every run
    std::vector<RunCache> runs;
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

// Takes the corners counter-clockwise from the lowest x and y, the order that the texture
// rectangle in DrawMaskSprite relies on. The sprite must not be null; VisibleMasks drops such
// masks before it calls this.
void Corners(const SpriteMask& _mask, const Transform2D& _toScreen, Vector2 (&_out)[4]) {
    Rect b = _mask.sprite->LocalBounds();
    Transform2D t = _toScreen * _mask.GetNode().WorldTransform();
    _out[0] = t.Apply({b.x, b.y});
    _out[1] = t.Apply({b.XMax(), b.y});
    _out[2] = t.Apply({b.XMax(), b.YMax()});
    _out[3] = t.Apply({b.x, b.YMax()});
}

// Expects a mask that VisibleMasks let through, because the sprite is dereferenced unchecked. The
// region is divided by the texture size to get texture coordinates: a region 32 wide at x 64 in a
// 256 wide texture gives 0.25 and a width of 0.125.
void DrawMaskSprite(const SpriteMask& _mask, const Transform2D& _toScreen) {
    const Sprite& sprite = *_mask.sprite;
    Texture* texture = sprite.GetTexture().get();
    if (!texture)
        return;
    Vector2 corners[4];
    Corners(_mask, _toScreen, corners);
    RectInt r = sprite.Region();
    float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    Draw::Quad(texture, corners, {r.x / tw, r.y / th, r.width / tw, r.height / th}, Color::White());
}

// The masks the camera sees, and the frame pixels they cover (whole pixels, inside the frame).
RectInt VisibleMasks(const DrawContext& _context, int _w, int _h, std::vector<SpriteMask*>& _out) {
    SpriteMask::Enabled(_out);
    // Filtering comes before measuring, because Corners reads the sprite, and a mask on a layer
    // this camera does not see must not enlarge the rectangle.
    std::erase_if(_out, [&](SpriteMask* _m) {
        return !_m->sprite || !_m->sprite->GetTexture() ||
               !_context.camera->Sees(_m->GetNode().Layer());
    });
    // All four corners count, since a rotated mask's extremes can lie at any of them.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (SpriteMask* mask : _out) {
        Vector2 corners[4];
        Corners(*mask, _context.worldToScreen, corners);
        for (const Vector2& c : corners) {
            x0 = std::min(x0, c.x);
            y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x);
            y1 = std::max(y1, c.y);
        }
    }
    // Low edges round down and high edges round up so that partly covered pixels are included:
    // corners from 10.3 to 20.2 give 10 to 21, a width of 11.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(_w, static_cast<int>(std::ceil(x1)));
    int iy1 = std::min(_h, static_cast<int>(std::ceil(y1)));
    if (_out.empty() || ix1 <= ix0 || iy1 <= iy0)
        return {};
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// A target at least _w x _h, kept while it is big enough.
Texture* Fit(std::shared_ptr<Texture>& _target, int _w, int _h, const char* _name) {
    if (!_target || _target->Width() < _w || _target->Height() < _h || !_target->Sdl()) {
        // Rounds up to the next multiple of the step: 200 becomes 263 / 64 = 4 steps, or 256,
        // while 256 stays 256. The target can therefore be larger than asked, and callers must
        // work from its real size.
        const int w = (_w + kTargetStep - 1) / kTargetStep * kTargetStep;
        const int h = (_h + kTargetStep - 1) / kTargetStep * kTargetStep;
        _target = Texture::CreateTarget(w, h, _name);
    }
    return _target.get();
}

// Finds the run's entry by its first drawable alone; changes to the rest of the run show up in the
// signature instead. The reference points into the vector, so it holds only until another call
// adds an entry.
RunCache& CacheFor(const Drawable* _first) {
    MaskState& m = M();
    for (RunCache& run : m.runs) {
        if (run.first == _first)
            return run;
    }
    if (m.runs.size() < kCachedRuns) {
        m.runs.push_back({});
    } else {
        // With the cache full, the entry unused for longest gives way. Clearing it whole drops its
        // targets and its valid flag, so the new run cannot show the old one's picture.
        auto oldest = std::min_element(
            m.runs.begin(), m.runs.end(),
            [](const RunCache& _a, const RunCache& _b) { return _a.usedFrame < _b.usedFrame; });
        *oldest = {};
        oldest->first = _first;
        return *oldest;
    }
    m.runs.back().first = _first;
    return m.runs.back();
}

// What the run's picture depends on; false when part of it changes by itself.
bool RunSignature(std::span<Drawable* const> _run, std::span<SpriteMask* const> _masks,
                  const DrawContext& _context, RectInt _rect, MaskInteraction _interaction,
                  uint64_t& _out) {
    DrawHash hash;
    hash.Add(_rect);
    hash.Add(_interaction);
    hash.AddPlacement(_context.worldToScreen);
    // A new device generation changes the hash and so forces a redraw.
    hash.Add(Device::Generation());
    for (Drawable* d : _run) {
        // The address goes in along with the drawable's own inputs, in run order, so adding,
        // removing or reordering drawables changes the result.
        hash.Add(d);
        // Leaves _out untouched; DrawRun then marks the entry invalid, and the run is drawn again
        // next time.
        if (!d->Signature(hash))
            return false;
    }
    for (SpriteMask* mask : _masks) {
        hash.Add(mask->sprite.get());
        hash.AddPlacement(mask->GetNode().WorldTransform());
    }
    _out = hash.value;
    return true;
}

// Run order is paint order: later drawables blend over earlier ones.
void SubmitAll(std::span<Drawable* const> _run, const DrawContext& _context) {
    for (Drawable* d : _run)
        d->Submit(_context);
}

// Draws the masked run into the cache's targets: the union of the masks' alpha, the content,
// then the content cut by the union. The targets' lower-left corner is _rect's.
bool Render(RunCache& _run, std::span<Drawable* const> _drawables,
            std::span<SpriteMask* const> _masks, MaskInteraction _interaction,
            const DrawContext& _context, RectInt _rect) {
    Texture* mask = Fit(_run.mask, _rect.width, _rect.height, "mask");
    Texture* content = Fit(_run.content, _rect.width, _rect.height, "masked content");
    if (!mask || !content || !mask->Sdl() || !content->Sdl())
        return false;
    // A copy of the context with the view moved so that _rect's corner lands on the target's
    // origin: with _rect.x at 100, a point at screen x 130 is drawn at 30. Masks and drawables
    // must share this shift or the cut would be misplaced.
    DrawContext local = _context;
    Transform2D shift;
    shift.tx = -static_cast<float>(_rect.x);
    shift.ty = -static_cast<float>(_rect.y);
    local.worldToScreen = shift * _context.worldToScreen;
    // The mask must be finished and popped before the content pass, which reads it as a texture.
    Draw::PushTarget(mask);
    Draw::ClearTarget(Color::Clear());
    for (SpriteMask* m : _masks)
        DrawMaskSprite(*m, local.worldToScreen);
    Draw::PopTarget();
    Draw::PushTarget(content);
    Draw::ClearTarget(Color::Clear());
    SubmitAll(_drawables, local);
    // Uses the mask target's full size rather than _rect's, so its texels map one to one onto the
    // content even when the target was rounded up.
    const Rect whole{0.0f, 0.0f, static_cast<float>(mask->Width()),
                     static_cast<float>(mask->Height())};
    Draw::Rectangle(mask, whole, kFullUv, Color::White(),
                    _interaction == MaskInteraction::VisibleInsideMask ? BlendMode::MaskKeep
                                                                       : BlendMode::MaskCut);
    Draw::PopTarget();
    return true;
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
    const int w = Draw::TargetWidth(), h = Draw::TargetHeight();
    std::vector<SpriteMask*>& masks = m.visible;
    const RectInt rect = VisibleMasks(_context, w, h, masks);
    const bool inside = _interaction == MaskInteraction::VisibleInsideMask;
    if (!inside) {
        // Outside the masks' rectangle nothing is cut: those parts draw straight to the frame.
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        const float x0 = static_cast<float>(rect.x), y0 = static_cast<float>(rect.y);
        const float x1 = x0 + static_cast<float>(rect.width);
        const float y1 = y0 + static_cast<float>(rect.height);
        if (rect.width == 0 || rect.height == 0) {
            SubmitAll(_run, _context);
            return;
        }
        // Left and right strips take the full height, the other two only the gap between them, so
        // nothing is blended twice. In an 800 x 600 frame with a rectangle at 100, 50 of 200 x
        // 300, they are 100 x 600, 500 x 600, 200 x 50 and 200 x 250.
        const Rect strips[4] = {{0.0f, 0.0f, x0, fh},
                                {x1, 0.0f, fw - x1, fh},
                                {x0, 0.0f, x1 - x0, y0},
                                {x0, y1, x1 - x0, fh - y1}};
        for (const Rect& strip : strips) {
            if (strip.width <= 0.0f || strip.height <= 0.0f)
                continue;
            Draw::PushClip(strip);
            SubmitAll(_run, _context);
            Draw::PopClip();
        }
    }
    if (rect.width == 0 || rect.height == 0)
        return;  // inside no mask: nothing shows
    RunCache& run = CacheFor(_run.front());
    run.usedFrame = Time::FrameCount();
    uint64_t signature = 0;
    const bool steady = RunSignature(_run, masks, _context, rect, _interaction, signature);
    // The signature covers the inputs, and the remaining tests make sure that the stored target
    // still exists and is large enough to read from.
    const bool fresh = run.valid && steady && signature == run.signature && run.content &&
                       run.content->Sdl() && run.content->Width() >= rect.width &&
                       run.content->Height() >= rect.height;
    if (!fresh) {
        // An unsteady run is drawn but not marked valid, so its picture is used once.
        run.valid = Render(run, _run, masks, _interaction, _context, rect) && steady;
        run.signature = signature;
        if (!run.content || !run.content->Sdl()) {
            SubmitAll(_run, _context);
            return;
        }
    }
    // Drawn with ordinary blending onto a clear target, the content is premultiplied. It sits
    // in the target's lower-left corner, which is the bottom rows of its texture.
    Texture* content = run.content.get();
    const float tw = static_cast<float>(content->Width()),
                th = static_cast<float>(content->Height());
    // For a 200 x 150 rectangle in a 256 x 192 target, v starts at 42 / 192 = 0.21875, and both
    // extents are 0.78125.
    const Rect uv{0.0f, (th - static_cast<float>(rect.height)) / th,
                  static_cast<float>(rect.width) / tw, static_cast<float>(rect.height) / th};
    Draw::Rectangle(content,
                    {static_cast<float>(rect.x), static_cast<float>(rect.y),
                     static_cast<float>(rect.width), static_cast<float>(rect.height)},
                    uv, Color::White(), BlendMode::Premultiplied);
}

}  // namespace Masks

}  // namespace Engine::Render
