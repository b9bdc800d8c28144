#pragma once

#include "engine/assets/image.h"
#include "engine/physics/polygon.h"

namespace Engine {

// How a sprite's pixels map to its local units: the pivot as a fraction of the image from its
// lower-left corner ((0.5, 0.5) is the centre) and the number of pixels in one unit.
struct SpriteFrame {
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

namespace Outline {

// The outlines of the image's opaque parts: the contour where alpha crosses 0.5 (pixels count
// at their centres), in the sprite's local units, each loop simplified with _tolerance (local
// units) and crumbs smaller than one pixel dropped. Outer boundaries run counter-clockwise,
// holes clockwise. An empty image or a bad frame gives no outline.
OutlinePaths Trace(const Image& _image, const SpriteFrame& _frame, float _tolerance);

}  // namespace Outline
}  // namespace Engine
