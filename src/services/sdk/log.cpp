/*
 * Filters and prefixes the SDK's messages before handing them to the engine's log. The four level
 * functions all go through Write, which checks them against the one threshold kept in Level; an
 * engine reset puts it back to VERBOSE.
 */
#include "services/sdk/log.h"

#include <string>

#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Vantor::Log {
namespace {

LogLevel& Level() {
    static LogLevel level = LogLevel::VERBOSE;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::Log", [] { Level() = LogLevel::VERBOSE; });
        return true;
    }();
    (void)registered;
    return level;
}

void Write(LogLevel _level, Engine::LogLevel _engineLevel, std::string_view _message) {
    // Levels compare by number: with WARNING (2) set, a DEBUG (1) line is dropped and an ERROR (3)
    // line is written.
    if (static_cast<int>(_level) < static_cast<int>(Level()))
        return;
    std::string line(kPrefix);
    line += _message;
    Engine::Log::Write(_engineLevel, line);
}

}  // namespace

void Verbose(std::string_view _message) {
    Write(LogLevel::VERBOSE, Engine::LogLevel::Info, _message);
}
void Debug(std::string_view _message) {
    Write(LogLevel::DEBUG, Engine::LogLevel::Info, _message);
}
void Warning(std::string_view _message) {
    Write(LogLevel::WARNING, Engine::LogLevel::Warning, _message);
}
void Error(std::string_view _message) {
    Write(LogLevel::ERROR, Engine::LogLevel::Error, _message);
}
void SetLogLevel(LogLevel _level) {
    Level() = _level;
}
LogLevel GetLogLevel() {
    return Level();
}

}  // namespace Vantor::Log
