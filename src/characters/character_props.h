#pragma once

#include "characters/character_props_data.h"
#include "characters/character_template.h"

namespace Games {

class Character;

// Adds the props to a customer that BuildCharacter has laid out: pupils masked by their eyes
// and following the tool, the paying hand, the tutorial arm and the decor parts.
void BuildCharacterProps(const CharacterData& _data, Character& _character);

}  // namespace Games
