/*
 * Sends each message to up to four places: stderr, the log file, the newest LogCapture and an
 * observer. The logging calls all end in the three-argument Write, which serves them under one
 * mutex. Whatever changes a target takes the same mutex, so targets can be swapped while other
 * threads log. Only stderr is filtered by level.
 */
#include "engine/log/log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Engine {
namespace {

// Lines in the file carry the seconds since the program started.
const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

// A null file, capture or observer means that this target is off.
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogLevel stderrLevel = LogLevel::Info;
    LogCapture* capture = nullptr;
    void (*observer)(LogLevel) = nullptr;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

namespace Log {

const char* LevelName(LogLevel _level) {
    switch (_level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// The lock is held to the end and is not recursive, so an observer must not log or call the
// setters.
void Write(LogLevel _level, std::string_view _message, bool _toConsole) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Levels compare in declaration order: with stderrLevel at Error, a Warning skips the console
    // but still reaches the file.
    if (_toConsole && _level >= s.stderrLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(_level), static_cast<int>(_message.size()),
                     _message.data());
    }
    if (s.file) {
        std::chrono::duration<double> since = std::chrono::steady_clock::now() - g_start;
        std::fprintf(s.file, "%.3f [%s] %.*s\n", since.count(), LevelName(_level),
                     static_cast<int>(_message.size()), _message.data());
        // Flushed line by line so that the last messages survive a crash of the program.
        std::fflush(s.file);
    }
    if (s.capture)
        s.capture->m_entries.push_back({_level, std::string(_message)});
    if (s.observer)
        s.observer(_level);
}

void Write(LogLevel _level, std::string_view _message) {
    Write(_level, _message, true);
}

void Detail(std::string_view _message) {
    Write(LogLevel::Info, _message, false);
}

void Info(std::string_view _message) {
    Write(LogLevel::Info, _message);
}
void Warning(std::string_view _message) {
    Write(LogLevel::Warning, _message);
}
void Error(std::string_view _message) {
    Write(LogLevel::Error, _message);
}

void OpenFile(const std::string& _path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file)
        std::fclose(s.file);
    // The run before stays readable as .1; older ones go, so the log never grows without end.
    std::error_code ec;
    if (std::filesystem::exists(_path, ec))
        std::filesystem::rename(_path, _path + ".1", ec);
    // If opening fails, file is null and Write carries on without it.
    s.file = std::fopen(_path.c_str(), "w");
}

void CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file)
        std::fclose(s.file);
    s.file = nullptr;
}

void SetLevelObserver(void (*_observer)(LogLevel)) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.observer = _observer;
}

void SetStderrLevel(LogLevel _level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = _level;
}

}  // namespace Log

// Captures nest: the newest gets the messages, and the one before gets none until the newest is
// gone.
LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    m_previous = s.capture;
    s.capture = this;
}

// Puts the earlier capture back, so captures must be destroyed in reverse order of creation.
LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capture = m_previous;
}

bool LogCapture::Contains(std::string_view _text, LogLevel _level) const {
    for (const auto& e : m_entries) {
        if (e.level == _level && e.message.find(_text) != std::string::npos)
            return true;
    }
    return false;
}

// Upper and lower case must match; an empty text is found in any entry.
bool LogCapture::Contains(std::string_view _text) const {
    for (const auto& e : m_entries) {
        if (e.message.find(_text) != std::string::npos)
            return true;
    }
    return false;
}

int LogCapture::Count(LogLevel _level) const {
    int n = 0;
    for (const auto& e : m_entries)
        n += e.level == _level ? 1 : 0;
    return n;
}

}  // namespace Engine
