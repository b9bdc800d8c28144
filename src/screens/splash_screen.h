#pragma once

#include <string>
#include <string_view>

#include "framework/menus/menu.h"

namespace Menus {

// The first screen of a run: the logo for a moment, then the game scene replaces it. The wait
// is real time, so a slowed or sped-up game clock does not stretch it.
class SplashScreen : public Vesk::Menu<SplashScreen> {
  public:
    static constexpr std::string_view kClassName = "Menus.SplashScreen";

    float splashScreenDuration = 1.0f;
    std::string gameScene = "Game";
    // Per platform: when the running platform's flag is set, the logo shows without its
    // animation (desktop runs read the editor flag).
    bool alreadyLoadEditor = false;
    bool alreadyLoadAndroid = false;
    bool alreadyLoadIos = false;
    bool alreadyLoadTizen = false;
    bool alreadyLoadUwp = false;
    bool alreadyLoadWebGL = false;

    // The flag of the platform this run is on.
    bool AlreadyLoadedOnThisPlatform() const;

  protected:
    void OnStart() override;
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

}  // namespace Menus
