/*
 * Finds the set-aside copies of a damaged record and clears the temporary files of interrupted
 * saves, both by passing the save files' naming rules to the engine's file helpers.
 */
#include "framework/saves/leftovers.h"

#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/log/log.h"

namespace Vesk::Saves {

std::vector<std::string> DamagedCopies(const std::string& _filePath) {
    return Engine::Files::AsideCopies(_filePath, kDamagedSuffix, kDamagedCopiesKept);
}

void RemoveLeftoverTemporaryFiles() {
    for (const std::string& path :
         Engine::Files::RemoveDeadTemporaries(Engine::Paths::PersistentDir(), ".save")) {
        Engine::Log::Info("Removed " + path + ", left by a save that was cut off");
    }
}

}  // namespace Vesk::Saves
