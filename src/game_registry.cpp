#include "game_registry.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "economy/save_commands.h"
#include "engine/app/host.h"
#include "engine/assets/paths.h"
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
#include "game/game.h"
#include "game/game_scene.h"
#include "game/names/layers.h"
#include "game/names/scenes.h"
#include "screens/screens.h"
#include "services/consent/desktop_promotion.h"
#include "services/local/remote_values.h"
#include "services/remote_config/easy_remote_config.h"
#include "services/sdk/vantor_sdk.h"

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
                Engine::Capture::ScreenshotNow(_screenshot, [](bool _written) {
                    if (!_written)
                        Engine::Host::SetExitStatus(1);
                    Engine::Host::RequestQuit();
                });
            });
        });
}

// The publisher SDK facade starts advertising, analytics and consent before the first scene.
// The remote values are a local file, read whatever the consent; the session's bound variables
// follow them.
void StartServices(const Engine::CommandLine& _cl) {
    if (auto preset = Vantor::DesktopPromotion::ParsePreset(_cl.Value("--consent")))
        Vantor::DesktopPromotion::SetPreset(*preset);
    Vantor::VantorSDK::Create();
    Vantor::Local::RemoteValues::Start();
    VantorTools::EasyRemoteConfig::SetRegistry(
        [] { return std::vector<VantorTools::RemoteConfigClass>{Game::RemoteConfigs()}; });
    VantorTools::EasyRemoteConfig::Create();
}

// A data folder without the asset singletons is not the game's: everything would fall back to
// defaults and draw nothing.
std::string CheckSetUp(const Engine::CommandLine& _cl) {
    const std::string& data = Engine::Paths::DataDir();
    std::error_code ec;
    if (!std::filesystem::is_directory(Engine::Paths::Data("Datas"), ec)) {
        return (_cl.Has("--data") ? "--data " + data : "the data folder " + data) +
               " holds no game data (it has no Datas folder): point --data at the data folder "
               "the build puts beside the program";
    }
    // Headless, nothing else would ever stop the run.
    const bool ends = _cl.Has("--frames") || _cl.Has("--replay") ||
                      (_cl.Has("--menu") && _cl.Has("--screenshot"));
    if (_cl.Has("--headless") && !ends) {
        return "a headless run needs --frames N, --replay FILE or --menu NAME with --screenshot "
               "FILE to know when to stop";
    }
    return "";
}

}  // namespace

Engine::AppHooks AppHooks() {
    Engine::AppHooks hooks;
    hooks.runCommand = Saves::RunSaveCommand;
    hooks.checkSetUp = CheckSetUp;
    hooks.addOptions = [](Engine::CommandLine& _cl) {
        _cl.Add({"--gallery", "", "show the interface widget gallery", nullptr});
        _cl.Add({"--menu", "NAME", "open one menu over the game scene (SplashScreen …)",
                 [](const std::string& _value) -> std::string {
                     if (Menus::FindMenu(_value))
                         return {};
                     return "unknown menu \"" + _value + "\" (known: " + Menus::KnownMenuNames() +
                            ")";
                 }});
        _cl.Add({"--consent", "accepted|refused|ask",
                 "the consent answer for this run (ask: open the consent window)",
                 [](const std::string& _value) -> std::string {
                     if (Vantor::DesktopPromotion::ParsePreset(_value))
                         return {};
                     return "--consent takes accepted, refused or ask, not \"" + _value + "\"";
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
        StartServices(_cl);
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
        }
        return true;
    };
    return hooks;
}

}  // namespace Games
