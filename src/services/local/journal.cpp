#include "services/local/journal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "services/local/local_clock.h"

namespace Vantor::Local::Journal {
namespace {

struct State {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool failureReported = false;
};

// The caller must hold the mutex. A second call does nothing.
void CloseLocked(State& _s) {
    if (_s.file)
        std::fclose(_s.file);
    _s.file = nullptr;
}

State& S() {
    static State state;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::Local::Journal", [] {
            std::lock_guard<std::mutex> lock(S().mutex);
            CloseLocked(S());
            S().failureReported = false;
        });
        return true;
    }();
    (void)registered;
    return state;
}

// A line torn by a crash or a full disk is cut off, so the next line starts on its own: every
// line of the journal stays a whole JSON object. Lines are short, so the last whole one ends
// within the file's tail.
void CutTornTail(const std::string& _path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(_path, ec);
    if (ec || size == 0)
        return;
    std::FILE* in = std::fopen(_path.c_str(), "rb");
    if (!in)
        return;
    constexpr std::uintmax_t kTail = 64 * 1024;
    const std::uintmax_t from = size > kTail ? size - kTail : 0;
    std::string tail(static_cast<size_t>(size - from), '\0');
    const bool read = std::fseek(in, static_cast<long>(from), SEEK_SET) == 0 &&
                      std::fread(tail.data(), 1, tail.size(), in) == tail.size();
    std::fclose(in);
    if (!read || tail.back() == '\n')
        return;
    const size_t newline = tail.rfind('\n');
    const std::uintmax_t keep = newline == std::string::npos ? from : from + newline + 1;
    fs::resize_file(_path, keep, ec);
}

void ReportFailure(State& _s, const std::string& _path, int _errno) {
    if (_s.failureReported)
        return;
    _s.failureReported = true;
    Engine::Log::Warning("Analytics events cannot be written to " + _path + " (" +
                         std::strerror(_errno) + "); the game goes on without recording them");
}

}  // namespace

void Append(const std::string& _backend, const std::string& _kind, Engine::OrderedJson _event) {
    Engine::OrderedJson line = Engine::OrderedJson::object();
    line["backend"] = _backend;
    line["kind"] = _kind;
    for (auto it = _event.begin(); it != _event.end(); ++it)
        line[it.key()] = it.value();
    line["time"] = LocalClock::Format(LocalClock::Now());
    std::string text = Engine::Json::Dump(line) + "\n";

    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string path = Engine::Paths::Persistent(kFileName);
    if (!s.file) {
        CutTornTail(path);
        s.file = std::fopen(path.c_str(), "ab");
        if (!s.file) {
            ReportFailure(s, path, errno);
            return;
        }
    }
    const long start = std::fseek(s.file, 0, SEEK_END) == 0 ? std::ftell(s.file) : -1;
    if (std::fwrite(text.data(), 1, text.size(), s.file) != text.size() ||
        std::fflush(s.file) != 0) {
        int error = errno;
        // A short write (a full disk) leaves part of the line: it goes, once the stream is
        // closed and can add nothing more. The next open cuts what this could not.
        CloseLocked(s);
        std::error_code ec;
        if (start >= 0)
            std::filesystem::resize_file(path, static_cast<std::uintmax_t>(start), ec);
        ReportFailure(s, path, error);
        return;
    }
    s.failureReported = false;
}

void Close() {
    std::lock_guard<std::mutex> lock(S().mutex);
    CloseLocked(S());
}

}  // namespace Vantor::Local::Journal
