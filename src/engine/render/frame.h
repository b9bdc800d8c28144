#pragma once

#include <functional>
#include <string>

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
// Asks for the current frame to be drawn (captures call this).
void RequestDraw();
bool ShouldDraw();

// Host stages.
void DrawIfNeeded();
void PresentIfDrawn();
// Clears and runs every pass now.
void DrawNow();
bool DrewThisFrame();

// The world pass for one camera.
void DrawWorld(const Camera& _camera);
}  // namespace Frame

}  // namespace Engine::Render
