#pragma once

#include <string_view>

namespace Vantor {

enum class LogLevel { VERBOSE = 0, DEBUG = 1, WARNING = 2, ERROR = 3, NONE = 4 };

// The SDK's own log: every line starts with "VantorSDK > ". Verbose and debug lines are plain
// information lines of the game's log.
namespace Log {
inline constexpr std::string_view kPrefix = "VantorSDK > ";

void Verbose(std::string_view _message);
void Debug(std::string_view _message);
void Warning(std::string_view _message);
void Error(std::string_view _message);
// Lines below this level are dropped (everything is written by default).
void SetLogLevel(LogLevel _level);
LogLevel GetLogLevel();
}  // namespace Log

}  // namespace Vantor
