#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common.h"

namespace Games::Levels {

// The first level: the tutorial customers, in the order authored.
class Tutorial final : public Common {
  public:
    // Data paths of the customer templates.
    std::vector<std::string> characters;

    std::unique_ptr<Level> Copy() const override { return std::make_unique<Tutorial>(*this); }
    const CharacterTemplate* GetCharacter() override;
    std::string NextCharacterPath() override;

    std::string CharacterPathFor(int32_t _place) const;
};

}  // namespace Games::Levels
