/*
 * Holds the one active haptics back-end and forwards the free functions to it. The desktop
 * back-end is made on first use, so callers need no setup. A replacement or a reset releases the
 * old back-end before destroying it.
 */
#include "engine/haptics/haptics.h"

#include "engine/core/reset.h"
#include "engine/haptics/desktop_haptics.h"

namespace Engine::Haptics {
namespace {

std::unique_ptr<HapticsBackend>& Current() {
    static std::unique_ptr<HapticsBackend> backend;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Added once, on first access. The hook leaves the pointer null, so the next Backend()
        // call builds a desktop back-end again.
        RegisterReset("Engine.Haptics", [] {
            if (Current())
                Current()->Release();
            Current().reset();
        });
    }
    return backend;
}

}  // namespace

HapticsBackend& Backend() {
    auto& b = Current();
    if (!b)
        b = std::make_unique<DesktopHaptics>();
    return *b;
}

// The new back-end is not prepared here, even if the old one was. Null is accepted: the next
// Backend() call then makes the desktop one.
void SetBackend(std::unique_ptr<HapticsBackend> _backend) {
    auto& b = Current();
    if (b)
        b->Release();
    b = std::move(_backend);
}

void Prepare() {
    Backend().Prepare();
}
void Release() {
    Backend().Release();
}
void Play(HapticKind _kind) {
    Backend().Play(_kind);
}

const char* KindName(HapticKind _kind) {
    switch (_kind) {
        case HapticKind::Warning:
            return "warning";
        case HapticKind::LightImpact:
            return "light impact";
        case HapticKind::MediumImpact:
            return "medium impact";
        case HapticKind::HeavyImpact:
            return "heavy impact";
    }
    return "impact";
}

}  // namespace Engine::Haptics
