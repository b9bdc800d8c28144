/*
 * Turns each kind of haptic effect into motor strengths and a duration, and plays it on one SDL
 * game controller. Prepare searches for a pad and opens it, Play rumbles on that pad, and Release
 * closes it; without an open pad, Play only logs. The class also remembers whether it started the
 * controller subsystem, so that Release undoes just its own start.
 */
#include "engine/haptics/desktop_haptics.h"

#include <string>

#include "engine/log/log.h"

namespace Engine {
namespace {

struct Rumble {
    Uint16 low, high;
    Uint32 ms;
};

Rumble RumbleOf(HapticKind _kind) {
    switch (_kind) {
        case HapticKind::Warning:
            return {0xA000, 0x6000, 150};
        case HapticKind::LightImpact:
            return {0x2800, 0x2800, 20};
        case HapticKind::MediumImpact:
            return {0x6000, 0x6000, 35};
        case HapticKind::HeavyImpact:
            return {0xFFFF, 0xFFFF, 60};
    }
    return {0, 0, 0};
}

}  // namespace

DesktopHaptics::~DesktopHaptics() {
    Release();
}

void DesktopHaptics::Prepare() {
    // Only with SDL running, and never headless (no gamepads on a build machine).
    if (m_pad || SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "offscreen")
        return;
    // The flag stays set when no pad is found, so a later Prepare searches again without adding a
    // second reference to SDL's counted subsystem.
    if (!m_subsystem) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            return;
        m_subsystem = true;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i))
            continue;
        m_pad = SDL_GameControllerOpen(i);
        if (m_pad) {
            Log::Info(std::string("Haptics rumble on the gamepad ") +
                      SDL_GameControllerName(m_pad));
            break;
        }
    }
}

void DesktopHaptics::Release() {
    if (m_pad)
        SDL_GameControllerClose(m_pad);
    m_pad = nullptr;
    // SDL as a whole may have been shut down before this runs, and then there is nothing left to
    // quit.
    if (m_subsystem && SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_subsystem = false;
}

void DesktopHaptics::Play(HapticKind _kind) {
    Log::Detail(std::string("Haptic ") + Haptics::KindName(_kind));
    if (!m_pad)
        return;
    Rumble r = RumbleOf(_kind);
    SDL_GameControllerRumble(m_pad, r.low, r.high, r.ms);
}

}  // namespace Engine
