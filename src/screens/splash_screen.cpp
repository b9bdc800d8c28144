/*
 * Starts the countdown to the game scene, then triggers the opening animation unless the running
 * platform's flag is set. The countdown comes first, so skipping the animation does not skip the
 * scene change.
 */
#include "screens/splash_screen.h"

#include "engine/app/platform.h"
#include "engine/routines/routines.h"
#include "engine/scene/scene.h"
#include "engine/ui/animator.h"

namespace Menus {

bool SplashScreen::AlreadyLoadedOnThisPlatform() const {
    const std::string platform = Engine::Platform::Name();
    if (platform == "Android")
        return alreadyLoadAndroid;
    if (platform == "iOS")
        return alreadyLoadIos;
    if (platform == "Tizen")
        return alreadyLoadTizen;
    if (platform == "WinRT")
        return alreadyLoadUwp;
    if (platform == "Emscripten")
        return alreadyLoadWebGL;
    return alreadyLoadEditor;
}

void SplashScreen::OnStart() {
    std::string scene = gameScene;
    // With an opening of 0.5 s and the default stay of 1 s, the game scene starts loading after
    // 1.5 s.
    Engine::Routines::Delay(
        animationAtLoadTime + splashScreenDuration,
        [scene] { Engine::SceneManager::LoadAsync(scene, Engine::LoadMode::Replace); },
        /*_realTime=*/true, Engine::Ref<Engine::Node>(&GetNode()));
    if (AlreadyLoadedOnThisPlatform())
        return;
    if (auto* animator = GetNode().GetComponent<Engine::Animator>())
        animator->SetTrigger("Load");
}

}  // namespace Menus
