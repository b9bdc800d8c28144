/*
 * Checks three singleton kinds and what each does when an instance already exists. Listed
 * singletons are created together, in list order, by OnBeforeSceneLoad; a SceneSingle gives way to
 * a newer instance; the publisher's Singleton keeps the first. Destruction and scene loading are
 * completed by running a frame, so the tests call Frame between an action and the check of its
 * result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/publisher_singleton.h"
#include "framework/core/scene_single.h"
#include "framework/core/singleton.h"

namespace Vesk::Tests {
namespace {

// Records creations in order across both listed classes. It is global because the singletons are
// created by the framework, out of reach of a test's locals; SetUp empties it.
std::vector<std::string> g_created;

class First : public Singleton<First> {
  public:
    static constexpr std::string_view kClassName = "Vesk.Tests.First";

  protected:
    void OnCreate() override {
        Singleton<First>::OnCreate();
        g_created.push_back("First");
    }
};

class Second : public Singleton<Second> {
  public:
    static constexpr std::string_view kClassName = "Vesk.Tests.Second";

  protected:
    void OnCreate() override {
        Singleton<Second>::OnCreate();
        // Also notes whether First was already available, so "Second:1" proves that a later entry
        // can use an earlier one while it is being created.
        g_created.push_back("Second:" + std::to_string(First::instance() != nullptr));
    }
};

void Frame() {
    Engine::Host::RunFrame(0.25f);
}

class SingletonList : public ::testing::Test {
  protected:
    void SetUp() override {
        g_created.clear();
        // The list is global, so it is emptied before the test fills it, and again in TearDown so
        // that these classes aren't created for later tests.
        Singletons::Clear();
        Singletons::Add<First>();
        Singletons::Add<Second>();
        Engine::SceneManager::Register("Other", [](Engine::Scene&) {});
    }
    void TearDown() override { Singletons::Clear(); }
};

TEST_F(SingletonList, CreatedOnceInListOrderOnNamedSurvivingNodes) {
    SingletonBase::OnBeforeSceneLoad();
    // The second call must find both instances and create nothing, which keeps the record at two
    // entries.
    SingletonBase::OnBeforeSceneLoad();
    EXPECT_EQ(g_created, (std::vector<std::string>{"First", "Second:1"}));
    ASSERT_NE(First::instance(), nullptr);
    EXPECT_EQ(First::instance()->GetNode().Name(), "Vesk.Tests.First");
    EXPECT_EQ(Second::instance()->GetNode().Name(), "Vesk.Tests.Second");

    Engine::SceneManager::LoadAsync("Other", Engine::LoadMode::Replace);
    Frame();
    Frame();
    EXPECT_NE(First::instance(), nullptr) << "singletons survive scene changes";
    EXPECT_TRUE(First::instance()->GetNode().SurvivesSceneChanges());
}

TEST_F(SingletonList, AFreshStartCreatesThemAgain) {
    SingletonBase::OnBeforeSceneLoad();
    // The reset drops the instances but not the list, so the next call creates both again and the
    // record grows from 2 to 4.
    Engine::ResetAll();
    EXPECT_EQ(First::instance(), nullptr);
    SingletonBase::OnBeforeSceneLoad();
    EXPECT_NE(First::instance(), nullptr);
    EXPECT_EQ(g_created.size(), 4u);
}

class Single : public SceneSingle<Single> {
  public:
    static constexpr std::string_view kClassName = "Vesk.Tests.Single";
    int instantiated = 0;
    // Static, unlike the other counter, so it can still be read after the instance is gone.
    inline static int uninstantiated = 0;

  protected:
    void OnInstantiate() override { ++instantiated; }
    void OnUninstantiate() override { ++uninstantiated; }
};

TEST(SceneSingle, TheNewestInstanceWinsAndTheOlderComponentGoes) {
    Engine::Node* a = Engine::Node::Create("a");
    Single* first = a->AddComponent<Single>();
    EXPECT_EQ(Single::instance(), first);
    EXPECT_EQ(first->instantiated, 1);

    Engine::Node* b = Engine::Node::Create("b");
    Single* second = b->AddComponent<Single>();
    EXPECT_EQ(Single::instance(), second);
    // A Ref turns false once its object is destroyed, so it can be tested after the frame, when
    // the raw pointer could not be used.
    Engine::Ref<Engine::Node> aRef(a);
    Engine::Ref<Single> firstRef(first);
    Frame();
    EXPECT_FALSE(firstRef) << "the older component is destroyed";
    EXPECT_TRUE(aRef) << "but not the node that held it";
    EXPECT_EQ(Single::instance(), second) << "the older one's destruction keeps the newer";
    EXPECT_TRUE(Single::IsInstantiated());

    second->Destroy();
    // IsInstantiated is already false right after Destroy, before the frame that clears the
    // instance.
    EXPECT_FALSE(Single::IsInstantiated());
    Frame();
    EXPECT_EQ(Single::instance(), nullptr);
}

TEST(SceneSingle, InstantiateAndUninstantiate) {
    // The counter is shared by the whole process and may have been raised by an earlier test.
    Single::uninstantiated = 0;
    Single::Uninstantiate();  // nothing registered: nothing happens
    EXPECT_EQ(Single::uninstantiated, 0);

    Single* made = Single::Instantiate();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "Vesk.Tests.Single");
    EXPECT_EQ(Single::Instantiate(), made) << "a second call keeps the instance";

    Engine::Ref<Engine::Node> holder(&made->GetNode());
    // The hook runs during the call itself, but the node is gone only after the next frame.
    Single::Uninstantiate();
    EXPECT_EQ(Single::uninstantiated, 1);
    EXPECT_FALSE(Single::IsInstantiated());
    Frame();
    EXPECT_FALSE(holder) << "the whole node goes";

    Engine::Node* given = Engine::Node::Create("given");
    // Given a node, Instantiate adds the component there instead of making a node named after the
    // class.
    EXPECT_EQ(&Single::Instantiate(given)->GetNode(), given);
}

class Ads : public VantorTools::Core::DesignPatterns::Singleton<Ads> {};

TEST(PublisherSingleton, TheFirstInstanceWins) {
    Engine::Node* a = Engine::Node::Create("a");
    Ads* first = a->AddComponent<Ads>();
    Engine::Node* b = Engine::Node::Create("b");
    Engine::Ref<Engine::Node> bRef(b);
    // The registered instance stays and the newcomer is removed with its node, whereas a
    // SceneSingle would replace the older one and spare its node.
    b->AddComponent<Ads>();
    EXPECT_EQ(Ads::Instance(), first);
    EXPECT_TRUE(a->SurvivesSceneChanges());
    Frame();
    EXPECT_FALSE(bRef) << "the newcomer's whole node is destroyed";
    EXPECT_EQ(Ads::Instance(), first);
}

}  // namespace
}  // namespace Vesk::Tests
