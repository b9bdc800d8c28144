/*
 * Checks when and in what order the engine calls component hooks as nodes are created, stepped,
 * switched off, moved and destroyed. Probe components append each hook to one shared log, and a
 * test compares that log with an exact sequence. The log is cleared again in the middle of tests,
 * so an expectation covers just the actions since the last clear. Host::RunFrame drives a whole
 * frame, while World::EndOfFrame is called directly where only pending destruction should be
 * carried out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

using Engine::Component;
using Engine::Node;
using Engine::Ref;

std::vector<std::string> g_log;

// Writes every hook it sees as "name:Hook".
class Probe : public Component {
  public:
    // Lower orders run first. By default a probe takes part in the frame step alone; physics and
    // late hooks are logged only when their flags are passed in.
    Probe(std::string _name, int _order = 0, uint8_t _steps = Engine::kStepFrame)
        : m_name(std::move(_name)), m_order(_order), m_steps(_steps) {}
    int ExecutionOrder() const override { return m_order; }
    uint8_t Steps() const override { return m_steps; }
    // Optional; runs after "Frame" has been noted, so whatever it causes is logged behind that
    // entry.
    std::function<void(Probe&)> onFrame;

  protected:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFrame() override {
        Note("Frame");
        if (onFrame)
            onFrame(*this);
    }
    void OnPhysicsStep() override { Note("Physics"); }
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

  private:
    void Note(const char* _hook) { g_log.push_back(m_name + ":" + _hook); }
    std::string m_name;
    int m_order;
    uint8_t m_steps;
};

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override { g_log.clear(); }
    void Frame(float _delta = 1.0f / 60.0f) { Engine::Host::RunFrame(_delta); }
};

TEST_F(Lifecycle, ObjectsBornTogetherRunInExecutionOrderThenTreeOrder) {
    {
        // The batch ends with this block, and its destructor is what lets the pending Create and
        // Enable hooks run.
        Engine::CreationBatch batch;
        Node* a = Node::Create("a");
        a->AddComponent<Probe>("late", 10);
        Node* b = Node::Create("b");
        b->AddComponent<Probe>("single", -100);
        b->AddComponent<Probe>("plainB");
        a->AddComponent<Probe>("plainA");
        EXPECT_TRUE(g_log.empty()) << "a batch defers creation to its end";
    }
    std::vector<std::string> created(g_log.begin(), g_log.end());
    // Sorted by order first: -100, 0, 0, 10. The tie goes to plainA because node a precedes b in
    // the tree, although plainB was added earlier. Each component is created and enabled before
    // the next one is created.
    EXPECT_EQ(created, (std::vector<std::string>{"single:Create", "single:Enable", "plainA:Create",
                                                 "plainA:Enable", "plainB:Create", "plainB:Enable",
                                                 "late:Create", "late:Enable"}));
    g_log.clear();
    Frame();
    // The starts form a pass of their own, finished before the first Frame hook.
    EXPECT_EQ(g_log, (std::vector<std::string>{"single:Start", "plainA:Start", "plainB:Start",
                                               "late:Start", "single:Frame", "plainA:Frame",
                                               "plainB:Frame", "late:Frame"}));
}

TEST_F(Lifecycle, ComponentAddedDuringWalkIsCreatedAtOnceAndStepsNextWalk) {
    Node* n = Node::Create("n");
    Probe* parent = n->AddComponent<Probe>("parent");
    bool added = false;
    parent->onFrame = [&](Probe& _self) {
        // Without this guard the second frame would add another child and log its creation too.
        if (added)
            return;
        added = true;
        // Create and Enable run inside this call, ahead of "after-add", but Start and the first
        // step wait for the next frame.
        _self.GetNode().AddComponent<Probe>("child");
        g_log.push_back("after-add");
    };
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent:Create", "parent:Enable", "parent:Start",
                                               "parent:Frame", "child:Create", "child:Enable",
                                               "after-add"}));
    g_log.clear();
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"child:Start", "parent:Frame", "child:Frame"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndKillsRefs) {
    Node* n = Node::Create("n");
    Node* child = Node::Create("child", n);
    Probe* probe = child->AddComponent<Probe>("p");
    Ref<Node> nodeRef(n);
    Ref<Node> childRef(child);
    Ref<Probe> probeRef(probe);
    Frame();
    g_log.clear();

    n->Destroy();
    EXPECT_TRUE(nodeRef.Alive()) << "destruction is only requested";
    EXPECT_TRUE(n->IsDestroying());
    EXPECT_TRUE(g_log.empty());
    // Destroying n takes its child along, so the child's probe gets its hooks and the refs to both
    // nodes and the probe go dead.
    Engine::World::Get().EndOfFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Disable", "p:Destroy"}));
    EXPECT_FALSE(nodeRef.Alive());
    EXPECT_FALSE(childRef.Alive());
    EXPECT_FALSE(probeRef.Alive());
    EXPECT_EQ(probeRef.Get(), nullptr);
}

TEST_F(Lifecycle, RefToAReusedSlotStaysDead) {
    Ref<Node> old(Node::Create("old"));
    old->Destroy();
    Engine::World::Get().EndOfFrame();
    // Created after the old node is really gone, so its slot is free to be handed out again. The
    // old ref must neither come alive nor compare equal to the new one.
    Ref<Node> fresh(Node::Create("fresh"));
    EXPECT_FALSE(old.Alive());
    EXPECT_TRUE(fresh.Alive());
    EXPECT_FALSE(old == fresh);
}

TEST_F(Lifecycle, EnableAndDisableFollowTheComponentAndItsNode) {
    Node* parent = Node::Create("parent");
    Node* n = Node::Create("n", parent);
    Probe* p = n->AddComponent<Probe>("p");
    Frame();
    g_log.clear();

    struct Step {
        std::function<void()> act;
        std::vector<std::string> hooks;
    };
    // Hooks fire only when the combined state of component and node changes, and each step builds
    // on the one before. Step 4 disables a component that its inactive parent has already switched
    // off, so nothing fires; step 5 activates the parent, but the component is still disabled, so
    // nothing fires until step 6.
    std::vector<Step> steps = {
        {[&] { p->SetEnabled(false); }, {"p:Disable"}},
        {[&] { p->SetEnabled(false); }, {}},
        {[&] { p->SetEnabled(true); }, {"p:Enable"}},
        {[&] { parent->SetActive(false); }, {"p:Disable"}},
        {[&] { p->SetEnabled(false); }, {}},
        {[&] { parent->SetActive(true); }, {}},
        {[&] { p->SetEnabled(true); }, {"p:Enable"}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        g_log.clear();
        steps[i].act();
        EXPECT_EQ(g_log, steps[i].hooks) << "step " << i;
    }
    g_log.clear();
    parent->SetActive(false);
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Disable"})) << "an inactive node does not step";
}

TEST_F(Lifecycle, StartComesBeforeTheFirstPhysicsStep) {
    Node::Create("n")->AddComponent<Probe>(
        "p", 0, Engine::kStepFrame | Engine::kStepPhysics | Engine::kStepLateFrame);
    g_log.clear();
    Frame(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Start", "p:Physics", "p:Frame", "p:Late"}));
}

TEST_F(Lifecycle, PhysicsStepsPerFrameAccumulateAndAreCapped) {
    struct Case {
        std::vector<float> frames;
        std::vector<int> steps;
    };
    // The counts fit a physics step of 0.02 s with the remainder carried over. Two frames of 0.05
    // s give 2 steps with 0.01 s left, then 0.06 s gives 3. After the capped 0.5 s frame the
    // excess is dropped: the next 0.02 s gives one step, not a backlog.
    const std::vector<Case> cases = {
        {{0.02f, 0.02f, 0.02f}, {1, 1, 1}},
        {{0.01f, 0.01f, 0.01f, 0.01f}, {0, 1, 0, 1}},
        {{1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 60.0f}, {0, 1, 1}},
        {{0.05f, 0.05f}, {2, 3}},
        {{0.5f, 0.02f}, {Engine::Host::kMaxPhysicsStepsPerFrame, 1}},
    };
    for (const Case& c : cases) {
        // Clears the time left over from the previous case, which would shift the counts of this
        // one.
        Engine::ResetAll();
        for (size_t i = 0; i < c.frames.size(); ++i) {
            Frame(c.frames[i]);
            EXPECT_EQ(Engine::Host::LastPhysicsSteps(), c.steps[i])
                << "frame " << i << " of length " << c.frames[i];
        }
    }
}

struct HatData {
    std::string name;
    int pieces = 0;
};

TEST_F(Lifecycle, TemplateBuildsAFreshTreeEachTime) {
    // The builder runs once per Instantiate. The root's probe is added last, yet its order of -5
    // puts it first in the log, which shows that creation waits until the tree is built.
    Engine::Template<HatData> hat("data/hats/cap.json", {"cap", 2},
                                  [](const HatData& _data, Node* _parent) {
                                      Node* root = Node::Create(_data.name, _parent);
                                      for (int i = 0; i < _data.pieces; ++i) {
                                          Node* piece = Node::Create("piece", root);
                                          piece->AddComponent<Probe>("piece");
                                      }
                                      root->AddComponent<Probe>("hat", -5);
                                      return root;
                                  });
    Node* head = Node::Create("head");
    g_log.clear();
    Node* first = hat.Instantiate(head);
    EXPECT_EQ(g_log, (std::vector<std::string>{"hat:Create", "hat:Enable", "piece:Create",
                                               "piece:Enable", "piece:Create", "piece:Enable"}));
    Node* second = hat.Instantiate(head);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->Parent(), head);
    EXPECT_EQ(second->ChildCount(), 2);
    // A template with no data or builder yields null instead of a node.
    EXPECT_EQ(Engine::Template<HatData>().Instantiate(), nullptr);
}

// The frame walk follows the tree however it grows and changes: nodes made in the middle of
// it (many at one spot, which runs out of room between two neighbours), nodes moved among
// their siblings, and a component that waited on an inactive node.
TEST_F(Lifecycle, TheWalkFollowsTreeOrderAsNodesAreMadeAndMoved) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    // b's probe is added before a's, so following creation order instead of tree order would give
    // a different walk.
    b->AddComponent<Probe>("b");
    Node* inactive = Node::Create("inactive", b);
    inactive->SetActive(false);
    inactive->AddComponent<Probe>("waiting");
    a->AddComponent<Probe>("a");
    Frame();
    g_log.clear();

    std::vector<std::string> expected = {"a:Frame"};
    // Each node becomes the last child of a, so all forty land in the same gap just before b.
    for (int i = 0; i < 40; ++i) {
        std::string name = "a" + std::to_string(i);
        Node::Create(name, a)->AddComponent<Probe>(name);
        expected.push_back(name + ":Frame");
    }
    expected.push_back("b:Frame");
    g_log.clear();
    Frame();
    std::vector<std::string> frames;
    // The new probes also log Create, Enable and Start; only the order of the frame steps matters
    // here.
    for (const std::string& hook : g_log) {
        if (hook.ends_with(":Frame"))
            frames.push_back(hook);
    }
    EXPECT_EQ(frames, expected);

    // b goes first; the waiting component starts once its node is on, in b's place.
    b->SetSiblingIndex(0);
    inactive->SetActive(true);
    g_log.clear();
    Frame();
    // Stops the test before the iterator range below could run past the end of the log.
    ASSERT_GE(g_log.size(), 4u);
    // The component sits on a child of b, so it steps after b and before a. The entries for a's
    // children follow and are not compared.
    EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 4),
              (std::vector<std::string>{"waiting:Start", "b:Frame", "waiting:Frame", "a:Frame"}));
}

// Destroys another node from its destroy hook.
class DestroysAnother : public Component {
  public:
    Ref<Node> other;

  protected:
    void OnDestroy() override {
        // Goes through the ref, which gives null if the other node has already been destroyed.
        if (Node* n = other.Get())
            n->Destroy();
    }
};

TEST_F(Lifecycle, ManySiblingsDestroyedTogetherLeaveTheRestInOrder) {
    Node* parent = Node::Create("parent");
    std::vector<Ref<Node>> children;
    for (int i = 0; i < 10; ++i) {
        Node* child = Node::Create("c" + std::to_string(i), parent);
        child->AddComponent<Probe>("c" + std::to_string(i));
        children.emplace_back(child);
    }
    children[1]->AddComponent<DestroysAnother>()->other = children[9];
    Frame();
    g_log.clear();
    // Requested out of order; c1's hook destroys c9 too, carried out the same frame.
    children[7]->Destroy();
    children[1]->Destroy();
    children[4]->Destroy();
    // Requests are carried out in the order made: 7, 1, 4. The one for c9 arrives while c1 is
    // being destroyed and joins the end, so requests must be taken until none are left.
    Engine::World::Get().EndOfFrame();
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"c7:Disable", "c7:Destroy", "c1:Disable", "c1:Destroy",
                                        "c4:Disable", "c4:Destroy", "c9:Disable", "c9:Destroy"}));
    std::vector<std::string> left;
    for (int i = 0; i < parent->ChildCount(); ++i)
        left.push_back(parent->Child(i)->Name());
    EXPECT_EQ(left, (std::vector<std::string>{"c0", "c2", "c3", "c5", "c6", "c8"}));
    for (int i : {1, 4, 7, 9})
        EXPECT_FALSE(children[i].Alive()) << i;
    g_log.clear();
    Frame();
    // The removals leave no gap or reordering in the walk.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c0:Frame", "c2:Frame", "c3:Frame", "c5:Frame",
                                               "c6:Frame", "c8:Frame"}));
}

}  // namespace
