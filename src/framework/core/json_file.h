#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Vesk {

// Reads and parses a JSON file without exceptions. A missing file gives nothing quietly
// (_missing is set); an unreadable or malformed one gives nothing after one warning naming it.
std::optional<nlohmann::json> ReadJsonFile(const std::string& _path, bool* _missing = nullptr);

}  // namespace Vesk
