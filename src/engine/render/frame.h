#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace Engine::Render {

class Camera;

// What the host's Draw and Present stages do. A frame is cleared with the main camera's
// background colour, then drawn by passes in ascending order: the world (drawables seen by the
// main camera) is pass 0; screen-space layers such as the UI add later passes. Headless runs
// draw only frames that something asked for (a capture) unless every frame is asked for.
namespace Frame {
inline constexpr int kWorldPass = 0;

// Returns an id for RemovePass. Passes are wiring: they survive Engine::ResetAll.
int AddPass(int _order, std::string _name, std::function<void()> _draw);
void RemovePass(int _id);

void SetDrawEveryFrame(bool _every);
bool DrawEveryFrame();
// A window draws at most this many frames a real second, besides those asked for (0: every
// frame): a run stepping faster than real time stays watchable.
void SetWindowDrawsPerSecond(float _draws);
// Asks for the current frame to be drawn (captures call this).
void RequestDraw();
bool ShouldDraw();

// Host stages.
void DrawIfNeeded();
void PresentIfDrawn();
// Clears and runs every pass now.
void DrawNow();
bool DrewThisFrame();

// The world pass for one camera, cut to the world viewport.
void DrawWorld(const Camera& _camera);

// The game is authored portrait: a frame wider than this (width / height) shows the world in a
// centred strip of this shape, with bars at its sides that nothing of the world draws over.
inline constexpr float kWorldAspect = 1080.0f / 1920.0f;
// The part of a frame of _frameSize pixels the world is drawn in (origin at the lower left).
Rect WorldViewport(Vector2 _frameSize);
}  // namespace Frame

}  // namespace Engine::Render
