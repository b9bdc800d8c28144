#include "engine/render/moving_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reset.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/scene/node.h"

namespace Engine::Render {

namespace {

// Larger pictures are not made: the drawables then draw directly.
constexpr int kMaxSide = 4096;

// Frames over which a picture is filled.
constexpr size_t kFillFrames = 8;

long g_redraws = 0;

// Targets of pictures that ended, for the next ones: making a target costs a frame more than
// drawing into one. Two, for the two customers of a hand-over.
struct Spares {
    std::vector<std::shared_ptr<Texture>> textures;
    uint32_t generation = 0;  // the device they were made on
};
constexpr size_t kMaxSpares = 2;

Spares& Spare() {
    static Spares spares;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.MovingPicture", [] { Spare() = {}; });
    }
    if (spares.generation != Device::Generation()) {
        spares.textures.clear();
        spares.generation = Device::Generation();
    }
    return spares;
}

int RoundUp(int _pixels) {
    constexpr int kStep = 64;
    return std::min(kMaxSide, (_pixels + kStep - 1) / kStep * kStep);
}

// A cleared target at least _width x _height, a spare one when one fits.
std::shared_ptr<Texture> TakeTarget(int _width, int _height) {
    auto& spares = Spare().textures;
    for (auto it = spares.begin(); it != spares.end(); ++it) {
        if ((*it)->Width() >= _width && (*it)->Height() >= _height) {
            std::shared_ptr<Texture> texture = std::move(*it);
            spares.erase(it);
            return texture;
        }
    }
    // A little room, so that the next customer, a little larger, fits too.
    return Texture::CreateTarget(RoundUp(_width), RoundUp(_height), "moving picture", false);
}

void GiveBack(std::shared_ptr<Texture> _texture) {
    if (!_texture)
        return;
    auto& spares = Spare().textures;
    if (spares.size() >= kMaxSpares)
        spares.erase(spares.begin());
    spares.push_back(std::move(_texture));
}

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

bool Overlaps(const Rect& _a, const Rect& _b) {
    return _a.x <= _b.XMax() && _b.x <= _a.XMax() && _a.y <= _b.YMax() && _b.y <= _a.YMax();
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
    m_order.clear();
    m_filled = 0;
    m_begun = false;
    GiveBack(std::move(m_picture));
    m_picture.reset();
}

size_t MovingPicture::Held() const {
    return m_held.size();
}

void MovingPicture::Reserve(int _width, int _height, size_t _count) {
    if (Device::GetBackend() != Backend::OpenGL || _width <= 0 || _height <= 0)
        return;
    _count = std::min(_count, kMaxSpares);
    size_t fitting = 0;
    for (const std::shared_ptr<Texture>& t : Spare().textures)
        fitting += t->Width() >= _width && t->Height() >= _height;
    for (; fitting < _count; ++fitting) {
        std::shared_ptr<Texture> texture =
            Texture::CreateTarget(RoundUp(_width), RoundUp(_height), "moving picture", false);
        if (!texture)
            return;
        // Touched once now, so that its first picture does not pay for it.
        Draw::PushTarget(texture.get());
        if (!Draw::DrawingToFrame()) {
            Draw::ClearTarget(Color::Clear());
            Draw::PopTarget();
        }
        GiveBack(std::move(texture));
    }
}

void MovingPicture::ReleaseSpares() {
    Spare().textures.clear();
}

size_t MovingPicture::Spares() {
    return Spare().textures.size();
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

Rect MovingPicture::Order() {
    // Their order among themselves, as the frame would draw them.
    m_order.clear();
    m_filled = 0;
    Rect bounds;
    for (const Ref<Drawable>& ref : m_held) {
        Drawable* d = ref.Get();
        if (!d || !d->IsActiveAndEnabled())
            continue;
        bounds = m_order.empty() ? d->WorldBounds() : Union(bounds, d->WorldBounds());
        m_order.emplace_back(d);
    }
    std::stable_sort(m_order.begin(), m_order.end(),
                     [](const Ref<Drawable>& _a, const Ref<Drawable>& _b) {
                         return DrawsBefore(_a.Get(), _b.Get());
                     });
    return bounds;
}

bool MovingPicture::Begin(const DrawContext& _context) {
    const Rect bounds = Order();
    if (m_order.empty())
        return false;
    m_bounds = bounds;
    m_boundsAt = Flat(GetNode().Position());
    // Whole frame pixels, so that the picture lands on them pixel for pixel.
    const Rect pixels = OnScreen(_context.worldToScreen, bounds);
    const float x0 = std::floor(pixels.x) - 1.0f;
    // Only the frame's rows: what a slide across the frame never brings into view (a tall
    // customer's lower body) is neither cleared nor drawn.
    const float bottom = std::floor(pixels.y) - 1.0f, top = std::ceil(pixels.YMax()) + 1.0f;
    const float y0 = std::max(bottom, -1.0f);
    const float y1 = std::min(top, std::ceil(_context.screenSize.y) + 1.0f);
    m_rowsCut = y0 > bottom || y1 < top;
    const int width = static_cast<int>(std::ceil(pixels.XMax()) + 1.0f - x0);
    const int height = static_cast<int>(y1 - y0);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    if (!m_picture || m_picture->Width() < width || m_picture->Height() < height) {
        GiveBack(std::move(m_picture));
        m_picture = TakeTarget(width, height);
    }
    if (!m_picture)
        return false;
    Draw::PushTarget(m_picture.get());
    if (Draw::DrawingToFrame())  // the target could not be entered
        return false;
    Draw::ClearTarget(Color::Clear());
    Draw::PopTarget();
    m_drawnWith = _context.worldToScreen;
    m_drawnAt = m_boundsAt;
    m_corner = {x0, y0};
    m_size = {static_cast<float>(width), static_cast<float>(height)};
    ++g_redraws;
    return true;
}

bool MovingPicture::Fill(size_t _count, const DrawContext& _context, Vector2 _offset) {
    Draw::PushTarget(m_picture.get());
    if (Draw::DrawingToFrame())
        return false;
    // Where they are now, less the whole pixels the picture is moved by: each share lands
    // where the first would have put it, within half a pixel.
    DrawContext inside = _context;
    Transform2D shift;
    shift.tx = -m_corner.x - _offset.x;
    shift.ty = -m_corner.y - _offset.y;
    inside.worldToScreen = shift * _context.worldToScreen;
    inside.screenSize = {static_cast<float>(m_picture->Width()),
                         static_cast<float>(m_picture->Height())};
    inside.viewRect = WorldBounds();
    const size_t end = std::min(m_order.size(), m_filled + _count);
    for (; m_filled < end; ++m_filled)
        if (Drawable* d = m_order[m_filled].Get(); d && d->IsActiveAndEnabled())
            d->Submit(inside);
    Draw::PopTarget();
    return true;
}

void MovingPicture::DrawDirectly(size_t _from, const DrawContext& _context) {
    for (size_t i = _from; i < m_order.size(); ++i) {
        Drawable* d = m_order[i].Get();
        if (!d || !d->IsActiveAndEnabled())
            continue;
        // What the frame would leave out, as it does for every other drawable.
        const Rect b = d->WorldBounds();
        if ((b.width > 0.0f || b.height > 0.0f) && !Overlaps(b, _context.viewRect))
            continue;
        d->Submit(_context);
    }
}

void MovingPicture::Submit(const DrawContext& _context) {
    if (m_held.empty())
        return;
    // The frame it was made in is often one of building (a customer made and set going):
    // that one draws them directly, the picture begins on the next.
    if (!m_picture && !m_begun) {
        m_begun = true;
        Order();
        DrawDirectly(0, _context);
        return;
    }
    // A zoom or a turn of the camera draws the picture anew; a pan only moves it.
    if ((!m_picture || !SameShape(m_drawnWith, _context.worldToScreen)) && !Begin(_context)) {
        // Drawn directly this frame, in their own order.
        GiveBack(std::move(m_picture));
        m_picture.reset();
        DrawDirectly(0, _context);
        return;
    }
    const Vector2 moved = _context.worldToScreen.ApplyVector(Moved());
    const Vector2 panned{_context.worldToScreen.tx - m_drawnWith.tx,
                         _context.worldToScreen.ty - m_drawnWith.ty};
    // Whole pixels: the picture's pixels stay the frame's, unfiltered.
    const Vector2 offset{std::round(moved.x + panned.x), std::round(moved.y + panned.y)};
    // Moved up or down, the rows left out would show: begun anew.
    if (m_rowsCut && offset.y != 0.0f) {
        GiveBack(std::move(m_picture));
        m_picture.reset();
        Submit(_context);
        return;
    }
    // The picture is filled a share a frame, the rest drawn directly meanwhile: no frame
    // draws the whole customer on top of what it draws anyway.
    if (m_filled < m_order.size() &&
        !Fill((m_order.size() + kFillFrames - 1) / kFillFrames, _context, offset)) {
        m_picture.reset();
        DrawDirectly(0, _context);
        return;
    }
    // The picture fills the target's lower-left corner; texture rows count from the top.
    const float u = m_size.x / static_cast<float>(m_picture->Width());
    const float v = m_size.y / static_cast<float>(m_picture->Height());
    Draw::Rectangle(m_picture.get(),
                    {m_corner.x + offset.x, m_corner.y + offset.y, m_size.x, m_size.y},
                    {0.0f, 1.0f - v, u, v}, Color::White(), BlendMode::Premultiplied);
    DrawDirectly(m_filled, _context);
}

}  // namespace Engine::Render
