#include "game_registry.h"

#include <string>

#include "economy/save_commands.h"
#include "engine/app/host.h"
#include "engine/capture/capture.h"
#include "engine/demo/demo_scene.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/gallery_scene.h"
#include "framework/core/singleton.h"
#include "framework/core/singleton_list.h"
#include "framework/device/color_list.h"
#include "framework/device/languages.h"
#include "framework/menus/menu_list.h"
#include "game/game_scene.h"
#include "game/names/layers.h"
#include "game/names/scenes.h"
#include "screens/screens.h"

namespace Games {
namespace {

// The game scene. Until the level controller draws customers, the engine's demo scenery
// stands behind the session so a run shows the salon.
void RegisterScenes() {
    Engine::SceneManager::Register(std::string(Scenes::Game), [](Engine::Scene& _scene) {
        BuildGameScene(_scene);
        Engine::SceneManager::LoadAsync(Engine::Demo::kSceneName, Engine::LoadMode::Additive);
    });
    Menus::RegisterScreens();
    Engine::Demo::Register();
    Engine::UI::Gallery::Register();
}

// --menu NAME: the game scene, then the menu over it; with --screenshot the frame after its
// open animation is written and the run ends.
void PreviewMenu(const std::string& _name, const std::string& _screenshot) {
    const Menus::KnownMenu* menu = Menus::FindMenu(_name);
    Engine::SceneManager::LoadAsync(
        std::string(Scenes::Game), Engine::LoadMode::Replace, [menu, _screenshot](Engine::Scene&) {
            menu->open([_screenshot] {
                if (_screenshot.empty())
                    return;
                Engine::Capture::ScreenshotNow(_screenshot,
                                               [](bool) { Engine::Host::RequestQuit(); });
            });
        });
}

}  // namespace

Engine::AppHooks AppHooks() {
    Engine::AppHooks hooks;
    hooks.runCommand = Saves::RunSaveCommand;
    hooks.addOptions = [](Engine::CommandLine& _cl) {
        _cl.Add({"--gallery", "", "show the interface widget gallery", nullptr});
        _cl.Add({"--menu", "NAME", "open one menu over the game scene (SplashScreen …)",
                 [](const std::string& _value) -> std::string {
                     if (Menus::FindMenu(_value))
                         return {};
                     return "unknown menu \"" + _value + "\" (known: " + Menus::KnownMenuNames() +
                            ")";
                 }});
    };
    hooks.start = [](const Engine::CommandLine& _cl) {
        Layers::DefineProjectLayers();
        // The auto-created singletons exist before the first scene.
        Vesk::RegisterSingletons();
        Vesk::SingletonBase::OnBeforeSceneLoad();
        // The asset lists every screen reads, loaded once before the first scene.
        Vesk::MenuManagers::MenuList::LoadResource();
        Vesk::ColorList::LoadResource();
        Vesk::Languages::LangueList::LoadResource();
        RegisterScenes();
        if (_cl.Has("--screenshot") && !_cl.Has("--frames") && !_cl.Has("--menu")) {
            Engine::Log::Warning(
                "--screenshot needs --frames N (or --menu NAME) to know which frame to write");
        }
        if (_cl.Has("--menu")) {
            PreviewMenu(_cl.Value("--menu"), _cl.Value("--screenshot"));
        } else if (_cl.Has("--gallery")) {
            Engine::SceneManager::LoadAsync(Engine::UI::Gallery::kSceneName,
                                            Engine::LoadMode::Replace);
        } else {
            Engine::SceneManager::LoadAsync(std::string(Scenes::Menu_SplashScreen),
                                            Engine::LoadMode::Replace);
            // The game scene's images decode while the splash shows.
            Engine::Demo::PreloadArt();
        }
        return true;
    };
    return hooks;
}

}  // namespace Games
