#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/core/reset.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {

// In sanitizer builds, what the system's graphics stack allocates while it loads and unloads
// is not ours to report as a leak: its libraries are unloaded before the leak check runs, so
// the report could not even name them. Hold one of these around such calls.
class LeakCheckPause {
  public:
    LeakCheckPause() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~LeakCheckPause() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

// The status main() returns. In sanitizer builds, a process that loaded the system's graphics
// driver (_skipLeakCheck) ends here instead, after every module's reset has flushed what it
// keeps: the driver's own worker threads leave allocations that cannot be told from ours, so
// its exit-time leak check would only report noise. Every other process is checked as usual.
inline int FinishProcess(int _status, bool _skipLeakCheck) {
#if defined(__SANITIZE_ADDRESS__)
    if (_skipLeakCheck) {
        ResetAll();
        std::fflush(nullptr);
        std::_Exit(_status);
    }
#else
    (void)_skipLeakCheck;
#endif
    return _status;
}

}  // namespace Engine
