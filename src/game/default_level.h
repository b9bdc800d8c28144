#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common.h"

namespace Games::Levels {

// An ordinary level: its customers are drawn from its templates, the same ones for every
// player at a given level number, and the last one is a VIP.
class Default final : public Common {
  public:
    // Data paths of the customer templates ("characters/ordinary.json").
    std::vector<std::string> characters;

    std::unique_ptr<Level> Copy() const override { return std::make_unique<Default>(*this); }
    const CharacterTemplate* GetCharacter() override;
    std::string NextCharacterPath() override;

    // The template of a place of the queue: the VIP for the last place, chosen once per copy.
    std::string CharacterPathFor(int32_t _place);
    // A template that is not a VIP: every block of as many consecutive values of level + done
    // as there are templates visits each template once, and two consecutive values never give
    // the same template (with two templates or more).
    std::string GetCommonCharacter(int32_t _level, int32_t _currentLevelNumberCharacterDone) const;

  private:
    std::string vipPath;
    bool vipChosen = false;
};

}  // namespace Games::Levels
