#include "game/default_level.h"

#include "economy/player_progress.h"
#include "engine/log/log.h"
#include "framework/core/list_extensions.h"
#include "game/character_templates.h"
#include "game/character_vip_list.h"
#include "game/game.h"

namespace Games::Levels {
namespace {

int32_t PlayerLevel() {
    Saves::PlayerProgress* progress = Game::PlayerProgress();
    return progress ? progress->Level() : 0;
}

}  // namespace

const CharacterTemplate* Default::GetCharacter() {
    return CharacterTemplates::Get(CharacterPathFor(numberOfCharacterDone));
}

std::string Default::NextCharacterPath() {
    return CharacterPathFor(numberOfCharacterDone + 1);
}

std::string Default::CharacterPathFor(int32_t _place) {
    if (_place < 0 || _place >= numberOfCharacterToDo)
        return {};
    const int32_t level = PlayerLevel();
    if (_place + 1 < numberOfCharacterToDo)
        return GetCommonCharacter(level, _place);
    if (!vipChosen) {
        vipChosen = true;
        if (CharacterVipList::Vips().empty()) {
            Engine::Log::Warning("The VIP list is empty: the last customer of " + LevelName(level) +
                                 " is an ordinary one");
            vipPath = GetCommonCharacter(level, _place);
        } else {
            vipPath = CharacterVipList::GetVipCharacter(level);
        }
    }
    return vipPath;
}

std::string Default::GetCommonCharacter(int32_t _level,
                                        int32_t _currentLevelNumberCharacterDone) const {
    if (characters.empty()) {
        Engine::Log::Error(LevelName(_level) + " names no customer template");
        return {};
    }
    return Vesk::ListExtensions::ShuffleRandomItem(characters,
                                                   _level + _currentLevelNumberCharacterDone);
}

}  // namespace Games::Levels
