#include "engine/ui/ui_system.h"

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/input/input.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_painter.h"

namespace Engine::UI::UiSystem {
namespace {

// Fingers count y up from the bottom of the screen, as the cameras do; the interface counts it
// down from the top.
Vector2 InterfacePoint(Vector2 _screen) {
    return {_screen.x, Canvas::ScreenSize().y - _screen.y};
}

// Draws after the world and its effects.
constexpr int kInterfacePass = 1000;

// The finger model forgets its handlers on a fresh start, so the hookup is redone by the
// next canvas.
bool g_fingersHooked = false;

void HookFingers() {
    if (g_fingersHooked)
        return;
    g_fingersHooked = true;
    Input::SetOverInterfaceQuery(
        [](Vector2 _screen) { return PointerRouter::IsOverInterface(InterfacePoint(_screen)); });
    Input::AddFingerDown(
        [](const Finger& _f) { PointerRouter::Down(_f.id, InterfacePoint(_f.position)); });
    Input::AddFingerUp(
        [](const Finger& _f) { PointerRouter::Up(_f.id, InterfacePoint(_f.position)); });
}

// Right after the finger events: fingers that moved drag what they pressed.
void MoveFingers() {
    if (!g_fingersHooked)
        return;
    for (const Finger& f : Input::Fingers()) {
        if (PointerRouter::IsDown(f.id))
            PointerRouter::Move(f.id, InterfacePoint(f.position));
    }
}

void DrawNode(Node& _node, UiPainter& _painter) {
    if (!_node.ActiveInHierarchy() || _node.IsDestroying())
        return;
    bool clip = false;
    if (_node.GetComponent<RectClip>()) {
        if (const auto* rt = _node.GetComponent<RectTransform>()) {
            _painter.PushClip(rt->ScreenBounds());
            clip = true;
        }
    }
    ForEachComponent<Graphic>(_node, [&_painter](const Graphic* _g) {
        if (_g->Enabled())
            _g->Draw(_painter);
    });
    for (int i = 0; i < _node.ChildCount(); ++i)
        DrawNode(*_node.Child(i), _painter);
    if (clip)
        _painter.PopClip();
}

}  // namespace

void DrawCanvases() {
    // Kept from frame to frame with its room, so drawing allocates nothing. The canvases were
    // laid out already, once tweens had moved things (the layout stage of the frame).
    static UiPainter painter;
    Canvas::Ordered canvases;
    Canvas::CollectOrdered(canvases);
    for (int i = 0; i < canvases.count; ++i)
        DrawNode(canvases[i]->GetNode(), painter);
    Render::Draw::Flush();
}

void HandleSdlEvent(const SDL_Event& _e) {
    if (!g_fingersHooked || Input::DeviceInputIgnored())
        return;
    if (_e.type == SDL_MOUSEMOTION && _e.motion.which != SDL_TOUCH_MOUSEID &&
        _e.motion.state == 0) {
        PointerRouter::Hover(
            Input::kMouseFinger,
            InterfacePoint(Input::WindowToScreen(_e.motion.windowID, _e.motion.x, _e.motion.y)));
    } else if (_e.type == SDL_WINDOWEVENT && _e.window.event == SDL_WINDOWEVENT_LEAVE &&
               !PointerRouter::IsDown(Input::kMouseFinger)) {
        PointerRouter::Hover(Input::kMouseFinger, {-1e6f, -1e6f});
    }
}

void Install() {
    static bool wired = false;
    if (!wired) {
        wired = true;
        Input::Install();
        Render::Frame::AddPass(kInterfacePass, "Interface", DrawCanvases);
        World::Get().AddFrameWalkHook(Input::kWalkOrder + 1, MoveFingers);
        Host::AddEventHandler(HandleSdlEvent);
        // Every frame, drawn or not, once tweens have moved things: game code that reads an
        // element's place on screen (a trail following a coin counter) sees this frame's.
        Host::AddStage(HostStage::Tweens, Canvas::LayoutAll);
        RegisterReset("Engine.UiSystem", [] { g_fingersHooked = false; });
    }
    HookFingers();
}

}  // namespace Engine::UI::UiSystem
