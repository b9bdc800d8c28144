#pragma once

#include <SDL.h>

namespace Games {

// What a phone asks of a game beyond taps. Away (the window loses focus, is minimised, or the
// app goes to the background): the game clock stops and every save waiting is written, so
// nothing that counts down in game time runs out while the player is elsewhere; coming back
// resumes the clock. Back (Escape, or the phone's back key): the top screen with a close or
// decline takes it; on the plain play view nothing happens.
namespace PhoneEvents {
// Wires HandleEvent into the host's events; once per process.
void Install();
void HandleEvent(const SDL_Event& _event);
bool Away();
}  // namespace PhoneEvents

}  // namespace Games
