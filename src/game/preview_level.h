#pragma once

#include <optional>

#include "characters/character_template.h"
#include "game/common.h"

namespace Games {
class Character;
}

namespace Games::Levels {

// A small level of its own for the preview modes and the tests: it starts nothing by itself
// and holds at most one customer template, which the preview puts in the chair.
class PreviewLevel final : public Common {
  public:
    // The one way in: makes a fresh preview level the session's current level and returns it.
    static PreviewLevel* Install(std::optional<CharacterTemplate> _character = std::nullopt);

    void StartLevel() override {}
    void RestartLevel() override {}
    void FinishLevel() override {}
    std::unique_ptr<Level> Copy() const override;
    const CharacterTemplate* GetCharacter() override;

    // Puts a customer in the chair (none clears it).
    void SetCurrentCharacter(Character* _character);
    // The coins this level has paid so far (what the photo offers to multiply).
    void SetCoinWin(int32_t _coins) { coinWin = _coins; }

  private:
    std::optional<CharacterTemplate> character;
};

}  // namespace Games::Levels
