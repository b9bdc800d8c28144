#pragma once

namespace Games {

// Registers the game scene "Game": one node holding the session object.
void RegisterGameScene();

}  // namespace Games
