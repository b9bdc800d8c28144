#pragma once

#include <functional>
#include <string>

namespace Games {

// A fresh start of the game inside the running program, for a phone player who has no command
// line: once the frame ends, every menu, level and service node is destroyed (what they save
// on the way out is written first), the player's saved data is erased, every class-level
// store of the game is dropped through its registered reset (records, preferences, consent,
// analytics, menus), and the game starts again at the splash. The engine, its window and the
// run's options stay.
namespace Restart {
// What brings the game up again once the old one is gone; the program's start-up sets it.
void SetStarter(std::function<void()> _start);
// Asks for the erase and the fresh start at the end of this frame; asking twice is one restart.
void EraseAndRestart();
bool Pending();
// Whether a registered reset belongs to what a fresh start of the game drops: everything of
// the game, and the few engine stores that hold the game's state rather than the engine's.
bool DroppedOnRestart(const std::string& _resetName);
}  // namespace Restart

}  // namespace Games
