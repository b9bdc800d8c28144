#include "engine/render/moving_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/scene/node.h"

namespace Engine::Render {

namespace {

// Larger pictures are not made: the drawables then draw directly.
constexpr int kMaxSide = 4096;

long g_redraws = 0;

Vector2 Flat(Vector3 _p) {
    return {_p.x, _p.y};
}

Rect Union(const Rect& _a, const Rect& _b) {
    const float x = std::min(_a.x, _b.x), y = std::min(_a.y, _b.y);
    return {x, y, std::max(_a.XMax(), _b.XMax()) - x, std::max(_a.YMax(), _b.YMax()) - y};
}

// Pixels of the frame that _world covers under _t.
Rect OnScreen(const Transform2D& _t, const Rect& _world) {
    const Vector2 corners[4] = {_t.Apply({_world.x, _world.y}), _t.Apply({_world.XMax(), _world.y}),
                                _t.Apply({_world.XMax(), _world.YMax()}),
                                _t.Apply({_world.x, _world.YMax()})};
    Rect r{corners[0].x, corners[0].y, 0.0f, 0.0f};
    for (const Vector2& c : corners)
        r = Union(r, {c.x, c.y, 0.0f, 0.0f});
    return r;
}

bool SameShape(const Transform2D& _a, const Transform2D& _b) {
    return _a.a == _b.a && _a.b == _b.b && _a.c == _b.c && _a.d == _b.d;
}

}  // namespace

// Only a drawable that can say what it draws, knows where, and meets no mask can be kept.
static bool Keepable(Drawable& _d) {
    DrawHash hash;
    const Rect bounds = _d.WorldBounds();
    return _d.maskInteraction == MaskInteraction::None && _d.Signature(hash) &&
           (bounds.width > 0.0f || bounds.height > 0.0f);
}

void MovingPicture::OnEnable() {
    Drawable::OnEnable();
    Hold();
}

void MovingPicture::OnDisable() {
    Release();
    Drawable::OnDisable();
}

void MovingPicture::Hold() {
    Release();
    if (Device::GetBackend() != Backend::OpenGL)
        return;
    std::vector<Drawable*> found;
    GetNode().GetComponentsInChildren<Drawable>(found);
    const Drawable* lowest = nullptr;
    for (Drawable* d : found) {
        if (d == this || !d->IsActiveAndEnabled() || d->m_inPicture || !Keepable(*d))
            continue;
        if (!lowest || d->sortingLayer < lowest->sortingLayer ||
            (d->sortingLayer == lowest->sortingLayer && d->sortingOrder < lowest->sortingOrder))
            lowest = d;
        m_bounds = m_held.empty() ? d->WorldBounds() : Union(m_bounds, d->WorldBounds());
        d->m_inPicture = true;
        m_held.emplace_back(d);
    }
    // The picture is drawn where the lowest of them would be.
    if (lowest) {
        sortingLayer = lowest->sortingLayer;
        sortingOrder = lowest->sortingOrder;
    }
    m_boundsAt = Flat(GetNode().Position());
}

void MovingPicture::Release() {
    for (const Ref<Drawable>& ref : m_held)
        if (Drawable* d = ref.Get())
            d->m_inPicture = false;
    m_held.clear();
    m_picture.reset();
}

size_t MovingPicture::Held() const {
    return m_held.size();
}

long MovingPicture::Redraws() {
    return g_redraws;
}

Vector2 MovingPicture::Moved() const {
    const Vector2 now = Flat(GetNode().Position());
    return {now.x - m_drawnAt.x, now.y - m_drawnAt.y};
}

Rect MovingPicture::WorldBounds() const {
    if (m_held.empty())
        return {};
    const Vector2 now = Flat(GetNode().Position());
    return {m_bounds.x + now.x - m_boundsAt.x, m_bounds.y + now.y - m_boundsAt.y, m_bounds.width,
            m_bounds.height};
}

bool MovingPicture::Capture(const DrawContext& _context) {
    // Their order among themselves, as the frame would draw them.
    std::vector<Drawable*> held;
    Rect bounds;
    for (const Ref<Drawable>& ref : m_held) {
        Drawable* d = ref.Get();
        if (!d || !d->IsActiveAndEnabled())
            continue;
        bounds = held.empty() ? d->WorldBounds() : Union(bounds, d->WorldBounds());
        held.push_back(d);
    }
    if (held.empty())
        return false;
    std::stable_sort(held.begin(), held.end(),
                     [](const Drawable* _a, const Drawable* _b) { return DrawsBefore(_a, _b); });
    m_bounds = bounds;
    m_boundsAt = Flat(GetNode().Position());
    // Whole frame pixels, so that the picture lands on them pixel for pixel.
    const Rect pixels = OnScreen(_context.worldToScreen, bounds);
    const float x0 = std::floor(pixels.x) - 1.0f, y0 = std::floor(pixels.y) - 1.0f;
    const int width = static_cast<int>(std::ceil(pixels.XMax()) + 1.0f - x0);
    const int height = static_cast<int>(std::ceil(pixels.YMax()) + 1.0f - y0);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    if (!m_picture || m_picture->Width() != width || m_picture->Height() != height)
        m_picture = Texture::CreateTarget(width, height, "moving picture", false);
    if (!m_picture)
        return false;
    Draw::PushTarget(m_picture.get());
    if (Draw::DrawingToFrame())  // the target could not be entered
        return false;
    Draw::ClearTarget(Color::Clear());
    DrawContext inside = _context;
    Transform2D shift;
    shift.tx = -x0;
    shift.ty = -y0;
    inside.worldToScreen = shift * _context.worldToScreen;
    inside.screenSize = {static_cast<float>(width), static_cast<float>(height)};
    inside.viewRect = bounds;
    for (Drawable* d : held)
        d->Submit(inside);
    Draw::PopTarget();
    m_drawnWith = _context.worldToScreen;
    m_drawnAt = m_boundsAt;
    m_corner = {x0, y0};
    ++g_redraws;
    return true;
}

void MovingPicture::Submit(const DrawContext& _context) {
    if (m_held.empty())
        return;
    // A zoom or a turn of the camera draws the picture anew; a pan only moves it.
    if (!m_picture || !SameShape(m_drawnWith, _context.worldToScreen)) {
        if (!Capture(_context)) {
            // Drawn directly this frame, in their own order.
            std::vector<Drawable*> held;
            for (const Ref<Drawable>& ref : m_held)
                if (Drawable* d = ref.Get(); d && d->IsActiveAndEnabled())
                    held.push_back(d);
            std::stable_sort(held.begin(), held.end(), [](const Drawable* _a, const Drawable* _b) {
                return DrawsBefore(_a, _b);
            });
            for (Drawable* d : held)
                d->Submit(_context);
            m_picture.reset();
            return;
        }
    }
    const Vector2 moved = _context.worldToScreen.ApplyVector(Moved());
    const Vector2 panned{_context.worldToScreen.tx - m_drawnWith.tx,
                         _context.worldToScreen.ty - m_drawnWith.ty};
    // Whole pixels: the picture's pixels stay the frame's, unfiltered.
    const float x = m_corner.x + std::round(moved.x + panned.x);
    const float y = m_corner.y + std::round(moved.y + panned.y);
    Draw::Rectangle(
        m_picture.get(),
        {x, y, static_cast<float>(m_picture->Width()), static_cast<float>(m_picture->Height())},
        kFullUv, Color::White(), BlendMode::Premultiplied);
}

}  // namespace Engine::Render
