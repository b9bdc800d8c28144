#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

// "#RRGGBB" or "#RRGGBBAA" (digits of either case; alpha is 1 when left out). Nothing for any
// other text, so each reader can add its own forms around it.
std::optional<Color> ParseHexColor(std::string_view _text);

}  // namespace Engine
