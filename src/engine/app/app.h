#pragma once

#include <functional>
#include <string>

#include "engine/app/options.h"

namespace Engine {

// What the game adds to the engine's program entry.
struct AppHooks {
    // Adds the game's own options to the command line.
    std::function<void(CommandLine&)> addOptions;
    // Runs a sub-command such as "save show" when the positional words name one; returns the
    // exit status, or -1 when there is none and the game should play.
    std::function<int(const CommandLine&)> runCommand;
    // What is wrong with the set-up for playing (the data folder, a run that would never end),
    // in one line, or an empty string. Asked before anything opens; it may note options a
    // recording keeps.
    std::function<std::string(CommandLine&)> checkSetUp;
    // Registers scenes, singletons and asset kinds, then asks for the first scene. Returns
    // false (after logging why) when the run cannot go on.
    std::function<bool(const CommandLine&)> start;
};

namespace App {
// Parses the options, prepares the folders and the log, runs the host until it stops.
// Exit status: 0 done; 1 could not start, or something the run was asked to do failed; 2 bad
// command line or set-up.
int Main(int _argc, char** _argv, const AppHooks& _hooks);
// Prints a refusal of the command line or set-up, "salon: <why>; see --help", and returns 2.
int Refuse(const std::string& _why);
}  // namespace App

}  // namespace Engine
