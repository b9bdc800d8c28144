#pragma once

#include <optional>
#include <string>

#include "engine/assets/json.h"

namespace Vesk {

// Reads an authored JSON file for the asset singletons. A missing file gives nothing quietly
// (_missing is set); an unreadable or malformed one gives nothing after one warning naming
// the file and the place of the mistake.
std::optional<Engine::OrderedJson> ReadJsonFile(const std::string& _path, bool* _missing = nullptr);

}  // namespace Vesk
