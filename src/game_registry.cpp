#include "game_registry.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "autoplay/autoplay.h"
#include "autoplay/save_fingerprint.h"
#include "characters/decors.h"
#include "characters/salon_scenery.h"
#include "economy/player_progress.h"
#include "economy/save_commands.h"
#include "engine/app/host.h"
#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/capture/capture.h"
#include "engine/demo/demo_scene.h"
#include "engine/input/recording.h"
#include "engine/input/replay.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/gallery_scene.h"
#include "framework/core/singleton.h"
#include "framework/core/singleton_list.h"
#include "framework/device/color_list.h"
#include "framework/device/languages.h"
#include "framework/menus/menu_list.h"
#include "game/customer_preview.h"
#include "game/game.h"
#include "game/game_scene.h"
#include "game/names/layers.h"
#include "game/names/scenes.h"
#include "game/preview_level.h"
#include "game/restart.h"
#include "game/sandbox.h"
#include "screens/screens.h"
#include "services/ads/ads_manager.h"
#include "services/ads/gallery_rewarded_button.h"
#include "services/consent/desktop_promotion.h"
#include "services/local/local_mediation.h"
#include "services/local/remote_values.h"
#include "services/local/rewarded_network.h"
#include "services/remote_config/easy_remote_config.h"
#include "services/sdk/vantor_sdk.h"

namespace Games {
namespace {

// The game scene is the salon itself; the engine's demo scene stays registered as its own
// example.
void RegisterScenes() {
    RegisterGameScene();
    Menus::RegisterScreens();
    Engine::Demo::Register();
    Engine::UI::Gallery::Register();
    // The gallery is engine code, so the game's rewarded button reaches it as a builder function.
    Engine::UI::Gallery::SetExtraSection(VantorTools::Ads::BuildGalleryRewardedButton);
}

// Opens the menu; with a screenshot path the frame after its open animation is written and the
// run ends.
void OpenPreviewMenu(const Menus::KnownMenu& _menu, const std::string& _screenshot) {
    _menu.open([_screenshot] {
        if (_screenshot.empty())
            return;
        if (Engine::Capture::ScreenshotWaiting()) {
            Engine::Capture::ReleaseScreenshot();
            return;
        }
        Engine::Capture::ScreenshotNow(_screenshot, [](bool _written) {
            if (!_written)
                Engine::Host::SetExitStatus(1);
            Engine::Host::RequestQuit();
        });
    });
}

// --menu NAME: the game scene, then the menu over it.
void PreviewMenu(const std::string& _name, const std::string& _screenshot) {
    const Menus::KnownMenu* menu = Menus::FindMenu(_name);
    Engine::SceneManager::LoadAsync(std::string(Scenes::Game), Engine::LoadMode::Replace,
                                    [menu, _screenshot](Engine::Scene&) {
                                        // No level starts under a preview, and a level is what
                                        // shows the backdrop.
                                        Saves::PlayerProgress* progress = Game::PlayerProgress();
                                        Decors::SetBackground(progress ? progress->Level() : 0);
                                        OpenPreviewMenu(*menu, _screenshot);
                                    });
}

// The publisher SDK facade starts advertising, analytics and consent before the first scene.
// The remote values are a local file, read whatever the consent; the session's bound variables
// follow them.
void StartServices(const Engine::CommandLine& _cl) {
    // A value that ParsePreset() does not accept leaves the preset alone.
    if (auto preset = Vantor::DesktopPromotion::ParsePreset(_cl.Value("--consent")))
        Vantor::DesktopPromotion::SetPreset(*preset);
    // Starts from the network's default settings; each option that is present changes its own
    // part. The parsers' error texts are dropped here because the options' checks run the same
    // parsers and report them.
    Vantor::Local::RewardedNetwork::Settings ads;
    if (_cl.Has("--ads"))
        Vantor::Local::RewardedNetwork::ParseFill(_cl.Value("--ads"), &ads);
    if (_cl.Has("--ads-speed"))
        Vantor::Local::RewardedNetwork::ParseSpeed(_cl.Value("--ads-speed"), &ads);
    // The settings and the mediation are put in place before the SDK and the ads manager are
    // created.
    Vantor::Local::RewardedNetwork::Configure(ads);
    Vantor::Local::InstallLocalMediation();
    Vantor::VantorSDK::Create();
    VantorTools::Ads::AdsManager::Create();
    Vantor::Local::RemoteValues::Start();
    // The registry is a function, so Game::RemoteConfigs() is asked for when the values are needed
    // and not at this point. It is set before Create().
    VantorTools::EasyRemoteConfig::SetRegistry(
        [] { return std::vector<VantorTools::RemoteConfigClass>{Game::RemoteConfigs()}; });
    VantorTools::EasyRemoteConfig::Create();
}

// A share of strands, 0 to 1.
std::string CheckCutFraction(const std::string& _value) {
    char* end = nullptr;
    float f = std::strtof(_value.c_str(), &end);
    // strtof leaves end at the first character it did not read, so "0.5x" is refused at the x. An
    // empty value has to be tested apart, since end then also points at a terminator. The range
    // test is written as a negation so that "nan", for which both comparisons are false, is
    // refused too.
    if (_value.empty() || *end != '\0' || !(f >= 0.0f && f <= 1.0f))
        return "--cut-fraction wants a number from 0 to 1, got \"" + _value + "\"";
    return {};
}

// Each run shows one thing; only a menu over a customer is a combination of two.
std::string CheckModes(const Engine::CommandLine& _cl) {
    const char* modes[] = {"--gallery", "--sandbox", "--customer", "--menu"};
    for (size_t a = 0; a < std::size(modes); ++a) {
        for (size_t b = a + 1; b < std::size(modes); ++b) {
            const std::string first = modes[a], second = modes[b];
            if (first == "--customer" && second == "--menu")
                continue;
            if (_cl.Has(first) && _cl.Has(second))
                return first + " and " + second + " cannot be combined: choose one";
        }
    }
    return "";
}

// The customer and tool names come from the data folder, known only once --data is applied.
std::string CheckCustomerPreview(const Engine::CommandLine& _cl) {
    // Options that depend on another one are tested first, before any name is looked up.
    if (_cl.Has("--cut-fraction") && !_cl.Has("--customer"))
        return "--cut-fraction needs --customer NAME";
    if (_cl.Has("--tool") && !_cl.Has("--sandbox"))
        return "--tool needs --sandbox NAME";
    if (_cl.Has("--customer"))
        return Previews::CheckCustomerName(_cl.Value("--customer"));
    if (_cl.Has("--sandbox")) {
        std::string error = Previews::CheckCustomerName(_cl.Value("--sandbox"));
        // The tool is looked up once the customer's name has passed, so one error is reported at a
        // time. No path is requested here; Previews::StartSandbox() repeats the lookup to get it.
        if (error.empty() && _cl.Has("--tool"))
            error = Previews::FindSandboxTool(_cl.Value("--tool"));
        return error;
    }
    return "";
}

// --sandbox: with a screenshot and no frame count, a replay is written on its last frame, and a
// run without one as soon as the customer is ready.
void StartSandbox(const Engine::CommandLine& _cl) {
    Previews::Sandbox sandbox;
    sandbox.name = _cl.Value("--sandbox");
    sandbox.toolId = _cl.Value("--tool");
    sandbox.screenshot = _cl.Value("--screenshot");
    if (!sandbox.screenshot.empty()) {
        if (_cl.Has("--frames")) {
            sandbox.screenshotFrame = _cl.IntValue("--frames", 0);
        } else if (_cl.Has("--replay")) {
            sandbox.screenshotFrame = Engine::Replay::FrameCount(_cl.Value("--replay"));
            if (sandbox.screenshotFrame > 0)
                Engine::Capture::ScreenshotAtFrame(sandbox.screenshot, sandbox.screenshotFrame);
        }
        sandbox.screenshotWhenReady = sandbox.screenshotFrame <= 0;
    }
    Previews::StartSandbox(sandbox);
}

// An autoplay recording names the save it started from; its replay starts from the same one, or
// it would play other customers with the same fingers.
std::string CheckStartingSave(Engine::CommandLine& _cl) {
    if (!_cl.Has("--autoplay"))
        return "";
    const std::string print = Autoplay::SaveFingerprint(Engine::Paths::PersistentDir());
    if (_cl.Has("--replay")) {
        if (_cl.Has("--save-print") && _cl.Value("--save-print") != print) {
            return "the recording " + _cl.Value("--replay") + " started from another save (" +
                   _cl.Value("--save-print") + ", this one is " + print +
                   "): replay it with --save-dir on a copy of the save it started from";
        }
        return "";
    }
    if (_cl.Has("--record"))
        _cl.Set("--save-print", print);
    return "";
}

// A data folder without the asset singletons is not the game's: everything would fall back to
// defaults and draw nothing.
std::string CheckSetUp(Engine::CommandLine& _cl) {
    const std::string& data = Engine::Paths::DataDir();
    std::error_code ec;
    if (!std::filesystem::is_directory(Engine::Paths::Data("Datas"), ec)) {
        return (_cl.Has("--data") ? "--data " + data : "the data folder " + data) +
               " holds no game data (it has no Datas folder): point --data at the data folder "
               "the build puts beside the program";
    }
    std::string preview = CheckModes(_cl);
    if (preview.empty())
        preview = CheckCustomerPreview(_cl);
    if (preview.empty())
        preview = Autoplay::CheckOptions(_cl);
    if (preview.empty())
        preview = CheckStartingSave(_cl);
    if (!preview.empty())
        return preview;
    // Headless, nothing else would ever stop the run.
    const bool previews = _cl.Has("--menu") || _cl.Has("--customer") || _cl.Has("--sandbox");
    const bool ends = _cl.Has("--frames") || _cl.Has("--replay") || _cl.Has("--autoplay") ||
                      (previews && _cl.Has("--screenshot"));
    if (_cl.Has("--headless") && !ends) {
        return "a headless run needs --frames N, --replay FILE, --autoplay or --menu NAME "
               "(--customer NAME, --sandbox NAME) with --screenshot FILE to know when to stop";
    }
    if (_cl.Has("--screenshot") && !_cl.Has("--frames") && !_cl.Has("--replay") && !previews) {
        return "--screenshot needs --frames N, --replay FILE or --menu NAME (--customer NAME, "
               "--sandbox NAME) to know which frame to write";
    }
    return "";
}

// The logo first; the game scene's images decode while it shows.
void LoadSplash() {
    Engine::SceneManager::LoadAsync(std::string(Scenes::Menu_SplashScreen),
                                    Engine::LoadMode::Replace);
    // The game scene's images decode while the splash shows.
    Saves::PlayerProgress* progress = Game::PlayerProgress();
    Games::PreloadSceneryArt(progress ? progress->Level() : 0);
}

}  // namespace

void StartAgain() {
    PrepareGame();
    StartServices(Engine::Host::Options());
    LoadSplash();
}

// Must run before a scene is loaded: it registers the scenes by name and loads the lists their
// screens read. It loads no scene itself; the start hook does that afterwards.
void PrepareGame() {
    Layers::DefineProjectLayers();
    // The auto-created singletons exist before the first scene.
    Vesk::RegisterSingletons();
    Vesk::SingletonBase::OnBeforeSceneLoad();
    // The asset lists every screen reads, loaded once before the first scene.
    Vesk::MenuManagers::MenuList::LoadResource();
    Vesk::ColorList::LoadResource();
    Vesk::Languages::LangueList::LoadResource();
    RegisterScenes();
}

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
        _cl.Add({"--ads", "always|never|RATE",
                 "how often a rewarded video loads (RATE from 0 to 1; default always)",
                 [](const std::string& _value) {
                     Vantor::Local::RewardedNetwork::Settings settings;
                     return Vantor::Local::RewardedNetwork::ParseFill(_value, &settings);
                 }});
        _cl.Add({"--ads-speed", "N", "play rewarded videos and their loads N times faster",
                 [](const std::string& _value) {
                     Vantor::Local::RewardedNetwork::Settings settings;
                     return Vantor::Local::RewardedNetwork::ParseSpeed(_value, &settings);
                 }});
        _cl.Add({"--customer", "NAME", "one generated customer in the chair (ordinary, tutorial …)",
                 nullptr});
        _cl.Add({"--cut-fraction", "F", "with --customer: this share of its strands to cut is cut",
                 CheckCutFraction});
        _cl.Add({"--sandbox", "NAME", "one customer in the chair to cut with any tool (ordinary …)",
                 nullptr});
        _cl.Add({"--tool", "ID", "with --sandbox: the tool to cut with (its id, or Scissors …)",
                 nullptr});
        _cl.Add({"--consent", "accepted|refused|ask",
                 "the consent answer for this run (ask: open the consent window)",
                 [](const std::string& _value) -> std::string {
                     if (Vantor::DesktopPromotion::ParsePreset(_value))
                         return {};
                     return "--consent takes accepted, refused or ask, not \"" + _value + "\"";
                 }});
        Autoplay::AddOptions(_cl);
        _cl.Add({"--save-print", "HEX",
                 "the save an autoplay recording started from (written by --record)",
                 Engine::CommandLine::CheckPath});
        _cl.MarkRecorded("--save-print");
        // What a recording notes so that its replay draws the same game.
        for (const char* name : {"--gallery", "--menu", "--customer", "--cut-fraction", "--sandbox",
                                 "--tool", "--ads", "--ads-speed", "--consent"})
            _cl.MarkRecorded(name);
    };
    hooks.start = [](const Engine::CommandLine& _cl) {
        PrepareGame();
        StartServices(_cl);
        const bool preview = _cl.Has("--menu") || _cl.Has("--customer") || _cl.Has("--sandbox");
        if (_cl.Has("--screenshot")) {
            if (preview) {
                // Whatever --frames says, a preview's picture waits for what it previews.
                Engine::Capture::HoldScreenshot();
            } else if (!_cl.Has("--frames") && _cl.Has("--replay")) {
                Engine::Capture::ScreenshotAtFrame(
                    _cl.Value("--screenshot"), Engine::Replay::FrameCount(_cl.Value("--replay")));
            }
        }
        if (_cl.Has("--autoplay")) {
            Autoplay::Options options = Autoplay::ReadOptions(_cl);
            if (!_cl.Has("--seed"))
                options.seed = Engine::Random::Seed();
            if (options.fast && !_cl.Has("--headless")) {
                Engine::Host::SetFixedStepInWindow(true);
                Engine::Render::Frame::SetWindowDrawsPerSecond(8.0f);
            }
            Autoplay::Start(options, _cl.Has("--replay"));
        }
        if (_cl.Has("--sandbox")) {
            StartSandbox(_cl);
        } else if (_cl.Has("--customer")) {
            Previews::CustomerPreview preview;
            preview.name = _cl.Value("--customer");
            if (_cl.Has("--cut-fraction"))
                preview.cutFraction = std::strtof(_cl.Value("--cut-fraction").c_str(), nullptr);
            if (_cl.Has("--menu")) {
                // The customer sits down, then the menu opens over it and is the picture.
                const Menus::KnownMenu* menu = Menus::FindMenu(_cl.Value("--menu"));
                preview.whenSeated = [menu, shot = _cl.Value("--screenshot")] {
                    OpenPreviewMenu(*menu, shot);
                };
            } else {
                preview.screenshot = _cl.Value("--screenshot");
            }
            Previews::StartCustomerPreview(preview);
        } else if (_cl.Has("--menu")) {
            PreviewMenu(_cl.Value("--menu"), _cl.Value("--screenshot"));
            // An empty level of its own, in place before the game scene's first frame, which
            // then starts none under the menu.
            Levels::PreviewLevel::Install();
        } else if (_cl.Has("--gallery")) {
            Engine::SceneManager::LoadAsync(Engine::UI::Gallery::kSceneName,
                                            Engine::LoadMode::Replace);
        } else {
            LoadSplash();
        }
        // Erasing the player's data from the home screen starts the game again in-process.
        Restart::SetStarter(StartAgain);
        return true;
    };
    return hooks;
}

}  // namespace Games
