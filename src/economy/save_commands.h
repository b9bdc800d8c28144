#pragma once

#include <string>
#include <vector>

#include "engine/app/options.h"

namespace Saves {

// "salon save show" prints each record decoded; "salon save reset" deletes the four files.
// Returns the exit status, or -1 when the command line names no save command.
int RunSaveCommand(const Engine::CommandLine& _commandLine);

// Deletes the save records, what interrupted writes left, the preferences (with the consent
// answer and the launch counters) and the analytics journal from the save folder. Returns the
// names of the files that are still there; empty when everything went.
std::vector<std::string> EraseSavedData();

}  // namespace Saves
