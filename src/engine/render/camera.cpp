/*
 * Keeps track of the enabled cameras, picks the one to draw with and converts between world units
 * and frame pixels. OnEnable and OnDisable maintain a shared list in enabling order, which Main
 * falls back on when the camera chosen through MakeMain is gone or inactive. Both conversion
 * directions use one matrix, built from the node's position, the optional shake and the pixel
 * scale, so they undo each other only when given the same screen size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/render/device.h"
#include "engine/scene/node.h"

namespace Engine::Render {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> enabled;
    Ref<Camera> main;
};

Cameras& C() {
    static Cameras cameras;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.Camera", [] { C() = {}; });
    }
    return cameras;
}

}  // namespace

// An inactive main camera is passed over but not forgotten: its Ref stays, so it takes over again
// once it is active.
Camera* Camera::Main() {
    Cameras& c = C();
    if (Camera* m = c.main.Get(); m && m->IsActiveAndEnabled())
        return m;
    // Dead entries go first because the loop below dereferences each Ref without checking it.
    std::erase_if(c.enabled, [](const Ref<Camera>& r) { return !r.Alive(); });
    for (auto& r : c.enabled) {
        if (r->IsActiveAndEnabled())
            return r.Get();
    }
    return nullptr;
}

void Camera::MakeMain() {
    C().main = this;
}

void Camera::OnEnable() {
    C().enabled.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(C().enabled, Ref<Camera>(this));
}

Vector2 Camera::ViewPosition() const {
    Vector2 node = GetNode().Position().XY();
    if (!m_viewShake)
        return node;
    // The view-space origin maps back to the world through the shake's inverse.
    return node + m_viewShake->Inverse().Apply({0.0f, 0.0f});
}

Vector2 Camera::FrameSize() {
    if (Device::IsOpen())
        return {static_cast<float>(Device::Width()), static_cast<float>(Device::Height())};
    return {static_cast<float>(Platform::ScreenWidth()),
            static_cast<float>(Platform::ScreenHeight())};
}

float Camera::PixelsPerUnit(Vector2 _screenSize) const {
    // The floor keeps the division below finite for a zero or negative size.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    // With a size of 5 and a frame 960 pixels high this is 960 / 10 = 96 pixels per unit.
    return _screenSize.y / (2.0f * size);
}

Transform2D Camera::WorldToScreenMatrix(Vector2 _screenSize) const {
    float ppu = PixelsPerUnit(_screenSize);
    Vector2 node = GetNode().Position().XY();
    Transform2D toView;  // world to view space: the node's position at the origin
    toView.tx = -node.x;
    toView.ty = -node.y;
    if (m_viewShake)
        toView = *m_viewShake * toView;
    Transform2D toScreen;
    toScreen.a = ppu;
    toScreen.d = ppu;
    toScreen.tx = _screenSize.x * 0.5f;
    toScreen.ty = _screenSize.y * 0.5f;
    // The right-hand transform applies first: without a shake, a node at (2, 3) goes to (0, 0) in
    // view space, then to (270, 480), the centre of a 540 x 960 frame.
    return toScreen * toView;
}

Vector2 Camera::WorldToScreen(Vector3 _world, Vector2 _screenSize) const {
    return WorldToScreenMatrix(_screenSize).Apply(_world.XY());
}

Vector3 Camera::ScreenToWorld(Vector2 _screen, Vector2 _screenSize) const {
    Vector2 p = WorldToScreenMatrix(_screenSize).Inverse().Apply(_screen);
    return {p.x, p.y, GetNode().Position().z};
}

Vector2 Camera::WorldToScreen(Vector3 _world) const {
    return WorldToScreen(_world, FrameSize());
}
Vector3 Camera::ScreenToWorld(Vector2 _screen) const {
    return ScreenToWorld(_screen, FrameSize());
}

Rect Camera::ViewRect(Vector2 _screenSize) const {
    float ppu = PixelsPerUnit(_screenSize);
    float w = _screenSize.x / ppu, h = _screenSize.y / ppu;
    if (!m_viewShake) {
        Vector2 view = GetNode().Position().XY();
        return {view.x - w * 0.5f, view.y - h * 0.5f, w, h};
    }
    // A turned view sees past the upright rectangle at its corners: cull by its bounds.
    Transform2D toWorld = WorldToScreenMatrix(_screenSize).Inverse();
    const Vector2 corners[] = {
        {0.0f, 0.0f}, {_screenSize.x, 0.0f}, {0.0f, _screenSize.y}, {_screenSize.x, _screenSize.y}};
    // Starting from a real corner, not from zero, keeps the world origin out of the bounds of a
    // distant view.
    Vector2 lo = toWorld.Apply(corners[0]), hi = lo;
    for (Vector2 c : corners) {
        Vector2 p = toWorld.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 Camera::ScreenFromWindow(Vector2 _window, float _frameHeight) {
    return {_window.x, _frameHeight - _window.y};
}

}  // namespace Engine::Render
