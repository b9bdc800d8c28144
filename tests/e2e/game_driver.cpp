/*
 * Plays the game by polling and injecting input: the free functions look up the current state
 * afresh at each call, and the driver's methods act on it between frames. Time passes only through
 * the frame callback given to the driver, so a wait is a loop of check and frame. Taps go through
 * the game's own input path, whereas a haircut holds a real finger down but cuts the strands by
 * direct calls. The finger must stay down until the haircut has been analysed.
 */
#include "e2e/game_driver.h"

#include <vector>

#include "characters/character.h"
#include "characters/hair_mesh.h"
#include "economy/player_progress.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/device/event_system_manager.h"
#include "game/common.h"
#include "game/game.h"

namespace Drive {
namespace {

// Depth first, parent before children, so the first match in child order wins. An inactive node
// ends the search of its whole subtree.
Engine::Node* FindUnder(Engine::Node* _node, const std::string& _name) {
    if (!_node || !_node->ActiveInHierarchy())
        return nullptr;
    if (_node->Name() == _name)
        return _node;
    for (int i = 0; i < _node->ChildCount(); ++i)
        if (Engine::Node* found = FindUnder(_node->Child(i), _name))
            return found;
    return nullptr;
}

}  // namespace

Games::Levels::Common* Level() {
    // The cast gives null for a level of another type as well as for no level, which the callers
    // test for.
    return dynamic_cast<Games::Levels::Common*>(Games::Game::CurrentLevel());
}

Games::Character* Customer() {
    return Level() ? Level()->CurrentCharacter().Get() : nullptr;
}

bool Cutting() {
    return Level() && Level()->CurrentPhase() == Games::Levels::Common::Phase::Cutting;
}

int32_t Money() {
    Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    return progress ? progress->Money() : 0;
}

Engine::Node* FindNode(const std::string& _name) {
    std::vector<Engine::Scene*> scenes = Engine::SceneManager::OpenScenes();
    // Put at the front because the loop below runs backwards, which makes the survivors the last
    // to be searched.
    if (Engine::Scene* survivors = Engine::World::Get().Survivors())
        scenes.insert(scenes.begin(), survivors);
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        for (int i = 0; i < (*scene)->RootCount(); ++i)
            if (Engine::Node* found = FindUnder((*scene)->Root(i), _name))
                return found;
    }
    return nullptr;
}

bool Driver::RunUntil(const std::function<bool()>& _done, float _seconds) const {
    // Seconds count as 60 frames each, rounded down: 0.01 s gives 0.6, so no frame runs and only
    // the final check decides.
    for (int i = 0; i < static_cast<int>(_seconds * 60.0f); ++i) {
        if (_done())
            return true;
        frame();
    }
    return _done();
}

bool Driver::Tap(const std::string& _name, float _seconds) const {
    Engine::Vector2 at;
    const bool shown = RunUntil(
        [&] {
            Engine::Node* node = FindNode(_name);
            auto* button = node ? node->GetComponent<Engine::UI::Button>() : nullptr;
            Engine::UI::RectTransform* rect = node ? Engine::UI::RectOfNode(*node) : nullptr;
            // A node without a button component can still be tapped, provided it has a rectangle.
            if (!rect || (button && !button->IsInteractable()) ||
                !Vesk::EventSystemManager::ClickEnabled())
                return false;
            // Fingers count y up from the bottom; the interface down from the top.
            const Engine::Vector2 centre = rect->ScreenBounds().Center();
            at = {centre.x, Engine::UI::Canvas::ScreenSize().y - centre.y};
            return true;
        },
        _seconds);
    if (!shown)
        return false;
    Engine::Input::InjectDown(7, at);
    // Press and lift each get their own frame, so the game sees the finger down before it sees it
    // up.
    frame();
    Engine::Input::InjectUp(7, at);
    frame();
    return true;
}

bool Driver::Finish(int _wrong, bool _lose) const {
    Games::Character* customer = Customer();
    if (!customer)
        return false;
    using Games::HairMesh;
    // The first corner not under the interface (a panel may cover the one asked for).
    const Engine::Vector2 size = Engine::UI::Canvas::ScreenSize();
    Engine::Vector2 at = corner;
    for (Engine::Vector2 candidate :
         {corner, Engine::Vector2{10.0f, 10.0f}, Engine::Vector2{size.x - 10.0f, 10.0f},
          Engine::Vector2{size.x - 10.0f, size.y - 10.0f},
          Engine::Vector2{10.0f, size.y - 10.0f}}) {
        // Whether a place is covered is known only once a press there has been processed, so each
        // candidate is really pressed, and lifted again if the interface took it.
        at = candidate;
        Engine::Input::InjectDown(1, at);
        frame();
        const Engine::Finger* finger = Engine::Input::FindFinger(1);
        if (finger && !finger->startedOverInterface)
            break;
        Engine::Input::InjectUp(1, at);
        frame();
    }
    int wrong = 0;
    // Loops over a copy, so a cut that alters the customer's own list cannot upset the iteration.
    for (const auto& ref : std::vector<Engine::Ref<HairMesh>>(customer->HairMeshes())) {
        // With _lose the count is ignored, and the loop runs until the customer is lost or the
        // strands run out.
        if (!_lose && wrong >= _wrong)
            break;
        if (customer->Lose())
            break;
        HairMesh* strand = ref.Get();
        if (strand && strand->CutType() == HairMesh::CutTypes::No &&
            strand->GetNode().ActiveSelf()) {
            strand->Cut();
            ++wrong;
        }
    }
    if (!customer->Lose()) {
        for (const auto& ref : std::vector<Engine::Ref<HairMesh>>(customer->HairMeshToCuts()))
            if (HairMesh* strand = ref.Get(); strand && strand->GetNode().ActiveSelf())
                strand->Cut();
        customer->AnalyseHairCut();
    }
    // Read before the lift, since the frame after it lets the game move on from this customer.
    const bool lost = customer->Lose();
    Engine::Input::InjectUp(1, at);
    frame();
    return lost;
}

}  // namespace Drive
