#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Plain-English messages at three levels, to stderr and to salon.log in the persistent folder.
namespace Log {
void Info(std::string_view _message);
void Warning(std::string_view _message);
void Error(std::string_view _message);
// Information too frequent for the console (a haptic pulse per swipe): only salon.log and
// captures get it.
void Detail(std::string_view _message);
void Write(LogLevel _level, std::string_view _message);
// _toConsole false: to salon.log and captures only.
void Write(LogLevel _level, std::string_view _message, bool _toConsole);

// Starts writing to this file (the host calls it once the persistent folder is known). The
// file of the run before is kept as _path + ".1"; each line starts with the seconds since the
// program started.
void OpenFile(const std::string& _path);
void CloseFile();
// Below this level nothing goes to stderr (the file and captures still get everything).
void SetStderrLevel(LogLevel _level);
const char* LevelName(LogLevel _level);
// One function told of every message's level (not its text), from any thread, while the log's
// lock is held: a long run counts lines with it without keeping them. Null removes it.
void SetLevelObserver(void (*_observer)(LogLevel));
}  // namespace Log

// Collects every message written while it lives; tests use it to check what was logged.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    // True when some message at this level contains the text.
    bool Contains(std::string_view _text, LogLevel _level) const;
    bool Contains(std::string_view _text) const;
    int Count(LogLevel _level) const;
    void Clear() { m_entries.clear(); }

  private:
    friend void Log::Write(LogLevel, std::string_view, bool);
    std::vector<LogEntry> m_entries;
    LogCapture* m_previous = nullptr;
};

}  // namespace Engine
