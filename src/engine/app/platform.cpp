/*
 * Answers questions about the build, the system and the screen. Size and density live in one
 * record that the host fills through SetScreenSize and SetDpi; until then readers get the defaults
 * in Facts.
 */
#include "engine/app/platform.h"

#include <SDL.h>

#include "build_info.h"
#include "engine/app/host.h"
#include "engine/log/log.h"

namespace Engine::Platform {
namespace {

struct Facts {
    int width = 540;
    int height = 960;
    float dpi = 0.0f;
};

Facts& F() {
    static Facts facts;
    return facts;
}

}  // namespace

std::string Version() { return BuildInfo::kVersion; }
std::string Name() { return SDL_GetPlatform(); }

bool IsMobile() {
    std::string n = Name();
    return n == "Android" || n == "iOS";
}

int ScreenWidth() { return F().width; }
int ScreenHeight() { return F().height; }
float Dpi() { return F().dpi; }
// Zero stands for an unknown density, so no separate flag has to be kept in step.
bool DpiReported() { return F().dpi > 0.0f; }

void OpenUrl(const std::string& _url) {
    if (Host::Headless()) {
        Log::Info("Would open " + _url + " (headless run)");
        return;
    }
    if (SDL_OpenURL(_url.c_str()) != 0) {
        Log::Warning("Could not open " + _url + ": " + SDL_GetError());
    }
}

void SetScreenSize(int _width, int _height) {
    F().width = _width;
    F().height = _height;
}

void SetDpi(float _dpi) { F().dpi = _dpi; }

}  // namespace Engine::Platform
