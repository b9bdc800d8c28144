#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

// One finger on the screen (the mouse is finger 0). Positions are in screen pixels with the
// origin at the lower-left corner, y up, as the cameras convert them.
struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 delta;  // movement during this frame
    Vector2 startPosition;
    bool startedOverInterface = false;
    long downFrame = 0;
};

enum class FingerEventKind : uint8_t { Down, Move, Up };

// What a source (SDL, a test, autoplay, a replay) reports; the finger model turns these into
// fingers and events at the start of the next per-frame walk.
struct FingerEvent {
    FingerEventKind kind = FingerEventKind::Down;
    int id = 0;
    Vector2 position;
    bool operator==(const FingerEvent&) const = default;
};

}  // namespace Engine
