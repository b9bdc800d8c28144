/*
 * Holds the tween module's warning level and passes a warning on to the log only while that level
 * is Warnings.
 */
#include "engine/tween/tween_log.h"

#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Engine::Tweens {
namespace {

LogLevel& Level() {
    static LogLevel level = LogLevel::Warnings;
    static bool registered = false;
    // Registered once, on first use, so a reset puts the level back to Warnings.
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Tweens.Log", [] { level = LogLevel::Warnings; });
    }
    return level;
}

}  // namespace

void SetLogLevel(LogLevel _level) {
    Level() = _level;
}
LogLevel GetLogLevel() {
    return Level();
}

void Warn(const std::string& _message) {
    if (Level() == LogLevel::Warnings)
        Log::Warning(_message);
}

}  // namespace Engine::Tweens
