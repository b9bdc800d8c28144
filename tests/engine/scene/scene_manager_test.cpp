/*
 * Checks how scenes are opened, closed and replaced. The fixture registers three scenes, each
 * building one root node named after it. Load and unload calls only queue a request that the next
 * host frame carries out, so a test makes a request, runs a frame, then looks at the open scenes
 * and at refs to their nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace {

using Engine::LoadMode;
using Engine::Node;
using Engine::Ref;
namespace SceneManager = Engine::SceneManager;

std::vector<std::string> OpenNames() {
    std::vector<std::string> names;
    // Names come in opening order, so Menu followed by an additive Popup gives {"Menu", "Popup"}.
    for (Engine::Scene* s : SceneManager::OpenScenes())
        names.push_back(s->Name());
    return names;
}

class Scenes : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"Menu", "Game", "Popup"}) {
            // The builder keeps a copy of the name pointer, which stays valid after the loop
            // because it points to a string literal.
            SceneManager::Register(
                name, [name](Engine::Scene&) { Node::Create(std::string(name) + "Root"); });
        }
    }
    void Frame() { Engine::Host::RunFrame(1.0f / 60.0f); }
};

TEST_F(Scenes, LoadCompletesOnALaterFrame) {
    bool loaded = false;
    SceneManager::LoadAsync("Game", LoadMode::Replace, [&](Engine::Scene& _s) {
        loaded = true;
        // The builder has already run when the callback is called, so the root can be found here.
        EXPECT_NE(_s.FindRoot("GameRoot"), nullptr);
    });
    EXPECT_FALSE(SceneManager::IsLoaded("Game"));
    EXPECT_TRUE(SceneManager::IsLoading("Game"));
    Frame();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(SceneManager::IsLoaded("Game"));
    EXPECT_FALSE(SceneManager::IsLoading("Game"));
}

TEST_F(Scenes, AdditiveKeepsOpenScenesAndReplaceClosesThem) {
    SceneManager::LoadAsync("Menu", LoadMode::Replace);
    Frame();
    SceneManager::LoadAsync("Popup", LoadMode::Additive);
    Frame();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Menu", "Popup"}));
    // Held as a ref so that the check after the replacement does not touch a destroyed node.
    Ref<Node> popupRoot(SceneManager::Get("Popup")->FindRoot("PopupRoot"));

    SceneManager::LoadAsync("Game", LoadMode::Replace);
    Frame();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Game"}));
    EXPECT_FALSE(popupRoot.Alive());
}

TEST_F(Scenes, SurvivorsOutliveReplacingAndTheirOwnAdditiveScene) {
    SceneManager::LoadAsync("Menu", LoadMode::Replace);
    Frame();
    SceneManager::LoadAsync("Popup", LoadMode::Additive);
    Frame();
    Ref<Node> keeper(SceneManager::Get("Popup")->FindRoot("PopupRoot"));
    keeper->SetSurvivesSceneChanges();
    // The child is not marked itself; it survives through its parent.
    Ref<Node> child(Node::Create("child", keeper.Get()));

    bool unloaded = false;
    SceneManager::UnloadAsync("Popup", [&] { unloaded = true; });
    Frame();
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(SceneManager::IsLoaded("Popup"));
    EXPECT_TRUE(keeper.Alive());

    SceneManager::LoadAsync("Game", LoadMode::Replace);
    Frame();
    EXPECT_TRUE(keeper.Alive());
    EXPECT_TRUE(child.Alive());
    EXPECT_TRUE(keeper->SurvivesSceneChanges());
}

TEST_F(Scenes, UnknownSceneIsRefusedWithoutChangingWhatIsOpen) {
    SceneManager::LoadAsync("Menu", LoadMode::Replace);
    Frame();
    // An unknown name must be refused before Replace closes anything, otherwise Menu would be
    // gone.
    SceneManager::LoadAsync("Nowhere", LoadMode::Replace);
    Frame();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Menu"}));
}

}  // namespace
