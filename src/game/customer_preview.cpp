/*
 * Seats one named customer in the game scene's chair, optionally with part of its hair cut, then
 * hands over to a callback, takes a screenshot and ends the run, or simply stays open. The work
 * runs as nested callbacks: scene load, character instantiation, then a delayed call for the
 * picture. They capture what they need of the request by value, since the caller's copy may be
 * gone when they run. The preview level goes in before the character is instantiated, because the
 * seating callback looks it up through Game::CurrentLevel.
 */
#include "game/customer_preview.h"

#include <algorithm>
#include <cmath>

#include "characters/character.h"
#include "characters/character_asset.h"
#include "characters/decors.h"
#include "characters/hair_mesh.h"
#include "economy/desk_flow.h"
#include "economy/player_progress.h"
#include "engine/app/host.h"
#include "engine/capture/capture.h"
#include "engine/log/log.h"
#include "engine/render/frame.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/game.h"
#include "game/names/scenes.h"
#include "game/preview_level.h"
#include "game/setting.h"

namespace Games::Previews {
namespace {

// Long enough for the first mood change and a pulse of the strands to cut, well before the
// first idle blink (blinkEvery starts at 2 s).
constexpr float kSettleSeconds = 0.4f;

void Quit() {
    Engine::Host::RequestQuit();
}

}  // namespace

std::string CheckCustomerName(const std::string& _name) {
    std::vector<std::string> names = CharacterAssets::AuthoredNames();
    if (std::find(names.begin(), names.end(), _name) != names.end())
        return {};
    // With authored names a and b the message ends in "(known: a, b)"; with none authored it ends
    // in "(known: none)".
    std::string known;
    for (const std::string& name : names)
        known += (known.empty() ? "" : ", ") + name;
    return "unknown customer \"" + _name + "\" (known: " + (known.empty() ? "none" : known) + ")";
}

int CutFraction(Character& _character, float _fraction) {
    // References that no longer resolve are skipped, so the fraction applies to the strands still
    // present.
    std::vector<HairMesh*> toCut;
    for (const auto& ref : _character.HairMeshToCuts()) {
        if (HairMesh* mesh = ref.Get())
            toCut.push_back(mesh);
    }
    // Strands at exactly the same place keep the character's own order, so the same input cuts the
    // same strands.
    std::stable_sort(toCut.begin(), toCut.end(), [](HairMesh* _a, HairMesh* _b) {
        Engine::Vector3 a = _a->CTransform()->Position(), b = _b->CTransform()->Position();
        return a.y != b.y ? a.y > b.y : a.x < b.x;
    });
    const float fraction = std::clamp(_fraction, 0.0f, 1.0f);
    // Halves round to the even number in the default rounding mode: 0.5 of 5 strands is 2.5 and
    // cuts 2, while 0.5 of 7 is 3.5 and cuts 4. A fraction of 1.7 was clamped to 1, so count stops
    // at the list's size.
    const int count = static_cast<int>(std::nearbyint(fraction * static_cast<float>(toCut.size())));
    for (int i = 0; i < count; ++i)
        toCut[i]->Cut({});
    // Analysed once after the whole batch, and also when the fraction rounds to no strand at all.
    _character.AnalyseHairCut();
    return count;
}

void StartCustomerPreview(const CustomerPreview& _preview) {
    Engine::SceneManager::LoadAsync(
        std::string(Scenes::Game), Engine::LoadMode::Replace, [_preview](Engine::Scene&) {
            auto character = CharacterAssets::LoadCharacter(CharacterAssets::PathOf(_preview.name));
            if (!character) {
                Engine::Log::Error("Customer " + _preview.name + " could not be read");
                // A level without a customer still goes in, because Game's first frame starts an
                // ordinary level unless a PreviewLevel is current.
                Levels::PreviewLevel::Install();
                Engine::Host::SetExitStatus(1);
                Quit();
                return;
            }
            Levels::PreviewLevel* level = Levels::PreviewLevel::Install(*character);
            Saves::PlayerProgress* progress = Game::PlayerProgress();
            Decors::SetBackground(progress ? progress->Level() : 0);
            Character::InstantiateFrom(
                *level->GetCharacter(), {0.0f, 0.0f, 0.0f}, [_preview](Character* _character) {
                    // Looked up again instead of capturing the pointer above, as the level may
                    // have been replaced by the time the character exists.
                    auto* current = dynamic_cast<Levels::PreviewLevel*>(Game::CurrentLevel());
                    if (!_character || !current) {
                        Quit();
                        return;
                    }
                    current->SetCurrentCharacter(_character);
                    _character->StepReady();
                    // Both counts are taken before CutFraction runs, so the log gives the totals
                    // the cut started from.
                    const size_t strands = _character->HairMeshes().size();
                    const int toCut = _character->HairMeshToCut();
                    const int cut = _preview.cutFraction > 0.0f
                                        ? CutFraction(*_character, _preview.cutFraction)
                                        : 0;
                    Engine::Log::Info("Customer " + _preview.name +
                                      " in the chair: " + std::to_string(strands) + " strands, " +
                                      std::to_string(toCut) + " to cut, " + std::to_string(cut) +
                                      " cut");
                    // A VIP comes with the desk's welcome, as in a level.
                    float settle = kSettleSeconds;
                    if (_character->IsVip()) {
                        Saves::PlayerProgress* player = Game::PlayerProgress();
                        Economy::DeskFlow::VipArrives(player ? player->Level() : 0);
                        // The longer wait wins: a loading duration of 1 s gives 1.1 s, while one
                        // of 0.2 s gives 0.3 s and leaves the 0.4 s in force.
                        settle = std::max(settle, Setting::LoadingDuration() + 0.1f);
                    }
                    // The callback takes precedence over a screenshot path, and the run is not
                    // ended here.
                    if (_preview.whenSeated) {
                        _preview.whenSeated();
                        return;
                    }
                    if (_preview.screenshot.empty())
                        return;
                    Engine::Tweens::DelayedCall(settle, [path = _preview.screenshot] {
                        // --frames N: the held shot of frame N, or of now when N has passed.
                        if (Engine::Capture::ScreenshotWaiting()) {
                            Engine::Capture::ReleaseScreenshot();
                            return;
                        }
                        Engine::Capture::ScreenshotNow(path, [](bool _written) {
                            if (!_written)
                                Engine::Host::SetExitStatus(1);
                            // Quitting waits for the capture's answer, so the exit status already
                            // reflects a failed write.
                            Quit();
                        });
                    });
                });
        });
}

}  // namespace Games::Previews
