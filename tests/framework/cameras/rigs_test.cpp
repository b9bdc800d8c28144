/*
 * Checks how managed camera rigs are shown, hidden, switched and registered, using three small rig
 * classes on a main camera that has a blending brain. A switch changes the activate flags at once,
 * while the old rig's node stays active until the blend is over, so the tests step frames of 0.1 s
 * and look at the node before and after that moment. Rigs are looked up by their class, which is
 * why there are several near-empty ones.
 */
#include <gtest/gtest.h>

#include "engine/app/host.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/node.h"
#include "framework/cameras/managed_camera.h"

namespace Vesk::Tests {
namespace {

// Passing itself as the template argument gives the class its own ManagedCamera base, and so its
// own place in the lookup by type. The counters let a test see how often the hooks ran.
class WideRig : public ManagedCamera<WideRig> {
  public:
    int activations = 0, deactivations = 0;

  protected:
    void OnActivate() override { ++activations; }
    void OnDeactivate() override { ++deactivations; }
};
class CloseRig : public ManagedCamera<CloseRig> {
  protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};
class OverlayRig : public ManagedCamera<OverlayRig> {
  protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

// A rig as a scene loads it: the authored flags are set before the creation step runs.
template <class T>
T* Rig(const char* _name, bool _start, bool _stay = false) {
    Engine::Node* node = Engine::Node::Create(_name);
    T* rig = nullptr;
    {
        // The batch holds back the creation step until this scope closes. Without it the step
        // would run inside AddComponent, before the two flags below are set.
        Engine::CreationBatch batch;
        node->AddComponent<Engine::Render::VirtualCamera>();
        rig = node->AddComponent<T>();
        rig->startActivate = _start;
        rig->stayActivate = _stay;
    }
    return rig;
}

void Frames(int _n) {
    for (int i = 0; i < _n; ++i)
        Engine::Host::RunFrame(0.1f);
}

class Rigs : public ::testing::Test {
  protected:
    // The rigs need a brain to blend between them, and it is kept here so that a test can read the
    // blend time a switch gave it.
    void SetUp() override {
        Engine::Node* node = Engine::Node::Create("MainCamera");
        node->AddComponent<Engine::Render::Camera>();
        brain = node->AddComponent<Engine::Render::CameraBrain>();
        node->AddComponent<VeskCamera>();
    }
    Engine::Render::CameraBrain* brain = nullptr;
};

TEST_F(Rigs, ASwitchHidesTheOthersAfterTheFadeButNeverOneThatStays) {
    WideRig* wide = Rig<WideRig>("wide", true);
    CloseRig* close = Rig<CloseRig>("close", false);
    OverlayRig* overlay = Rig<OverlayRig>("overlay", false, true);
    EXPECT_TRUE(wide->GetNode().ActiveSelf());
    EXPECT_FALSE(close->GetNode().ActiveSelf()) << "not started active: hidden when created";
    EXPECT_TRUE(overlay->GetNode().ActiveSelf());

    // The argument becomes the brain's default blend, and the flags swap before a frame has run;
    // just the hiding waits.
    VeskCamera::SwitchToManagedCamera<CloseRig>(0.5f);
    EXPECT_FLOAT_EQ(brain->defaultBlend, 0.5f);
    EXPECT_TRUE(close->GetNode().ActiveSelf());
    EXPECT_TRUE(close->activate);
    EXPECT_FALSE(wide->activate);
    Frames(5);  // 0.5 s: the blend is over, the old rig still shows
    EXPECT_TRUE(wide->GetNode().ActiveSelf());
    Frames(2);  // 0.7 s
    EXPECT_FALSE(wide->GetNode().ActiveSelf());
    EXPECT_TRUE(overlay->GetNode().ActiveSelf());
    EXPECT_EQ(wide->deactivations, 1);
}

TEST_F(Rigs, SwitchingBackBeforeTheHideKeepsTheRigShown) {
    WideRig* wide = Rig<WideRig>("wide", true);
    CloseRig* close = Rig<CloseRig>("close", false);
    // This leaves the wide rig waiting to be hidden; switching back 0.2 s later has to cancel
    // that.
    close->Switch(0.5f);
    Frames(2);
    wide->Switch(0.5f);
    // One more second, well past the time when the first switch would have hidden the wide rig.
    Frames(10);
    EXPECT_TRUE(wide->GetNode().ActiveSelf());
}

TEST_F(Rigs, OneRigPerClassAndDestroyedRigsLeave) {
    WideRig* wide = Rig<WideRig>("wide", true);
    WideRig* second = Rig<WideRig>("wide again", true);
    // The first rig of a class keeps the place: a second one is neither counted nor returned by
    // the lookup.
    EXPECT_EQ(VeskCamera::ManagedCameraCount(), 1);
    EXPECT_EQ(VeskCamera::GetManagedCamera<WideRig>(), wide);
    EXPECT_EQ(VeskCamera::GetManagedCamera<CloseRig>(), nullptr);
    (void)second;
    wide->GetNode().Destroy();
    // Destruction is carried out at the end of a frame, so the lookup is checked after one has
    // run.
    Frames(1);
    EXPECT_EQ(VeskCamera::GetManagedCamera<WideRig>(), nullptr);
}

}  // namespace
}  // namespace Vesk::Tests
