#pragma once

#include <string>

namespace Engine {

// Where the authored data and the player's files live.
namespace Paths {
// The authored data folder: --data, else $SALON_DATA, else "data" beside the program.
const std::string& DataDir();
// A path inside the data folder ("Datas/Games.Setting.json" → "<data>/Datas/Games.Setting.json").
std::string Data(const std::string& _relative);
// The persistent folder: --save-dir, else $XDG_DATA_HOME/salon, else ~/.local/share/salon.
// Created on first use; when it cannot be created or written the failure is logged once.
const std::string& PersistentDir();
// The same folder's path, neither created nor checked (for commands that only look).
const std::string& PersistentDirPath();
std::string Persistent(const std::string& _fileName);

void SetDataDir(const std::string& _dir);
void SetPersistentDir(const std::string& _dir);
// The folder of the running program (for the default data folder).
std::string ProgramDir();
}  // namespace Paths

}  // namespace Engine
