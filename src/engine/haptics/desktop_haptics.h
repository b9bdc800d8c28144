#pragma once

#include <SDL.h>

#include "engine/haptics/haptics.h"

namespace Engine {

// Desktop feedback: one log line per effect, and a rumble on the first connected gamepad.
class DesktopHaptics : public HapticsBackend {
  public:
    ~DesktopHaptics() override;
    void Prepare() override;
    void Release() override;
    void Play(HapticKind _kind) override;

  private:
    SDL_GameController* m_pad = nullptr;
    bool m_subsystem = false;
};

}  // namespace Engine
