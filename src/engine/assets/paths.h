#pragma once

#include <string>

namespace Engine {

// Where the authored data and the player's files live.
namespace Paths {
// The authored data folder: --data, else $SALON_DATA, else "data" beside the program.
const std::string& DataDir();
// A path inside the data folder ("Datas/Games.Setting.json" → "<data>/Datas/Games.Setting.json").
std::string Data(const std::string& _relative);
// Every path a data file names goes through this before anything opens it: the path, taken
// relative to the data folder, normalised and with its symbolic links followed, must stay inside
// the folder. Refused, with the reason in _why: an empty or absolute path, a NUL byte, and any
// that leads out ("../", a link pointing elsewhere). _full gets Data(_relative).
bool ResolveData(const std::string& _relative, std::string* _full = nullptr,
                 std::string* _why = nullptr);
// The persistent folder: --save-dir, else $XDG_DATA_HOME/salon, else ~/.local/share/salon.
// Created on first use and resolved to its real path (links followed); when it cannot be
// created or written the failure is logged once.
const std::string& PersistentDir();
// The same folder's path, neither created nor checked (for commands that only look).
const std::string& PersistentDirPath();
std::string Persistent(const std::string& _fileName);

void SetDataDir(const std::string& _dir);
void SetPersistentDir(const std::string& _dir);
// For a run that only reads the player's files (save show): the folder is neither created nor
// checked for writing.
void LookOnlyAtPersistentDir();
// The folder of the running program (for the default data folder).
std::string ProgramDir();
}  // namespace Paths

}  // namespace Engine
