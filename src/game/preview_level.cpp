/*
 * Builds the preview level, hands its ownership to the session and keeps the customer now in the
 * chair.
 */
#include "game/preview_level.h"

#include "characters/character.h"
#include "game/game.h"

namespace Games::Levels {

PreviewLevel* PreviewLevel::Install(std::optional<CharacterTemplate> _character) {
    auto level = std::make_unique<PreviewLevel>();
    level->character = std::move(_character);
    // Taken before the move, which leaves level empty; the session owns the object from then on.
    PreviewLevel* raw = level.get();
    Game::InstallLevel(std::move(level));
    return raw;
}

std::unique_ptr<Level> PreviewLevel::Copy() const {
    // The copy keeps the customer template but starts with an empty chair and zeroed counts.
    auto copy = std::make_unique<PreviewLevel>(*this);
    copy->currentCharacter.Reset();
    copy->numberOfCharacterDone = 0;
    copy->coinWin = 0;
    return copy;
}

const CharacterTemplate* PreviewLevel::GetCharacter() {
    return character ? &*character : nullptr;
}

void PreviewLevel::SetCurrentCharacter(Character* _character) {
    currentCharacter = Engine::Ref<Character>(_character);
}

}  // namespace Games::Levels
