#pragma once

namespace Engine::UI::UiSystem {

// Wires the interface into the frame: the drawing pass over every canvas (after the world)
// and the finger hookup. Idempotent; the first canvas calls it.
void Install();

// Lays out and draws every canvas now (the drawing pass).
void DrawCanvases();

}  // namespace Engine::UI::UiSystem
