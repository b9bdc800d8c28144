#pragma once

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

}  // namespace Engine
