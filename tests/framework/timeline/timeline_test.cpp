/*
 * Tests a timeline that records a node's position and plays it back by interpolating between
 * snapshots. PositionTimeline supplies the two hooks, one reading the node and one moving it, and
 * logs what was played. Some tests add snapshots by hand to query exact times; others run host
 * frames and let a named clock drive recording and replay. That clock belongs to VeskTime, which
 * must exist before a recording can start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/host.h"
#include "engine/scene/node.h"
#include "framework/time/clock.h"
#include "framework/time/vesk_time.h"
#include "framework/timeline/timeline.h"

namespace Vesk::Tests {
namespace {

// A recorded horizontal position.
struct PositionSnapshot : Snapshot<PositionSnapshot> {
    float x = 0.0f;
    PositionSnapshot() = default;
    PositionSnapshot(float _time, float _x) : x(_x) { Time = _time; }
    // _t is a time, not a fraction; FromToPercent converts it. From time 0.25 to 0.5, a query at
    // 0.3 is 0.2 of the way, so x goes from 10 to 12 on its way to 20.
    PositionSnapshot LerpTo(const PositionSnapshot& _to, float _t) const override {
        float p = FromToPercent(*this, _to, _t);
        return {_t, x + (_to.x - x) * p};
    }
    // Here the receiver is the later snapshot, so the call is turned round and both directions
    // share one formula.
    PositionSnapshot LerpFrom(const PositionSnapshot& _from, float _t) const override {
        return _from.LerpTo(*this, _t);
    }
};

class PositionTimeline : public Timeline<PositionSnapshot> {
  public:
    std::vector<float> played;
    // Bypasses the clock and the recording mode. The tests add snapshots in rising time order.
    void Add(float _time, float _x) { snapshots.push_back({_time, _x}); }

  protected:
    void Record(float _time) override { snapshots.push_back({_time, GetNode().Position().x}); }
    void Play(const PositionSnapshot& _s) override {
        // Keeps the order of playback, which the node's position alone would not show.
        played.push_back(_s.x);
        GetNode().SetPosition({_s.x, 0.0f, 0.0f});
    }
};

void Frame(float _dt = 0.1f) {
    Engine::Host::RunFrame(_dt);
}

class Timelines : public ::testing::Test {
  protected:
    // The clock name is set before the first frame, because the start step in that frame looks the
    // clock up by name.
    void SetUp() override {
        VeskTime::Create();
        node = Engine::Node::Create("recorded");
        timeline = node->AddComponent<PositionTimeline>();
        timeline->clockName = "replay";
        Frame();  // the start step finds the clock
    }
    Engine::Node* node = nullptr;
    PositionTimeline* timeline = nullptr;
};

// Starting and stopping each take a snapshot, and with no frame between them the clock has not
// moved.
TEST_F(Timelines, StartThenStopAtOnceLeavesTwoSnapshotsAtOneTime) {
    timeline->StartRecord();
    timeline->StopRecord();
    ASSERT_EQ(timeline->Snapshots().size(), 2u);
    EXPECT_FLOAT_EQ(timeline->Snapshots()[0].Time, timeline->Snapshots()[1].Time);
    // Both at the queried time: the later one stands, no 0 / 0.
    auto s = timeline->GetSnapshotAt(timeline->Snapshots()[0].Time);
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(std::isnan(s->x));
    // The span is zero, so the fraction is fixed at 1 whatever time is asked for.
    EXPECT_FLOAT_EQ(
        PositionSnapshot::FromToPercent(timeline->Snapshots()[0], timeline->Snapshots()[1], 5.0f),
        1.0f);
}

TEST_F(Timelines, OutsideTheRecordingTheEndsStandAndBetweenThemItInterpolates) {
    timeline->Add(0.0f, 0.0f);
    timeline->Add(0.25f, 10.0f);
    timeline->Add(0.5f, 20.0f);
    EXPECT_FLOAT_EQ(timeline->GetSnapshotAt(-1.0f)->x, 0.0f);
    EXPECT_FLOAT_EQ(timeline->GetSnapshotAt(-1.0f)->Time, 0.0f) << "the snapshot itself";
    EXPECT_FLOAT_EQ(timeline->GetSnapshotAt(9.0f)->x, 20.0f);
    EXPECT_NEAR(timeline->GetSnapshotAt(0.3f)->x, 12.0f, 1e-4f);  // 0.2 of the way
    // A timeline with no snapshots has no end to hold on, so it answers with no value.
    EXPECT_FALSE(PositionTimeline().GetSnapshotAt(0.0f).has_value());
}

TEST_F(Timelines, UnevenSpacingAndNoSpacingStillFindTheNeighbours) {
    // Frames longer than the spacing put the index estimate past the right pair, both ways.
    timeline->Add(0.0f, 0.0f);
    timeline->Add(1.0f, 10.0f);
    timeline->Add(1.1f, 20.0f);
    timeline->Add(3.0f, 30.0f);
    // Each time lies midway between two neighbours: 2.05 is 0.95 into the 1.9 between 1.1 and 3.0,
    // hence 25. Dividing 1.05 by a spacing of 0.25 gives index 4, past the last snapshot, while
    // zero and negative spacings give no usable index.
    const float cases[][2] = {{0.5f, 5.0f}, {1.05f, 15.0f}, {2.05f, 25.0f}};
    for (float every : {0.25f, 2.0f, 0.0f, -1.0f}) {
        timeline->recordEvery = every;
        for (auto [t, x] : cases)
            EXPECT_NEAR(timeline->GetSnapshotAt(t)->x, x, 1e-3f)
                << "every " << every << " at " << t;
    }
}

TEST_F(Timelines, ModeChangesOnlyFromTheirOwnMode) {
    timeline->StartRecord();
    timeline->StartPlay();
    EXPECT_EQ(timeline->Mode(), PositionTimeline::Modes::Record) << "no play while recording";
    timeline->StopPlay();
    EXPECT_EQ(timeline->Mode(), PositionTimeline::Modes::Record);
    timeline->StopRecord();
    // The second stop finds the timeline idle and must not add a third snapshot.
    timeline->StopRecord();
    EXPECT_EQ(timeline->Snapshots().size(), 2u);
    timeline->StartPlay();
    EXPECT_EQ(timeline->Mode(), PositionTimeline::Modes::Play);
    timeline->StartRecord();
    EXPECT_EQ(timeline->Mode(), PositionTimeline::Modes::Play);
}

TEST_F(Timelines, RecordsAtItsSpacingAndAReversedClockReplaysBackwards) {
    timeline->recordEvery = 0.25f;
    timeline->StartRecord();
    for (int i = 1; i <= 10; ++i) {
        node->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        Frame(0.1f);
    }
    timeline->StopRecord();
    const auto& shots = timeline->Snapshots();
    ASSERT_GE(shots.size(), 4u);
    // The last gap is left out, since stopping takes a snapshot however recent the previous one
    // is.
    for (size_t i = 1; i + 1 < shots.size(); ++i)
        EXPECT_GE(shots[i].Time - shots[i - 1].Time, 0.25f - 1e-4f) << i;

    Clock* clock = VeskTime::GetClock("replay");
    // Recording covered about 1 second, and 12 frames of 0.1 run back 1.2, so the replay passes
    // the start and has to hold there.
    clock->SetTimeScale(-1.0f);
    timeline->StartPlay();
    for (int i = 0; i < 12; ++i)
        Frame(0.1f);
    const auto& played = timeline->played;
    ASSERT_GE(played.size(), 10u);
    for (size_t i = 1; i < played.size(); ++i)
        EXPECT_LE(played[i], played[i - 1] + 1e-4f) << "backwards, step " << i;
    EXPECT_FLOAT_EQ(played.back(), shots.front().x) << "held on the first snapshot";
}

TEST(TimelineClock, ARecordingBeforeTheStartStepFindsTheClockOrDoesNothing) {
    Engine::Node* node = Engine::Node::Create("early");
    auto* timeline = node->AddComponent<PositionTimeline>();
    timeline->StartRecord();  // no VeskTime yet: nothing to follow
    EXPECT_EQ(timeline->Mode(), PositionTimeline::Modes::Idle);
    VeskTime::Create();
    // No frame has run since the node was made, so StartRecord has to find the clock itself.
    timeline->StartRecord();
    EXPECT_EQ(timeline->Mode(), PositionTimeline::Modes::Record);
    EXPECT_EQ(timeline->Snapshots().size(), 1u);
}

}  // namespace
}  // namespace Vesk::Tests
