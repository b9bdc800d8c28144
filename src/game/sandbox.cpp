/*
 * Runs the sandbox as a chain that starts in StartSandbox, which turns the tool name into a
 * template path and loads the game scene. The load callback installs a PreviewLevel holding the
 * customer's template, then starts the Run routine. Run generates the customer, equips the tool
 * and dispatches SignalStepReady. From there SandboxFlow keeps the loop going by itself: a
 * finished step resets the customer and dispatches ready again. A customer or tool that cannot be
 * used ends the run through Quit.
 */
#include "game/sandbox.h"

#include <algorithm>
#include <cctype>

#include "characters/character.h"
#include "characters/character_asset.h"
#include "characters/decors.h"
#include "cutters/cutter.h"
#include "cutters/cutter_template.h"
#include "economy/player_progress.h"
#include "engine/app/host.h"
#include "engine/capture/capture.h"
#include "engine/log/log.h"
#include "engine/render/frame.h"
#include "engine/routines/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "framework/signals/signal_hub.h"
#include "game/common.h"
#include "game/game.h"
#include "game/names/scenes.h"
#include "game/preview_level.h"
#include "screens/tuto.h"
#include "shop/catalogue.h"
#include "shop/catalogue_loader.h"

namespace Games::Previews {
namespace {

using Levels::Common;

// Long enough for the tool and the customer to settle before a picture is written.
constexpr float kSettleSeconds = 0.4f;

// Works byte by byte on its own copy. The lambda takes an unsigned char because std::tolower is
// undefined for the negative values a plain char can hold.
std::string Lower(std::string _text) {
    std::transform(_text.begin(), _text.end(), _text.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return _text;
}

// "cutters/CircularSaw.json" → "CircularSaw": the name a player types.
std::string FileStem(const std::string& _path) {
    size_t slash = _path.find_last_of('/');
    std::string name = slash == std::string::npos ? _path : _path.substr(slash + 1);
    // Only the last extension goes, so "a.b.json" gives "a.b". Without a dot rfind returns npos
    // and the whole name is kept.
    return name.substr(0, name.rfind('.'));
}

void Quit() {
    Engine::Host::RequestQuit();
}

// Headless runs draw only the frames they capture, and the first frame drawn shows no masked
// sprites (the pupils): draw the frame before the one written too.
Engine::Routine DrawBefore(long _frame) {
    // For frame 10 the loop ends at frame count 9, so the draw is asked for one frame ahead of the
    // picture.
    while (Engine::Time::FrameCount() + 1 < _frame)
        co_await Engine::NextFrame{};
    Engine::Render::Frame::RequestDraw();
}

// Both parameters are taken by value: the routine is suspended across many frames, long after the
// load callback that started it has returned, and references would dangle.
Engine::Routine Run(Sandbox _sandbox, std::string _toolPath) {
    // The session equips the selected tool on its first frame; the sandbox's tool comes after.
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    auto* level = dynamic_cast<Levels::PreviewLevel*>(Game::CurrentLevel());
    // Without a preview level that has a template there is nobody to seat, so the run ends here.
    if (!level || !level->GetCharacter()) {
        Quit();
        co_return;
    }
    Saves::PlayerProgress* progress = Game::PlayerProgress();
    Decors::SetBackground(progress ? progress->Level() : 0);
    Engine::Node::Create("SandboxFlow")->AddComponent<SandboxFlow>();
    // Its parts are decoded on the loading thread while frames go on.
    const CharacterParts::Ahead parts = CharacterParts::Ask(level->GetCharacter()->GetData());
    // Gives the parts asked for above their frames to decode before the customer is built from the
    // same picks.
    for (int i = 0; i < Character::kPartFrames; ++i)
        co_await Engine::NextFrame{};
    Character* customer =
        Character::GenerateCharacter(*level->GetCharacter(), {}, nullptr, parts.picks);
    // Must come before the ready signal below, as StepReady finds the customer through the level.
    level->SetCurrentCharacter(customer);
    // An empty path keeps the tool the session equipped.
    if (!_toolPath.empty()) {
        const CutterTemplate* tool = CutterTemplate::Load(_toolPath);
        if (!tool || !Cutter::Equip(*tool)) {
            Engine::Log::Error("The tool " + _toolPath + " could not be equipped");
            Quit();
            co_return;
        }
    }
    // Sent last, once the customer is seated, the tool is equipped and SandboxFlow has been added
    // to the scene.
    Vesk::Signals::Get<Common::SignalStepReady>()->Dispatch();
    Engine::Log::Info("Sandbox: " + _sandbox.name + " is in the chair; drag to cut");
    if (!_sandbox.screenshotWhenReady) {
        // The shot of --frames N or of the replay's end, held until the customer is ready.
        Engine::Capture::ReleaseScreenshot();
        co_return;
    }
    // The 0.4 s of settling are split into two halves of 0.2 s with a draw requested between them,
    // so that in a headless run the picture is not the first frame drawn.
    co_await Engine::Seconds{kSettleSeconds * 0.5f};
    Engine::Render::Frame::RequestDraw();
    co_await Engine::Seconds{kSettleSeconds * 0.5f};
    Engine::Capture::ScreenshotNow(_sandbox.screenshot, [](bool) { Quit(); });
}

}  // namespace

// Walks the catalogue's selectable categories and returns at the first cutter that matches,
// collecting the names it passes for the error message. On failure _templatePath is left
// untouched.
std::string FindSandboxTool(const std::string& _tool, std::string* _templatePath) {
    std::unique_ptr<Shops::Shop> shop = Shops::LoadShop();
    std::string known;
    for (const auto& category : shop->Categories()) {
        if (!dynamic_cast<Shops::Selectable*>(category.get()))
            continue;
        for (const auto& group : category->Groups()) {
            for (const auto& item : group->Items()) {
                auto* tool = dynamic_cast<Shops::ItemCutter*>(item.get());
                if (!tool)
                    continue;
                // The id must match exactly, while the label and file name ignore case:
                // "circularsaw" finds "cutters/CircularSaw.json".
                if (tool->ID() == _tool || Lower(tool->Label()) == Lower(_tool) ||
                    Lower(FileStem(tool->Cutter())) == Lower(_tool)) {
                    if (_templatePath)
                        *_templatePath = tool->Cutter();
                    return {};
                }
                known += (known.empty() ? "" : ", ") + FileStem(tool->Cutter());
            }
        }
    }
    return "unknown tool \"" + _tool + "\" (known: " + (known.empty() ? "none" : known) + ")";
}

void StartSandbox(const Sandbox& _sandbox) {
    std::string toolPath;
    // The tool is resolved before the scene loads, so an unknown name ends the run without loading
    // anything.
    if (!_sandbox.toolId.empty()) {
        std::string error = FindSandboxTool(_sandbox.toolId, &toolPath);
        if (!error.empty()) {
            Engine::Log::Error(error);
            Quit();
            return;
        }
    }
    // Frame 1 has no frame before it to draw, and 0 means no frame was given.
    if (_sandbox.screenshotFrame > 1)
        Engine::Routines::Start(DrawBefore(_sandbox.screenshotFrame));
    // The callback captures copies because it may run after this function has returned.
    Engine::SceneManager::LoadAsync(
        std::string(Scenes::Game), Engine::LoadMode::Replace, [_sandbox, toolPath](Engine::Scene&) {
            // In place before the session's first frame, which then starts no level of its own.
            auto character = CharacterAssets::LoadCharacter(CharacterAssets::PathOf(_sandbox.name));
            if (!character) {
                Engine::Log::Error("Customer " + _sandbox.name + " could not be read");
                // An empty level still goes in, so that the session starts none of its own in the
                // frames before the program quits.
                Levels::PreviewLevel::Install();
                Quit();
                return;
            }
            Levels::PreviewLevel::Install(*character);
            Engine::Routines::Start(Run(_sandbox, toolPath));
        });
}

void SandboxFlow::OnEnable() {
    // Guards against registering twice, which would run each handler twice per signal.
    if (listening)
        return;
    listening = true;
    Vesk::Signals::Get<Common::SignalStepReady>()->AddListener(this, &SandboxFlow::StepReady);
    Vesk::Signals::Get<Common::SignalStepStart>()->AddListener(this, &SandboxFlow::StepStart);
    Vesk::Signals::Get<Common::SignalStepFinish>()->AddListener(this, &SandboxFlow::StepFinish);
}

// Mirrors OnEnable: each listener added there needs its removal here, or a signal could still call
// into a disabled component.
void SandboxFlow::OnDisable() {
    if (!listening)
        return;
    listening = false;
    Vesk::Signals::Get<Common::SignalStepReady>()->RemoveListener(this, &SandboxFlow::StepReady);
    Vesk::Signals::Get<Common::SignalStepStart>()->RemoveListener(this, &SandboxFlow::StepStart);
    Vesk::Signals::Get<Common::SignalStepFinish>()->RemoveListener(this, &SandboxFlow::StepFinish);
}

void SandboxFlow::StepReady() {
    Levels::Level* level = Game::CurrentLevel();
    Character* customer = level ? level->CurrentCharacter().Get() : nullptr;
    if (!customer || !customer->IsTuto())
        return;
    // The menu's init callback can run later than this call, so it holds a Ref and asks it for the
    // customer at that moment.
    Engine::Ref<Character> ref(customer);
    Menus::Tuto::Loader().AtInit([ref] { Menus::Tuto::SetCharacter(ref.Get()); }).Start();
}

// Also runs for ordinary customers, who have no finger to hide.
void SandboxFlow::StepStart() {
    Menus::Tuto::HideTuto();
}

// Waits kResetDelay, then resets the customer and dispatches ready, which brings control back to
// StepReady for another try. The delay is tied to this component's node.
void SandboxFlow::StepFinish() {
    Engine::Ref<Engine::Node> owner(&GetNode());
    Engine::Routines::Delay(
        kResetDelay,
        [] {
            // Level and customer are looked up afresh after the delay, since either may have
            // changed or gone in that second.
            Levels::Level* level = Game::CurrentLevel();
            Character* customer = level ? level->CurrentCharacter().Get() : nullptr;
            if (!customer)
                return;
            // The reset comes before the signal, so that listeners to ready meet a fresh head.
            customer->ResetCharacter();
            Vesk::Signals::Get<Common::SignalStepReady>()->Dispatch();
        },
        false, owner);
}

}  // namespace Games::Previews
