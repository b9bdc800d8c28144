#pragma once

#include <functional>
#include <vector>

#include <SDL.h>

#include "engine/input/finger.h"

namespace Engine {

// The finger model: one stream for mouse, touch, injected and replayed input. Finger-down and
// finger-up handlers run at the start of the per-frame walk, after the game clock's step and
// before ordinary components, in the order the events came in.
namespace Input {
inline constexpr int kMouseFinger = 0;
// Place in the per-frame walk: just after the game clock (-2000).
inline constexpr int kWalkOrder = -1999;

using FingerHandler = std::function<void(const Finger&)>;

// Handlers run in the order added; the returned id removes one (also from inside a handler).
int AddFingerDown(FingerHandler _handler);
int AddFingerUp(FingerHandler _handler);
void RemoveHandler(int _id);

// Fingers down now, in the order they touched.
const std::vector<Finger>& Fingers();
const Finger* FindFinger(int _id);

// "Is this point over the interface": the UI toolkit installs the answer. Without one, no point
// is. Read once, when a finger touches.
void SetOverInterfaceQuery(std::function<bool(Vector2)> _query);

// Injection for tests and autoplay: the same path as the device's events.
void Push(const FingerEvent& _event);
void InjectDown(int _id, Vector2 _position);
void InjectMove(int _id, Vector2 _position);
void InjectUp(int _id, Vector2 _position);

// Events the model took in during this frame's walk (what a recording keeps).
const std::vector<FingerEvent>& FrameEvents();
// While a replay runs, the window's own mouse and touch are ignored.
void SetDeviceInputIgnored(bool _ignored);
bool DeviceInputIgnored();

// A window's mouse coordinates as finger positions: frame pixels counted from the bottom.
Vector2 WindowToScreen(Uint32 _windowId, int _x, int _y);

// Host side.
void Install();  // once: the SDL event handler and the per-frame walk step
void HandleSdlEvent(const SDL_Event& _event);
void RaiseFrameEvents();
}  // namespace Input

}  // namespace Engine
