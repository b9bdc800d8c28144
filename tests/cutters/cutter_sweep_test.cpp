/*
 * Checks the geometry and consequences of a tool's step over strands. CutHair sweeps the segment
 * from the tool's previous position to the one passed in, so most tests call it once to place the
 * tool and again to make the stroke under test. Squared distances to that segment are compared
 * with squared radii: strands to cut fall inside the large one, while the others warn there and
 * are wrongly cut inside the small one. The tests then follow the effects outward to score,
 * haptics, vignette and hat. Tuning has to be changed before MakeTool, whose frame fixes the
 * radii.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/hat.h"
#include "cutters/cutter_fixture.h"
#include "screens/vignette.h"

namespace {

using namespace CutterTests;

class Sweep : public CutterFixture {};

TEST_F(Sweep, RadiiComeFromTheTuningWithTheStrandRadius) {
    ProbeCutter* tool = MakeTool();
    EXPECT_EQ(tool->RadiusSqr(), 9.0f);
    EXPECT_EQ(tool->RadiusAttentionSqr(), 9.0f);
    EXPECT_EQ(tool->RadiusCutEverythingSqr(), 0.5625f);
}

TEST_F(Sweep, WhatOneSegmentTouches) {
    struct Case {
        const char* what;
        Vector2 from, to;  // the tool's previous and current positions
        Vector2 strand;
        bool cut;
    };
    // Worked against 9: the first strand is 2.5² + 1.5² = 8.5 away, so it is cut. For the slanted
    // stroke, (3, 7) has its nearest point at (5, 5), giving 4 + 4 = 8, while (2.8, 7.2) gives 2 x
    // 2.2² = 9.68. The last strand lies about 0.35 from the endless line but 9 + 12.25 = 21.25
    // from the stroke's end, so it shows that the segment is clamped.
    const Case cases[] = {
        {"a still tool cuts within its radius", {1, 1}, {1, 1}, {3.5f, 2.5f}, true},
        {"a still tool leaves what is past its radius", {1, 1}, {1, 1}, {4.5f, 1}, false},
        {"exactly at the radius is not touched", {0, 0}, {0, 0}, {3, 0}, false},
        {"just inside the radius is cut", {0, 0}, {0, 0}, {2.999f, 0}, true},
        {"the middle of a long stroke is cut", {-12, 0}, {12, 0}, {0, 2.9f}, true},
        {"beside a long stroke is not", {-12, 0}, {12, 0}, {0, 3.1f}, false},
        {"past the end of a stroke is not", {-12, 0}, {12, 0}, {15.1f, 0}, false},
        {"exactly at the radius of a stroke", {-12, 0}, {12, 0}, {5, -3}, false},
        {"just inside a slanted stroke", {0, 0}, {10, 10}, {3.0f, 7.0f}, true},
        {"just beside a slanted stroke", {0, 0}, {10, 10}, {2.8f, 7.2f}, false},
        {"near the line but past the end", {0, 0}, {10, 10}, {13.0f, 13.5f}, false},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not per case, so the world is torn down and prepared again
        // here. Otherwise strands and tools of earlier cases would still be around.
        Engine::ResetAll();
        Prepare();
        ProbeCutter* tool = MakeTool();
        // Places the tool before the strand exists, so the way to the starting point cannot cut it
        // and the next call tests just the segment from c.from to c.to.
        tool->CutHair(c.from, 0.0f);
        HairMesh* strand = Strand(c.strand, CutType::Yes);
        bool cut = tool->CutHair(c.to, 0.0f);
        EXPECT_EQ(IsCut(strand), c.cut) << c.what;
        EXPECT_EQ(cut, c.cut) << c.what;
        EXPECT_EQ(customer->HairMeshes().size(), c.cut ? 0u : 1u) << c.what;
    }
}

TEST_F(Sweep, AFastSwipeCutsEveryStrandAlongItsPath) {
    ProbeCutter* tool = MakeTool();
    tool->CutHair({-12, 0}, 0.0f);
    std::vector<HairMesh*> onPath, aside;
    for (int x = -10; x <= 10; ++x) {
        // The remainder keeps the sign of x, so the heights run from -1 to 1 in halves, well
        // within the radius of 3. The strands aside, at 3.5, are beyond it.
        onPath.push_back(Strand({static_cast<float>(x), 0.5f * (x % 3)}, CutType::Yes));
        aside.push_back(Strand({static_cast<float>(x), 3.5f}, CutType::Yes));
    }
    // The next physics step is 24 units on: far more than the tool's width.
    EXPECT_TRUE(tool->CutHair({12, 0}, 0.0f));
    for (HairMesh* strand : onPath)
        EXPECT_TRUE(IsCut(strand));
    for (HairMesh* strand : aside)
        EXPECT_FALSE(IsCut(strand));
    // Just the 21 strands from -10 to 10 count; the 21 beside the path add nothing.
    EXPECT_EQ(customer->HairMeshToCutCutted(), 21);
    EXPECT_EQ(tool->CursorMovement(), Vector2(24, 0));
}

TEST_F(Sweep, WarningStrengthRisesInSquaredDistanceTowardThePath) {
    struct Case {
        float distance;
        bool warns;
        float strength;
    };
    // 1 − d / (9 − 0.5625) for a squared distance d, never below 0.
    const Case cases[] = {
        {1.0f, true, 1.0f - 1.0f / 8.4375f},
        {2.0f, true, 1.0f - 4.0f / 8.4375f},
        {std::sqrt(8.4375f), true, 0.0f},
        {2.95f, true, 0.0f},
        {3.5f, false, 0.0f},
    };
    for (const Case& c : cases) {
        Engine::ResetAll();
        Prepare();
        ProbeCutter* tool = MakeTool();
        // A strength left from before must not survive the step: the cases that expect 0 read a
        // vignette target of 0 in spite of this 0.7.
        Menus::Vignette::SetVignetteStrenght(0.7f);
        HairMesh* keep = Strand({c.distance, 0}, CutType::No);
        tool->CutHair({0, 0}, 0.0f);
        EXPECT_NEAR(tool->AttentionFeedbackPercent(), c.strength, 1e-5f) << c.distance;
        EXPECT_EQ(tool->AttentionFeedback(), c.warns) << c.distance;
        EXPECT_FALSE(tool->CutNotToCut()) << c.distance;
        EXPECT_FALSE(IsCut(keep)) << c.distance;
        EXPECT_NEAR(Menus::Vignette::VignetteStrenghtTarget(), c.strength, 1e-5f) << c.distance;
    }
}

TEST_F(Sweep, TheStrongestWarningOfOneStepWins) {
    ProbeCutter* tool = MakeTool();
    // The nearest strand is added second, so neither the first nor the last one handled gives the
    // right answer by luck. The squared distances 6.25, 1 and 4 stand for strengths of about 0.26,
    // 0.88 and 0.53.
    Strand({2.5f, 0}, CutType::No);
    Strand({0, 1.0f}, CutType::No);
    Strand({-2.0f, 0}, CutType::No);
    tool->CutHair({0, 0}, 0.0f);
    EXPECT_NEAR(tool->AttentionFeedbackPercent(), 1.0f - 1.0f / 8.4375f, 1e-5f);
}

TEST_F(Sweep, EqualWarningRadiiGiveNoNaN) {
    // Everything in the warning zone is then in the cut-everything zone: a wrong cut at full
    // strength, even for a strand right on the tool, where the warning's formula would be 0 / 0.
    CharacterTests::UseTuning([](Games::Setting& _s) {
        _s._cutterRadiusAttention = 0.0f;
        _s._cutterRadiusCutEverything = 0.0f;
    });
    ProbeCutter* tool = MakeTool();
    ASSERT_EQ(tool->RadiusAttentionSqr(), tool->RadiusCutEverythingSqr());
    HairMesh* keep = Strand({0.0f, 0}, CutType::No);
    tool->CutHair({0.0f, 0}, 0.0f);
    EXPECT_TRUE(tool->AttentionFeedback());
    EXPECT_TRUE(IsCut(keep));
    EXPECT_EQ(tool->AttentionFeedbackPercent(), 1.0f);
    EXPECT_EQ(Menus::Vignette::VignetteStrenghtTarget(), 1.0f);
}

TEST_F(Sweep, UndefinedStrandsWarnAndTriggerTheWrongCutButScoreNothing) {
    ProbeCutter* tool = MakeTool();
    // A squared distance of 4 lies between 0.5625 and 9: the strand raises the warning but is not
    // cut.
    HairMesh* near = Strand({2.0f, 0}, CutType::Undefined);
    tool->CutHair({0, 0}, 0.0f);
    EXPECT_TRUE(tool->AttentionFeedback());
    EXPECT_FALSE(IsCut(near));
    EXPECT_FALSE(tool->CutNotToCutStart());

    HairMesh* under = Strand({10.5f, 0}, CutType::Undefined);
    // From (10, 0) this strand is 2 away, outside the cut-everything radius of 0.75. It goes
    // because the strand at 10.5 starts the wrong-cut state, which extends the cut to the tool's
    // full radius.
    HairMesh* keep = Strand({12.0f, 0}, CutType::No);
    EXPECT_TRUE(tool->CutHair({10, 0}, 0.0f));  // 0.5 away: inside the cut-everything zone
    EXPECT_TRUE(tool->CutNotToCut());
    EXPECT_TRUE(tool->CutNotToCutStart());
    EXPECT_EQ(tool->AttentionFeedbackPercent(), 1.0f);
    // In the wrong-cut state everything not to cut inside the tool goes, not just the middle.
    EXPECT_TRUE(IsCut(under));
    EXPECT_TRUE(IsCut(keep));
    // The wrong cut's pulse has to come first in the step, whatever is played after it.
    EXPECT_EQ(haptics->played.front(), Engine::HapticKind::Warning);
    // The undefined strand changed nothing; the kept one cost a fiftieth.
    EXPECT_NEAR(customer->Score(), -1.0f / 50.0f, 1e-6f);
    EXPECT_FALSE(customer->Perfect());
}

TEST_F(Sweep, AnUndefinedStrandAloneLeavesThePerfectScore) {
    ProbeCutter* tool = MakeTool();
    // At 0.2 the squared distance is 0.04, so the strand is cut as a wrong one, yet neither the
    // score nor the perfect flag may notice.
    HairMesh* under = Strand({0.2f, 0}, CutType::Undefined);
    tool->CutHair({0, 0}, 0.0f);
    EXPECT_TRUE(IsCut(under));
    EXPECT_EQ(customer->Score(), 0.0f);
    EXPECT_TRUE(customer->Perfect());
}

TEST_F(Sweep, HapticsGradeByTheStrandsOfOneStep) {
    struct Case {
        int strands;
        float maxAt;
        Engine::HapticKind kind;
    };
    // The grade follows strands / maxAt, with steps at 0.33 and 0.66. With 25, 9 strands give 0.36
    // and 17 give 0.68, the lowest counts past each step, since 8 give 0.32 and 16 give 0.64. A
    // maxAt of zero or less cannot be divided by meaningfully and counts as full strength.
    const Case cases[] = {
        {1, 25.0f, Engine::HapticKind::LightImpact},
        {9, 25.0f, Engine::HapticKind::MediumImpact},
        {17, 25.0f, Engine::HapticKind::HeavyImpact},
        {1, 0.0f, Engine::HapticKind::HeavyImpact},  // no strongest count: the strongest pulse
        {1, -5.0f, Engine::HapticKind::HeavyImpact},
    };
    for (const Case& c : cases) {
        Engine::ResetAll();
        Prepare();
        CharacterTests::UseTuning([&](Games::Setting& _s) { _s._vibrationCutterMaxAt = c.maxAt; });
        ProbeCutter* tool = MakeTool();
        // Seventeen strands reach out to 1.6, still within the radius of 3, so a single step takes
        // them all and must play one pulse, not one per strand.
        for (int i = 0; i < c.strands; ++i)
            Strand({0.1f * i, 0}, CutType::Yes);
        haptics->played.clear();
        tool->CutHair({0, 0}, 0.0f);
        ASSERT_EQ(haptics->played.size(), 1u) << c.strands << " / " << c.maxAt;
        EXPECT_EQ(haptics->played[0], c.kind) << c.strands << " / " << c.maxAt;
    }
}

TEST_F(Sweep, StrandsAreCutWhereTheyAreDrawnAfterTheCustomerSlides) {
    // Laid out 14 units to the right, then slid into the chair as the level does.
    Engine::ResetAll();
    Prepare({14.0f, 0.0f, 0.0f});
    ProbeCutter* tool = MakeTool();
    // Parks the tool away from the customer, so the next segment, from (20, 10) to (15, 1), stays
    // far from the strand's new place at (1, 1).
    tool->CutHair({20.0f, 10.0f}, 0.0f);
    HairMesh* strand = Strand({15.0f, 1.0f}, CutType::Yes);
    customer->GetNode().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(strand->GetNode().Position().XY(), Vector2(1.0f, 1.0f));
    tool->CutHair({15.0f, 1.0f}, 0.0f);  // where the strand was laid out: nothing there now
    EXPECT_FALSE(IsCut(strand));
    tool->CutHair({1.0f, 1.0f}, 0.0f);
    EXPECT_TRUE(IsCut(strand));
}

TEST_F(Sweep, StrandsHiddenByTheEndOfTheCutAreSkipped) {
    // With this setting AnalyseHairCut reports the cut as done while one of the two strands is
    // still standing.
    CharacterTests::UseTuning([](Games::Setting& _s) { _s._hairAutoCut = 1; });
    ProbeCutter* tool = MakeTool();
    Strand({0, 0}, CutType::Yes);
    HairMesh* left = Strand({10, 0}, CutType::Yes);
    tool->CutHair({0, 0}, 0.0f);
    customer->AnalyseHairCut();
    ASSERT_TRUE(customer->HairCutDone());
    customer->AnalyseHairCutEnd();  // hides the strand left over
    ASSERT_TRUE(IsCut(left));
    // The hidden strand stays in the customer's list, so CutHair has to skip inactive strands
    // itself. Without that, the stroke to (10, 0) would count it as a second cut and play a pulse.
    ASSERT_EQ(customer->HairMeshes().size(), 1u);
    haptics->played.clear();
    EXPECT_FALSE(tool->CutHair({10, 0}, 0.0f));
    EXPECT_EQ(customer->HairMeshToCutCutted(), 1);
    EXPECT_TRUE(haptics->played.empty());
}

TEST_F(Sweep, AHatIsKnockedOffOnceByTheCircleOnTheToolsWay) {
    Games::HatData data;
    data.colliders = {{{0.0f, 0.0f}, 1.0f}};
    Engine::Node* node = Games::Hat::Build(data, &customer->GetNode());
    node->SetPosition({0.0f, 6.0f, 0.0f});
    auto* hat = node->GetComponent<Games::Hat>();
    ProbeCutter* tool = MakeTool();
    tool->CutHair({-10, 2.6f}, 0.0f);
    // Both ends of the next stroke are over 10 units from the hat; only its middle, at (0, 2.6),
    // comes within 6 - 2.6 = 3.4, just under 3.5. Testing the end positions alone would miss it.
    EXPECT_TRUE(hat->onTheHead);  // the way there stayed clear of it
    // The tool's circle (2.5, without the strand) meets the hat's (1) at 3.5 between centres.
    tool->CutHair({10, 2.6f}, 0.0f);
    EXPECT_FALSE(hat->onTheHead);
    EXPECT_FALSE(tool->CheckHat());  // its colliders are off: a second pass finds nothing
    Engine::Vector3 flying = node->Position();
    Frame();
    EXPECT_NE(node->Position(), flying);
}

// The projection is clamped to the segment: a point at x = 4 maps to 4, one at -4 to the start and
// one at 14 to the end.
TEST_F(Sweep, ClosestPointOnLine) {
    using Games::Cutter;
    EXPECT_EQ(Cutter::ClosestPointOnLine({0, 0}, {10, 0}, {4, 3}), Vector2(4, 0));
    EXPECT_EQ(Cutter::ClosestPointOnLine({0, 0}, {10, 0}, {-4, 3}), Vector2(0, 0));
    EXPECT_EQ(Cutter::ClosestPointOnLine({0, 0}, {10, 0}, {14, 3}), Vector2(10, 0));
    // Shorter than 0.00001: the segment is its origin.
    EXPECT_EQ(Cutter::ClosestPointOnLine({1, 1}, {1.000001f, 1}, {5, 5}), Vector2(1, 1));
}

}  // namespace
