/*
 * Writes a level point's number and switches its two marks by the player's level.
 */
#include "screens/level_point.h"

#include <string>

#include "economy/player_progress.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/game.h"

namespace Menus {

void LevelPoint::Refresh() {
    if (auto* text = levelNumber.Get())
        text->SetText(std::to_string(index));
    const Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    const int level = progress ? progress->Level() : 0;
    // At level 5, index 3 is passed (4 < 5) and index 4 is here. Without progress the level is 0,
    // and no index from 0 up gets a mark.
    const bool passed = index + 1 < level;
    const bool here = !passed && index + 1 == level;
    if (Engine::Node* v = validate.Get())
        v->SetActive(passed);
    if (Engine::Node* c = current.Get())
        c->SetActive(here);
}

}  // namespace Menus
