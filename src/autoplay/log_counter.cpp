/*
 * Counts logged warnings and errors in file-wide atomics, which the constructor zeroes before it
 * installs Count as the log's level observer, and which stay readable after the destructor removes
 * it.
 */
#include "autoplay/log_counter.h"

#include <atomic>

#include "engine/log/log.h"

namespace Autoplay {
namespace {

std::atomic<int64_t> g_warnings{0};
std::atomic<int64_t> g_errors{0};

void Count(Engine::LogLevel _level) {
    // Relaxed order is enough, as the totals guard no other data.
    if (_level == Engine::LogLevel::Warning)
        g_warnings.fetch_add(1, std::memory_order_relaxed);
    else if (_level == Engine::LogLevel::Error)
        g_errors.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

LogCounter::LogCounter() {
    g_warnings = 0;
    g_errors = 0;
    Engine::Log::SetLevelObserver(Count);
}

LogCounter::~LogCounter() {
    Engine::Log::SetLevelObserver(nullptr);
}

int64_t LogCounter::Warnings() {
    return g_warnings.load(std::memory_order_relaxed);
}

int64_t LogCounter::Errors() {
    return g_errors.load(std::memory_order_relaxed);
}

}  // namespace Autoplay
