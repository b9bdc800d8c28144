#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine::Render {

enum class BlendMode {
    Alpha,          // ordinary transparency
    Additive,       // glows, sparks
    Premultiplied,  // compositing a render target drawn with Alpha onto a clear background
    Opaque,         // replaces what is under; Alpha drawing of an opaque texture uses it
    // Masks, through the alpha channel of what is drawn into (colours stay as they are):
    AlphaWrite,          // alpha becomes the shape's
    AlphaCut,            // alpha is taken away where the shape covers
    AlphaCoverage,       // alpha becomes the shape's times what is there
    AlphaCoverageOfCut,  // alpha becomes the shape's times what was taken away there
    ByAlpha,             // colour blends in by the alpha that is there, which stays
};

// One corner of drawn geometry: position in pixels of the current target with the origin at
// its lower-left corner (y up, like world space), colour multiplied with the texture, and
// texture coordinates from 0 to 1 with (0, 0) at the texture's top-left.
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// Texture coordinates of a whole texture.
inline constexpr Rect kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

// Immediate drawing in pixels, batched: consecutive calls with the same texture and blend
// mode become one SDL_RenderGeometry submission. Everything here is a no-op without a device.
// The UI and the world passes draw through these.
namespace Draw {
void Clear(Color _color);
// Corners: lower-left, lower-right, upper-right, upper-left. _uv is a rectangle of texture
// coordinates (x, y = top-left corner, width, height).
void Quad(Texture* _texture, const Vector2 (&_corners)[4], Rect _uv, Color _color,
          BlendMode _blend = BlendMode::Alpha);
// An axis-aligned rectangle (lower-left corner plus size in pixels).
void Rectangle(Texture* _texture, Rect _pixels, Rect _uv, Color _color,
               BlendMode _blend = BlendMode::Alpha);
// A rectangle from an atlas page, with texture coordinates of the page (glyphs draw so).
void PageRectangle(int _page, Rect _pixels, Rect _uv, Color _color,
                   BlendMode _blend = BlendMode::Alpha);
// A plain coloured rectangle.
void Fill(Rect _pixels, Color _color);
// Triangles: three indices each into _vertices.
void Geometry(Texture* _texture, std::span<const Vertex> _vertices, std::span<const int> _indices,
              BlendMode _blend = BlendMode::Alpha);
// Sends what is batched.
void Flush();
// Until cleared (Alpha: none), every shape is drawn in _blend whatever it asks for: masks draw
// whole renderers in their own modes this way.
void SetBlendOverride(BlendMode _blend);
void ClearBlendOverride();

// Drawing goes into _target until the matching PopTarget (targets nest). A target is a
// texture made with Texture::CreateTarget.
void PushTarget(Texture* _target);
void PopTarget();
void ClearTarget(Color _color = Color::Clear());
// Drawing is cut to _pixels (intersected with any clip already pushed) until PopClip.
void PushClip(Rect _pixels);
void PopClip();

// True when nothing was drawn into the current target since it was last cleared.
bool Untouched();
// True while drawing goes to the frame rather than a target.
bool DrawingToFrame();
// Size of what is being drawn into now (the frame, or the innermost target).
int TargetWidth();
int TargetHeight();
}  // namespace Draw

}  // namespace Engine::Render
