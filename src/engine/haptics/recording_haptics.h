#pragma once

#include <vector>

#include "engine/haptics/haptics.h"

namespace Engine {

// Keeps every effect played, for tests.
class RecordingHaptics : public HapticsBackend {
  public:
    void Prepare() override { ++prepared; }
    void Release() override { ++released; }
    void Play(HapticKind _kind) override { played.push_back(_kind); }

    std::vector<HapticKind> played;
    int prepared = 0;
    int released = 0;

    // Installs a fresh one as the back-end and returns it (owned by the haptics module).
    static RecordingHaptics& Install() {
        auto owned = std::make_unique<RecordingHaptics>();
        RecordingHaptics& ref = *owned;
        Haptics::SetBackend(std::move(owned));
        return ref;
    }
};

}  // namespace Engine
