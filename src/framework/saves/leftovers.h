#pragma once

#include <string>
#include <vector>

namespace Vesk::Saves {

// A record file that could not be loaded is moved to <file>.damaged before the first save
// that would replace it; older copies become .damaged.1, .damaged.2, and the oldest goes.
inline constexpr const char* kDamagedSuffix = ".damaged";
inline constexpr int kDamagedCopiesKept = 3;

// The copies of a damaged record set aside beside _filePath, newest first.
std::vector<std::string> DamagedCopies(const std::string& _filePath);

// Removes the temporary files that writers killed mid-save left in the persistent folder.
// A writer that is still running keeps its own.
void RemoveLeftoverTemporaryFiles();

}  // namespace Vesk::Saves
