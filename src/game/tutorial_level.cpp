/*
 * Chooses tutorial customers by their place in the level: GetCharacter fetches the template at the
 * count already done and NextCharacterPath names the one after it, both through CharacterPathFor.
 */
#include "game/tutorial_level.h"

#include "engine/log/log.h"
#include "game/character_templates.h"

namespace Games::Levels {

const CharacterTemplate* Tutorial::GetCharacter() {
    std::string path = CharacterPathFor(numberOfCharacterDone);
    if (path.empty()) {
        Engine::Log::Error("The tutorial level names no customer template");
        return nullptr;
    }
    return CharacterTemplates::Get(path);
}

std::string Tutorial::NextCharacterPath() {
    return CharacterPathFor(numberOfCharacterDone + 1);
}

std::string Tutorial::CharacterPathFor(int32_t _place) const {
    // An empty path means no customer at this place.
    if (characters.empty() || _place < 0 || _place >= numberOfCharacterToDo)
        return {};
    // Starts over when more customers are due than authored: with 2 paths and 5 to do, place 3
    // takes path 1.
    return characters[static_cast<size_t>(_place) % characters.size()];
}

}  // namespace Games::Levels
