#pragma once

#include "engine/core/math.h"

namespace Engine::UI {

// One pointer event as the widgets see it. Positions are screen pixels (y down); the canvas
// scale turns deltas into canvas units.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;             // since the previous event of this pointer
    float canvasScale = 1.0f;  // pixels per canvas unit of the canvas that was hit

    Vector2 CanvasDelta() const { return delta / canvasScale; }
};

// Implemented by components that take taps or drags. The router looks for the handler in the
// tapped graphic's node, then up its ancestors: the first one that takes presses gets the
// press, enter / leave, release and click; the first one that takes drags gets the drag.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerLeave(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the pressed handler, without a drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace Engine::UI
