#pragma once

#include <string>

namespace Engine {

// Stored integer preferences: a small JSON object in the persistent folder, read on first use
// and written (atomically) on every change.
namespace Preferences {
inline constexpr const char* kFileName = "preferences.json";

bool HasKey(const std::string& _key);
int GetInt(const std::string& _key, int _default = 0);
void SetInt(const std::string& _key, int _value);
void DeleteKey(const std::string& _key);
}  // namespace Preferences

}  // namespace Engine
