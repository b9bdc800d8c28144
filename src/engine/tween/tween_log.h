#pragma once

#include <string>

namespace Engine::Tweens {

// How much the tween module says about misuse: warnings and errors, or errors only.
enum class LogLevel { Warnings, ErrorsOnly };
void SetLogLevel(LogLevel _level);
LogLevel GetLogLevel();

// A warning of the tween module; silent at LogLevel::ErrorsOnly.
void Warn(const std::string& _message);

}  // namespace Engine::Tweens
