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

// Each block of n consecutive places shares one shuffled order, so it visits every template
// once. Two blocks are shuffled apart, so one may open on the template that closed the one
// before: that block's first two places swap, and no template sits down twice in a row. A
// block's last place never moves (n >= 3), so the check needs only the raw order before it;
// two templates simply alternate in the first block's order.
std::string TemplateAt(const std::vector<std::string>& _list, int32_t _k) {
    namespace Lists = Vesk::ListExtensions;
    const int32_t n = static_cast<int32_t>(_list.size());
    if (n <= 2)
        return Lists::ShuffleRandomItem(_list, _k % n);
    const int32_t block = _k / n, at = _k % n;
    if (block > 0 && at <= 1 &&
        Lists::ShuffleRandomItem(_list, block * n) ==
            Lists::ShuffleRandomItem(_list, block * n - 1))
        return Lists::ShuffleRandomItem(_list, block * n + 1 - at);
    return Lists::ShuffleRandomItem(_list, _k);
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
    return TemplateAt(characters, _level + _currentLevelNumberCharacterDone);
}

}  // namespace Games::Levels
