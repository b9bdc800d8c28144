#pragma once

#include <SDL.h>

namespace Engine::UI::UiSystem {

// Wires the interface into the frame: a layout pass after the tweens, the drawing pass over
// every canvas (after the world),
// the finger model's "over the interface" answer and the fingers feeding the pointer router.
// Every canvas calls it when created; after a fresh start it hooks the fingers up again.
void Install();

// A mouse moving with no button held enters and leaves buttons (finger 0); the host passes
// every SDL event here.
void HandleSdlEvent(const SDL_Event& _event);

// Draws every canvas now (the drawing pass); the layout stage of the frame placed them.
void DrawCanvases();

}  // namespace Engine::UI::UiSystem
