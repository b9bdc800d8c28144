#pragma once

#include "engine/core/math.h"

namespace Engine::UI {

class Graphic;

// Sends pointers to the interface: hit testing against every canvas, press / release / click,
// enter / leave and drags, and the answer to "is this finger over the interface".
//
// The topmost tap target is the last one drawn: the highest sorting order, then the latest in
// tree order. A graphic is a tap target while it is active, enabled, marked as one, every
// enclosing group blocks taps, and it lies inside every clipping rectangle above it. A
// non-interactable button still takes the tap (nothing behind it gets it) but does nothing.
namespace PointerRouter {

// How far, in canvas units, a pressed pointer travels before it starts a drag.
inline constexpr float kDragThresholdUnits = 20.0f;

// The topmost tap target under a screen point (y down), or nullptr.
Graphic* HitTest(Vector2 _screen);
bool IsOverInterface(Vector2 _screen);
// Whether the pointer, when it went down, was over the interface (false when it is not down).
bool StartedOverInterface(int _pointerId);
bool IsDown(int _pointerId);
// Whether the pointer's latest position (pressed or hovering) is over the interface.
bool IsPointerOverInterface(int _pointerId);

// Feeding pointers. Down / Move / Up for a pressed pointer; Hover for a mouse moving with no
// button held (enter / leave only).
void Down(int _pointerId, Vector2 _screen);
void Move(int _pointerId, Vector2 _screen);
void Up(int _pointerId, Vector2 _screen);
void Hover(int _pointerId, Vector2 _screen);
// Forgets a pointer without a release (the node it pressed went away, input was cut).
void Cancel(int _pointerId);

}  // namespace PointerRouter

}  // namespace Engine::UI

namespace Engine {
// Code outside the interface reaches the router by this shorter name.
namespace PointerRouter = UI::PointerRouter;
}  // namespace Engine
