#pragma once

#include <cstdint>

namespace Autoplay {

// Counts the warnings and errors logged while it lives, without keeping their text, so a run of
// any length costs the same memory. One at a time.
class LogCounter {
  public:
    LogCounter();
    ~LogCounter();
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;

    static int64_t Warnings();
    static int64_t Errors();
};

}  // namespace Autoplay
