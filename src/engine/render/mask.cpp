#include "engine/render/mask.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Engine::Render {
namespace {

struct MaskState {
    std::vector<Ref<SpriteMask>> enabled;
    std::shared_ptr<Texture> maskTarget;
    std::shared_ptr<Texture> contentTarget;
    long maskFrame = -1;
    uint32_t maskGeneration = 0;
    uint32_t warnedGeneration = 0;
};

MaskState& M() {
    static MaskState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Masks", [] { M() = {}; });
    }
    return state;
}

std::shared_ptr<Texture>& Sized(std::shared_ptr<Texture>& _target, int _w, int _h,
                                const char* _name) {
    if (!_target || _target->Width() != _w || _target->Height() != _h) {
        _target = Texture::CreateTarget(_w, _h, _name);
    }
    return _target;
}

void DrawMaskSprite(const SpriteMask& _mask, const DrawContext& _context) {
    const Sprite& sprite = *_mask.sprite;
    Texture* texture = sprite.GetTexture().get();
    if (!texture)
        return;
    Rect b = sprite.LocalBounds();
    Transform2D t = _context.worldToScreen * _mask.GetNode().WorldTransform();
    const Vector2 corners[4] = {t.Apply({b.x, b.y}), t.Apply({b.XMax(), b.y}),
                                t.Apply({b.XMax(), b.YMax()}), t.Apply({b.x, b.YMax()})};
    RectInt r = sprite.Region();
    float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    Draw::Quad(texture, corners, {r.x / tw, r.y / th, r.width / tw, r.height / th}, Color::White());
}

// The union of every visible mask's alpha, built once a frame.
Texture* MaskTexture(const DrawContext& _context, int _w, int _h) {
    MaskState& m = M();
    Texture* target = Sized(m.maskTarget, _w, _h, "mask").get();
    if (!target)
        return nullptr;
    if (m.maskFrame == Time::FrameCount() && m.maskGeneration == Device::Generation())
        return target;
    m.maskFrame = Time::FrameCount();
    m.maskGeneration = Device::Generation();
    Draw::PushTarget(target);
    Draw::ClearTarget(Color::Clear());
    for (SpriteMask* mask : SpriteMask::Enabled()) {
        if (mask->sprite && _context.camera->Sees(mask->GetNode().Layer()))
            DrawMaskSprite(*mask, _context);
    }
    Draw::PopTarget();
    return target;
}

}  // namespace

std::vector<SpriteMask*> SpriteMask::Enabled() {
    auto& list = M().enabled;
    std::erase_if(list, [](const Ref<SpriteMask>& r) { return !r.Alive(); });
    std::vector<SpriteMask*> out;
    for (auto& r : list) {
        if (r->IsActiveAndEnabled())
            out.push_back(r.Get());
    }
    return out;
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
    if (!Device::SupportsMasks() || _interaction == MaskInteraction::None) {
        if (_interaction != MaskInteraction::None && m.warnedGeneration != Device::Generation()) {
            m.warnedGeneration = Device::Generation();
            Log::Info("Sprite masks are ignored on the software renderer");
        }
        for (Drawable* d : _run)
            d->Submit(_context);
        return;
    }
    int w = Draw::TargetWidth(), h = Draw::TargetHeight();
    Texture* mask = MaskTexture(_context, w, h);
    Texture* content = Sized(m.contentTarget, w, h, "masked content").get();
    if (!mask || !content) {
        for (Drawable* d : _run)
            d->Submit(_context);
        return;
    }
    const Rect frame{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
    Draw::PushTarget(content);
    Draw::ClearTarget(Color::Clear());
    for (Drawable* d : _run)
        d->Submit(_context);
    Draw::Rectangle(mask, frame, kFullUv, Color::White(),
                    _interaction == MaskInteraction::VisibleInsideMask ? BlendMode::MaskKeep
                                                                       : BlendMode::MaskCut);
    Draw::PopTarget();
    // Drawn with ordinary blending onto a clear target, the content is premultiplied.
    Draw::Rectangle(content, frame, kFullUv, Color::White(), BlendMode::Premultiplied);
}

}  // namespace Masks

}  // namespace Engine::Render
