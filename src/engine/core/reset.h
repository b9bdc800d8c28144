#pragma once

#include <functional>
#include <string>

namespace Engine {

// Every module with static state registers a reset here; ResetAll() returns the process to a
// fresh start (tests call it between cases). Resets run in reverse registration order, so a
// module registered later (which may lean on an earlier one) is cleared first.
void RegisterReset(std::string _name, std::function<void()> _reset);
void ResetAll();
// Runs only the resets whose names _which accepts, in the same order (a fresh start of part of
// the process, such as the game on an engine that keeps running).
void ResetWhere(const std::function<bool(const std::string& _name)>& _which);

}  // namespace Engine
