#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cutters/cutter_fixture.h"
#include "screens/vignette.h"

namespace {

using namespace CutterTests;
using Engine::Input::InjectDown;
using Engine::Input::InjectMove;
using Engine::Input::InjectUp;
using Games::Levels::Common;

class Fingers : public CutterFixture {
  protected:
    void SetUp() override {
        CutterFixture::SetUp();
        tool = MakeTool();
        Vesk::Signals::Get<Common::SignalStepFinish>()->AddListener(this, [this] { ++finished; });
    }
    void TearDown() override {
        Vesk::Signals::Get<Common::SignalStepFinish>()->RemoveListener(this);
    }
    ProbeCutter* tool = nullptr;
    int finished = 0;
};

TEST_F(Fingers, TheToolFollowsOnlyAFingerOnAReadyCustomer) {
    InjectDown(0, Screen({1, 1}));
    Frame();
    EXPECT_FALSE(tool->Cutting());  // still sliding in: Loading
    InjectUp(0, Screen({1, 1}));
    Frame();

    Ready();
    InjectDown(0, Screen({1, 1}));
    Frame();
    ASSERT_TRUE(tool->Cutting());
    EXPECT_EQ(tool->starts, 1);
    EXPECT_EQ(tool->CursorPosition(), Vector2(1, 1));
    EXPECT_EQ(tool->CursorPrevPosition(), Vector2(1, 1));
    EXPECT_EQ(tool->GetNode().Position().XY(), Vector2(1, 1));
}

TEST_F(Fingers, ASecondFingerIsIgnoredAndItsLiftingDoesNothing) {
    Ready();
    InjectDown(0, Screen({0, 0}));
    Frame();
    InjectDown(1, Screen({5, 5}));
    InjectMove(0, Screen({2, 0}));
    Frame();
    EXPECT_EQ(tool->FingerOnScreen(), 0);
    EXPECT_EQ(tool->GetNode().Position().XY(), Vector2(2, 0));
    InjectUp(1, Screen({5, 5}));
    Frame();
    EXPECT_TRUE(tool->Cutting());
    EXPECT_EQ(tool->starts, 1);
    EXPECT_EQ(tool->stops, 0);
    InjectUp(0, Screen({2, 0}));
    Frame();
    EXPECT_FALSE(tool->Cutting());
    EXPECT_EQ(tool->stops, 1);
}

TEST_F(Fingers, AFingerThatStartsOverTheInterfaceIsIgnored) {
    Engine::Input::SetOverInterfaceQuery([](Vector2 _p) { return _p.y > 1800.0f; });
    Ready();
    InjectDown(0, {540, 1850});
    Frame();
    EXPECT_FALSE(tool->Cutting());
    InjectDown(1, Screen({0, 0}));
    Frame();
    EXPECT_TRUE(tool->Cutting());
    Engine::Input::SetOverInterfaceQuery(nullptr);
}

TEST_F(Fingers, TheSweepReadsWhereThePreviousFrameLeftTheNode) {
    Ready();
    HairMesh* strand = Strand({6, 0}, CutType::Yes);
    InjectDown(0, Screen({0, 0}));
    Frame(0.02f);
    // The finger jumps right past the strand; the physics step of the next frame still sees the
    // node where this frame's step put it, then the step after sweeps the jump.
    InjectMove(0, Screen({12, 0}));
    Frame(0.02f);
    EXPECT_EQ(tool->GetNode().Position().XY(), Vector2(12, 0));
    EXPECT_FALSE(IsCut(strand));
    EXPECT_EQ(tool->CursorPosition(), Vector2(0, 0));
    Frame(0.02f);
    EXPECT_EQ(tool->CursorPosition(), Vector2(12, 0));
    EXPECT_TRUE(IsCut(strand));
}

TEST_F(Fingers, TheFirstCutStartsTheStepAndLiftingAnUnfinishedCustomerKeepsIt) {
    Ready();
    Strand({0, 0}, CutType::Yes);
    Strand({8, 0}, CutType::Yes);
    // Five to cut, three may stay: one cut is not enough, two are.
    std::vector<HairMesh*> left = {Strand({-8, 0}, CutType::Yes), Strand({0, 8}, CutType::Yes),
                                   Strand({0, -8}, CutType::Yes)};
    InjectDown(0, Screen({0, 0}));
    Frame(0.02f);
    Frame(0.02f);
    EXPECT_EQ(customer->State(), Character::States::CutStarted);
    InjectUp(0, Screen({0, 0}));
    Frame(0.02f);
    EXPECT_EQ(customer->State(), Character::States::CutStarted);
    EXPECT_EQ(finished, 0);

    // The next finger goes on with the same customer.
    InjectDown(0, Screen({8, 0}));
    Frame(0.02f);
    Frame(0.02f);
    EXPECT_TRUE(customer->HairCutDone());
    InjectUp(0, Screen({8, 0}));
    Frame(0.02f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(customer->State(), Character::States::CutFinished);
    // The three left over were hidden at the end of the cut.
    for (HairMesh* strand : left)
        EXPECT_TRUE(IsCut(strand));
    EXPECT_EQ(customer->HairMeshToCutCutted(), 2);
}

// The wrong-cut state lasts while strands not to cut keep touching the tool and ends 0.5 s
// after the last touch: still on exactly half a second later, whatever float rounding did to
// the sum of the frame steps, and over one step after that.
TEST_F(Fingers, TheWrongCutEndsHalfASecondAfterTheLastTouch) {
    for (float step : {1.0f / 64.0f, 0.02f, 1.0f / 60.0f}) {
        Engine::ResetAll();
        SetUp();
        Strand({0, 0}, CutType::No);
        Frame(step);
        tool->CutHair({0, 0}, 0.0f);
        ASSERT_TRUE(tool->CutNotToCutStart()) << step;
        const int steps = static_cast<int>(std::lround(0.5f / step));
        int endedAfter = -1;
        for (int i = 1; i <= steps + 5 && endedAfter < 0; ++i) {
            Frame(step);
            tool->CutHair({20, 20}, 0.0f);  // far from every strand
            if (!tool->CutNotToCutStart())
                endedAfter = i;
        }
        EXPECT_EQ(endedAfter, steps + 1) << step;
    }
}

TEST_F(Fingers, LiftingTheFingerEndsTheWrongCutAndTheWarning) {
    Ready();
    Strand({0, 0}, CutType::No);
    for (int i = 0; i < 5; ++i)
        Strand({30.0f + i, 0}, CutType::Yes);  // not done: lifting does not finish the step
    InjectDown(0, Screen({0, 0}));
    Frame(0.02f);
    Frame(0.02f);
    ASSERT_TRUE(tool->CutNotToCutStart());
    ASSERT_EQ(Menus::Vignette::VignetteStrenghtTarget(), 1.0f);
    InjectUp(0, Screen({0, 0}));
    Frame(0.02f);
    EXPECT_FALSE(tool->CutNotToCutStart());
    EXPECT_EQ(Menus::Vignette::VignetteStrenghtTarget(), 0.0f);
    EXPECT_EQ(finished, 0);  // one wrong cut neither finishes nor loses the customer
}

TEST_F(Fingers, TheStepFinishingEndsTheWrongCut) {
    Ready();
    Strand({0, 0}, CutType::No);
    InjectDown(0, Screen({0, 0}));
    Frame(0.02f);
    Frame(0.02f);
    ASSERT_TRUE(tool->CutNotToCutStart());
    Vesk::Signals::Get<Common::SignalStepFinish>()->Dispatch();
    EXPECT_FALSE(tool->CutNotToCutStart());
    EXPECT_EQ(Menus::Vignette::VignetteStrenghtTarget(), 0.0f);
}

}  // namespace
