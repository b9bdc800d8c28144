// The device's mouse and touches as finger events. On a touch screen SDL also makes mouse
// events out of touches; those are dropped so every touch arrives once.

#include <vector>

#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/input/input.h"

namespace Engine::Input {
namespace {

// Pairs SDL's id for a touch, which may be any 64-bit value, with the small finger id the input
// model uses.
struct TouchSlot {
    SDL_FingerID device;
    int id;
};

struct DeviceState {
    // True from an accepted left press to its release. Motion without it is dropped, so a hovering
    // mouse is not a finger.
    bool mouseDown = false;
    std::vector<TouchSlot> touches;
};

DeviceState& D() {
    static DeviceState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // After a reset, a button or touch still held is unknown: its moves and its release are
        // dropped until it goes down again.
        RegisterReset("Engine.Input.Device", [] { D() = DeviceState{}; });
    }
    return state;
}

// SDL counts from the top; screen positions count from the bottom, as the cameras do.
Vector2 FromTop(Vector2 _p) {
    // At a frame height of 960, a point 100 from the top becomes y 860.
    return {_p.x, static_cast<float>(Platform::ScreenHeight()) - _p.y};
}

}  // namespace

// Window coordinates to frame pixels (they differ on high-density screens), counted from the
// bottom.
Vector2 WindowToScreen(Uint32 _windowId, int _x, int _y) {
    Vector2 p(static_cast<float>(_x), static_cast<float>(_y));
    SDL_Window* window = SDL_GetWindowFromID(_windowId);
    int w = 0, h = 0;
    // If the window no longer exists, both sizes stay 0 and the coordinates are used unscaled,
    // which also avoids a division by zero.
    if (window)
        SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) {
        // In a 540 x 960 window with a 1080 x 1920 frame, (100, 100) becomes (200, 200), and then
        // (200, 1720) counted from the bottom.
        p = {p.x * static_cast<float>(Platform::ScreenWidth()) / static_cast<float>(w),
             p.y * static_cast<float>(Platform::ScreenHeight()) / static_cast<float>(h)};
    }
    return FromTop(p);
}

namespace {

// SDL reports touches as fractions of the window, so the frame size alone gives pixels: (0.25,
// 0.25) of 1080 x 1920 is (270, 1440).
Vector2 TouchPixels(float _x, float _y) {
    return FromTop({_x * static_cast<float>(Platform::ScreenWidth()),
                    _y * static_cast<float>(Platform::ScreenHeight())});
}

// Touches take the lowest free id from 1; the mouse keeps 0.
int TouchId(SDL_FingerID _device, bool _create) {
    DeviceState& d = D();
    for (const TouchSlot& t : d.touches) {
        if (t.device == _device)
            return t.id;
    }
    // Motion and release pass false, so a touch whose start was not taken in gets -1 instead of a
    // new finger.
    if (!_create)
        return -1;
    // The slots are in no order of id, so each raised id needs another pass. With ids 2 and 1
    // taken, the first pass moves to 2, the second to 3, and the third finds 3 free.
    int id = 1;
    for (bool taken = true; taken;) {
        taken = false;
        for (const TouchSlot& t : d.touches) {
            if (t.id == id) {
                taken = true;
                ++id;
            }
        }
    }
    d.touches.push_back({_device, id});
    return id;
}

// Frees the finger id for the next touch.
void ForgetTouch(SDL_FingerID _device) {
    std::erase_if(D().touches, [_device](const TouchSlot& t) { return t.device == _device; });
}

}  // namespace

// Only queues finger events; fingers and handlers change later, in the per-frame walk.
void HandleSdlEvent(const SDL_Event& _e) {
    if (DeviceInputIgnored())
        return;
    DeviceState& d = D();
    switch (_e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Only the left button acts as a finger.
            if (_e.button.which == SDL_TOUCH_MOUSEID || _e.button.button != SDL_BUTTON_LEFT)
                return;
            d.mouseDown = true;
            Push({FingerEventKind::Down, kMouseFinger,
                  WindowToScreen(_e.button.windowID, _e.button.x, _e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (_e.motion.which == SDL_TOUCH_MOUSEID || !d.mouseDown)
                return;
            Push({FingerEventKind::Move, kMouseFinger,
                  WindowToScreen(_e.motion.windowID, _e.motion.x, _e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without an accepted press, such as one held across a reset, has no finger
            // to lift.
            if (_e.button.which == SDL_TOUCH_MOUSEID || _e.button.button != SDL_BUTTON_LEFT ||
                !d.mouseDown)
                return;
            d.mouseDown = false;
            Push({FingerEventKind::Up, kMouseFinger,
                  WindowToScreen(_e.button.windowID, _e.button.x, _e.button.y)});
            break;
        case SDL_FINGERDOWN:
            // SDL can also make touches out of the mouse; those are dropped because the mouse
            // events already arrive as finger 0.
            if (_e.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return;
            Push({FingerEventKind::Down, TouchId(_e.tfinger.fingerId, true),
                  TouchPixels(_e.tfinger.x, _e.tfinger.y)});
            break;
        case SDL_FINGERMOTION: {
            if (_e.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return;
            int id = TouchId(_e.tfinger.fingerId, false);
            if (id >= 0)
                Push({FingerEventKind::Move, id, TouchPixels(_e.tfinger.x, _e.tfinger.y)});
            break;
        }
        case SDL_FINGERUP: {
            if (_e.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return;
            // The id must be read before ForgetTouch drops the slot that holds it.
            int id = TouchId(_e.tfinger.fingerId, false);
            if (id >= 0)
                Push({FingerEventKind::Up, id, TouchPixels(_e.tfinger.x, _e.tfinger.y)});
            // Forgotten only after the up is queued. If a new touch takes the same id within the
            // frame, its down comes after that up and starts a new finger.
            ForgetTouch(_e.tfinger.fingerId);
            break;
        }
        default:
            break;
    }
}

}  // namespace Engine::Input
