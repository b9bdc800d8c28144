#pragma once

#include <optional>

#include "engine/assets/json.h"

#include "engine/core/math.h"

namespace Vesk {

// A colour in authored data: "#RRGGBB" or "#RRGGBBAA" text, or {"r":…,"g":…,"b":…,"a":…}
// with channels in [0, 1] (a missing channel is 1). Nothing for anything else.
std::optional<Engine::Color> ColorFromJson(const Engine::OrderedJson& _value);

}  // namespace Vesk
