#pragma once

#include <cstddef>
#include <span>

#include "engine/render/drawable.h"

namespace Engine::Render {

// The world's still drawables at the start of its drawing order (the backdrop, the chair, a
// customer sitting still) drawn once into a picture the size of the frame, then put on the
// frame each frame as one opaque copy while nothing in them changes. A drawable counts as
// still once its Signature has stayed the same for kSettleFrames drawn frames, and the camera
// once it has not moved for kGrowFrames: a moving camera or a blend of rigs keeps drawing
// directly, with no picture redrawn every frame. The picture ends only where the sorting order
// changes. Any change to what is kept (a sprite, a tint, a layer hidden from the camera, a
// drawable enabled or gone, the frame's size or background) redraws the picture: only where the
// change lies when the view is the same.
namespace KeptPicture {
inline constexpr int kSettleFrames = 10;
// A picture in use takes in drawables that settled after it only this long after it was drawn.
inline constexpr int kGrowFrames = 60;
// The fewest drawables a picture is made of.
inline constexpr size_t kMinKept = 2;
// A change to what is kept redraws only the pixels it touches while they are under this share
// of the frame; a larger one, or a change of view, size or device, redraws the whole picture.
inline constexpr float kPartialShare = 0.5f;

// Draws the leading still drawables of _list (the world pass, drawing into a freshly cleared
// frame) and returns how many it drew; the caller draws the rest. 0 when none is still or the
// frame already holds other drawing.
size_t DrawLeading(std::span<Drawable* const> _list, const DrawContext& _context);

// Off: frames draw everything directly and are not counted towards stillness (comparisons
// with the plain drawing). The OpenGL path only: the software renderer always draws directly.
void SetEnabled(bool _enabled);
bool Enabled();

struct Counters {
    long redraws = 0;         // pictures drawn anew, in whole or in part
    long partialRedraws = 0;  // of those, the ones that drew only where something changed
    long copies = 0;          // frames that put a kept picture on the frame
    size_t kept = 0;          // drawables in the picture last used
};
const Counters& Stats();
}  // namespace KeptPicture

}  // namespace Engine::Render
