#pragma once

#include "engine/app/options.h"

namespace Saves {

// "salon save show" prints each record decoded; "salon save reset" deletes the four files.
// Returns the exit status, or -1 when the command line names no save command.
int RunSaveCommand(const Engine::CommandLine& _commandLine);

}  // namespace Saves
