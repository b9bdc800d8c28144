#pragma once

#include <functional>

#include "engine/app/options.h"

namespace Engine {

// What the game adds to the engine's program entry.
struct AppHooks {
    // Adds the game's own options to the command line.
    std::function<void(CommandLine&)> addOptions;
    // Runs a sub-command such as "save show" when the positional words name one; returns the
    // exit status, or -1 when there is none and the game should play.
    std::function<int(const CommandLine&)> runCommand;
    // Registers scenes, singletons and asset kinds, then asks for the first scene. Returns
    // false (after logging why) when the run cannot go on.
    std::function<bool(const CommandLine&)> start;
};

namespace App {
// Parses the options, prepares the folders and the log, runs the host until it stops.
// Exit status: 0 done, 1 could not start, 2 bad command line.
int Main(int _argc, char** _argv, const AppHooks& _hooks);
}  // namespace App

}  // namespace Engine
