#pragma once

#include <string>

#include "characters/character_template.h"

namespace Games::Levels {

// The customer templates the levels name by data path ("characters/ordinary.json"), decoded
// once and kept for the run, so an ordinary customer and a VIP are reached the same way.
namespace CharacterTemplates {

// The template decoded from _path, or null (logged once) when it cannot be read. The first
// call for a path decodes it; later calls return the same template.
const CharacterTemplate* Get(const std::string& _path);

}  // namespace CharacterTemplates

}  // namespace Games::Levels
