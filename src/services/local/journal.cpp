/*
 * Builds one JSON line per event and appends it to a file that is opened on the first event and
 * kept open between events. The file handle and the failure flag are shared under one mutex, so
 * lines from several threads do not mix. A failed open or write drops that event and leaves the
 * file closed, for the next event to open again.
 */
#include "services/local/journal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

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
        s.file = std::fopen(path.c_str(), "ab");
        if (!s.file) {
            ReportFailure(s, path, errno);
            return;
        }
    }
    // The write is buffered, so a full disk may show only at the flush; both results count.
    if (std::fwrite(text.data(), 1, text.size(), s.file) != text.size() ||
        std::fflush(s.file) != 0) {
        // errno is kept before the close, since fclose may change it.
        int error = errno;
        CloseLocked(s);
        ReportFailure(s, path, error);
        return;
    }
    // A success re-arms the warning: fail, fail, success, fail gives two warnings, not three.
    s.failureReported = false;
}

void Close() {
    std::lock_guard<std::mutex> lock(S().mutex);
    CloseLocked(S());
}

}  // namespace Vantor::Local::Journal
