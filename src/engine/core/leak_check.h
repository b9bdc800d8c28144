#pragma once

#include <cstdio>

#include "engine/core/reset.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {

// Sanitizer builds check for leaks when the process ends. What the system's graphics driver
// allocates for itself (its contexts, its worker threads) is not ours to report: the
// suppression file names the driver's libraries, and these keep that working.

// Keeps every shared library loaded now in memory until the process ends. The driver would
// otherwise be unloaded before the leak check runs, and its frames could not be told apart
// from ours. Call it after the graphics driver has been loaded; outside sanitizer builds it
// does nothing.
void KeepLoadedLibrariesForLeakCheck();

// The status main() returns, after every module's reset has let go of what it keeps, so that
// what is still held at the leak check is a real leak.
inline int FinishProcess(int _status) {
    ResetAll();
    std::fflush(nullptr);
    return _status;
}

}  // namespace Engine
