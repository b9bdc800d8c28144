#pragma once

#include <string>

#include "engine/assets/json.h"

namespace Vantor::Local {

// The local stand-in for the analytics and attribution services: every event they receive
// becomes one JSON object on its own line of analytics.jsonl in the persistent folder. Each
// line is flushed as it is written, so a crash loses at most the line in progress. A file that
// cannot be written costs one log line; the game goes on and later events try again.
namespace Journal {
inline constexpr const char* kFileName = "analytics.jsonl";

// _event holds the fields after the back-end and the kind; the local time is added last.
void Append(const std::string& _backend, const std::string& _kind, Engine::OrderedJson _event);
// Closes the file (the next event opens it again, in the persistent folder of that time).
void Close();
}  // namespace Journal

}  // namespace Vantor::Local
