#pragma once

#include <memory>

namespace Engine {

enum class HapticKind { Warning, LightImpact, MediumImpact, HeavyImpact };

// Where haptic feedback goes: the device, a log and a gamepad on desktop, a list in tests.
class HapticsBackend {
  public:
    virtual ~HapticsBackend() = default;
    // Some platforms need their haptic engine started before use and released after.
    virtual void Prepare() {}
    virtual void Release() {}
    virtual void Play(HapticKind _kind) = 0;
};

namespace Haptics {
void Prepare();
void Release();
void Play(HapticKind _kind);
inline void Warning() {
    Play(HapticKind::Warning);
}
inline void LightImpact() {
    Play(HapticKind::LightImpact);
}
inline void MediumImpact() {
    Play(HapticKind::MediumImpact);
}
inline void HeavyImpact() {
    Play(HapticKind::HeavyImpact);
}

// Replaces the back-end (a reset brings back the desktop one).
void SetBackend(std::unique_ptr<HapticsBackend> _backend);
HapticsBackend& Backend();
const char* KindName(HapticKind _kind);
}  // namespace Haptics

}  // namespace Engine
