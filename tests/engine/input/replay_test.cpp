/*
 * Checks that a run's finger input and frame steps survive being written as text and played back.
 * The first tests work on text alone: header and frames are built, parsed and compared, and
 * damaged text must fail with the number of its line. The ReplayTest cases go through a temporary
 * file and host frames, noting finger callbacks, polled positions and steps in one record, so that
 * two runs can be compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/time/time.h"

namespace {

using Engine::FingerEvent;
using K = Engine::FingerEventKind;
namespace RecordingFile = Engine::RecordingFile;

TEST(RecordingFile, WritesAndReadsBackTheSameBits) {
    Engine::Recording r;
    // The largest 32-bit unsigned value: a parser going through a signed int would lose it.
    r.seed = 4294967295u;
    r.frames.push_back(
        {1, 1.0f / 60.0f, {{K::Down, 0, {0.1f, 1e-7f}}, {K::Move, 0, {3.3333333f, -2.5f}}}});
    r.frames.push_back({2, 0.0333333f, {}});
    r.frames.push_back({3, 0.25f, {{K::Up, 12, {540.0f, 960.0f}}}});
    // A value with a space and an empty value: the parser can't split option lines into words
    // blindly or drop an option that has nothing after its name.
    r.options = {{"--tool", "Circular saw"}, {"--gallery", ""}};
    std::string text = RecordingFile::HeaderText(r.seed, 1080, 1920, r.options);
    for (const auto& f : r.frames)
        text += RecordingFile::FrameText(f);
    Engine::Recording back;
    std::string error;
    ASSERT_TRUE(RecordingFile::Parse(text, back, error)) << error;
    EXPECT_TRUE(back.optionsRecorded);
    EXPECT_EQ(back.options, r.options);
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.width, 1080);
    EXPECT_EQ(back.height, 1920);
    ASSERT_EQ(back.frames.size(), r.frames.size());
    for (size_t i = 0; i < r.frames.size(); ++i) {
        EXPECT_EQ(back.frames[i].index, r.frames[i].index);
        // Plain equality, not a tolerance: the text must carry enough digits (nine significant
        // ones do for a float) to give back the same bits, or a replay would drift from its
        // recording.
        EXPECT_EQ(back.frames[i].step, r.frames[i].step);  // exactly
        EXPECT_EQ(back.frames[i].events, r.frames[i].events);
    }
}

TEST(RecordingFile, DamageIsReportedWithItsLine) {
    const std::string head = "salon recording 1\nseed 5\n";
    struct Case {
        std::string text;
        const char* expected;  // the start of the error
    };
    const Case cases[] = {
        {"", "line 0: the file is empty"},
        {"hello\n", "line 1: expected \"salon recording 2\""},
        {"salon recording 1\nframe 1 0.1\n", "line 2: expected \"seed N\""},
        {"salon recording 1\nseed -3\n", "line 2: expected \"seed N\""},
        {"salon recording 1\n", "line 1: the seed line is missing"},
        {head + "down 0 1 1\n", "line 3: a finger event before the first frame"},
        {head + "frame 1 0.1\nframe 3 0.1\n", "line 4: frame 3 out of order: expected frame 2"},
        {head + "frame 2 0.1\n", "line 3: frame 2 out of order: expected frame 1"},
        {head + "frame 1 0\n", "line 3: the time step must be above 0"},
        {head + "frame 1 nan\n", "line 3: expected \"frame INDEX STEP\""},
        {head + "frame 1 0.1\nmove 0 1\n", "line 4: expected \"move FINGER X Y\""},
        {head + "frame 1 0.1\nup -1 1 1\n", "line 4: expected \"up FINGER X Y\""},
        {head + "frame 1 0.1\n\nmove 0 1 1x\n", "line 5: expected \"move FINGER X Y\""},
        {head + "frame 1 0.1\ntap 0 1 1\n", "line 4: unknown entry \"tap\""},
        {head + "size 540\n", "line 3: expected \"size WIDTH HEIGHT\""},
        {head + "size 0 960\n", "line 3: expected \"size WIDTH HEIGHT\""},
        {head + "size 540 960\nsize 540 960\n", "line 4: the size line belongs once"},
        {head + "frame 1 0.1\nsize 540 960\n", "line 4: the size line belongs once"},
        {head + "option --tool Blade\n", "line 3: an option line belongs in a version 2"},
        {"salon recording 2\nseed 5\noption tool Blade\n", "line 3: expected \"option --NAME"},
        {"salon recording 2\nseed 5\noption --ads never\noption --ads always\n",
         "line 4: the option --ads is recorded twice"},
        {"salon recording 2\nseed 5\nframe 1 0.1\noption --gallery\n",
         "line 4: an option line belongs in a version 2 header, before the first frame"},
    };
    for (const auto& c : cases) {
        Engine::Recording r;
        std::string error;
        EXPECT_FALSE(RecordingFile::Parse(c.text, r, error)) << c.text;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test and the rest of the message may change freely.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
    // Blank lines and Windows line ends are fine, and so is a file from before the size line.
    Engine::Recording r;
    std::string error;
    EXPECT_TRUE(
        RecordingFile::Parse("salon recording 1\r\nseed 5\r\n\r\nframe 1 0.5\r\n", r, error))
        << error;
    // Zero stands for a recording without a size line.
    EXPECT_EQ(r.width, 0);
    EXPECT_FALSE(r.optionsRecorded) << "a version 1 file says nothing of its options";
}

// What a run looked like from inside: per frame its step and the finger events seen.
struct Observed {
    std::vector<float> steps;
    std::vector<std::string> events;
};

class ReplayTest : public ::testing::Test {
  protected:
    void TearDown() override { std::remove(path.c_str()); }
    // Call once per run, after any ResetAll. A listener left from an earlier run would note each
    // finger event twice and the comparison would fail.
    void Watch() {
        Engine::Input::AddFingerDown([this](const Engine::Finger& f) { Note("down", f); });
        Engine::Input::AddFingerUp([this](const Engine::Finger& f) { Note("up", f); });
    }
    // The frame count leads the text, so two runs are equal only if each event also falls on the
    // same numbered frame.
    void Note(const char* _what, const Engine::Finger& _f) {
        seen.events.push_back(std::to_string(Engine::Time::FrameCount()) + " " + _what + " " +
                              std::to_string(_f.id) + " " + std::to_string(_f.position.x) + "," +
                              std::to_string(_f.position.y) + " d" + std::to_string(_f.delta.x));
    }
    // Notes the step the engine reports after the frame rather than _delta, because a replay puts
    // the recorded step in its place. Moves have no listener in Watch, so finger 0 is polled here
    // to make them visible.
    void Frame(float _delta) {
        Engine::Host::RunFrame(_delta);
        seen.steps.push_back(Engine::Time::UnscaledDelta());
        if (const Engine::Finger* f = Engine::Input::FindFinger(0)) {
            seen.events.push_back("at " + std::to_string(f->position.x) + " d" +
                                  std::to_string(f->delta.y));
        }
    }
    // One file per case: ctest runs cases in parallel processes.
    std::string path = ::testing::TempDir() + "salon_replay_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    Observed seen;
};

TEST_F(ReplayTest, ReplayGivesTheSameEventsAndFrameSteps) {
    Engine::Random::SetSeed(777);
    ASSERT_TRUE(Engine::Replay::StartRecording(path));
    Watch();
    const float steps[] = {0.016f, 0.021f, 0.0166667f, 0.25f, 0.013f, 0.03f};
    // Events are injected before the frame that should take them in. Finger 0 goes down at i = 1,
    // moves to (114.7, 198.25) at i = 2 and (121.8, 197.25) at i = 3, where finger 1 joins it, and
    // both lift at i = 4. The first and last frames have no events, so empty frames are recorded
    // as well.
    for (int i = 0; i < 6; ++i) {
        if (i == 1)
            Engine::Input::InjectDown(0, {100.5f, 200.25f});
        if (i == 2 || i == 3)
            Engine::Input::InjectMove(0, {100.5f + i * 7.1f, 200.25f - i});
        if (i == 3)
            Engine::Input::InjectDown(1, {5, 5});
        if (i == 4) {
            Engine::Input::InjectUp(0, {130, 190});
            Engine::Input::InjectUp(1, {6, 5});
        }
        Frame(steps[i]);
    }
    Engine::Replay::StopRecording();
    Observed recorded = seen;

    Engine::ResetAll();
    // A different seed, so that the 777 expected below can only have come from the file.
    Engine::Random::SetSeed(1);
    seen = {};
    ASSERT_TRUE(Engine::Replay::StartReplay(path));
    EXPECT_EQ(Engine::Random::Seed(), 777u);
    Watch();
    // The step passed in differs from each recorded one, so equal steps at the end prove that the
    // file's were used. The loop also ends on a quit request; one that came too early would leave
    // fewer steps than the recording has.
    for (int i = 0; i < 6 && !Engine::Host::QuitRequested(); ++i)
        Frame(1.0f / 60.0f);
    EXPECT_TRUE(Engine::Host::QuitRequested());  // it stops after the last recorded frame
    EXPECT_EQ(seen.steps, recorded.steps);
    EXPECT_EQ(seen.events, recorded.events);
    EXPECT_FALSE(Engine::Replay::IsReplaying());
}

// Finger positions are frame pixels: a replay at another size is refused, one from before the
// size line is played.
TEST_F(ReplayTest, AReplayAtAnotherFrameSizeIsRefused) {
    struct Case {
        const char* size;  // the size line, or empty
        bool plays;
    };
    Engine::Platform::SetScreenSize(540, 960);
    for (const Case c :
         {Case{"size 90 160\n", false}, Case{"size 540 960\n", true}, Case{"", true}}) {
        SCOPED_TRACE(c.size);
        // Each case starts from a reset engine, so a replay begun by the case before doesn't carry
        // over.
        Engine::ResetAll();
        {
            // The inner block closes the stream, which flushes the text to disk before StartReplay
            // reads it.
            std::ofstream out(path);
            out << "salon recording 1\nseed 1\n" << c.size << "frame 1 0.1\n";
        }
        Engine::LogCapture log;
        EXPECT_EQ(Engine::Replay::StartReplay(path), c.plays);
        // The error has to name the option that would make the sizes agree, and must not appear
        // when the replay is accepted.
        EXPECT_EQ(log.Contains("--size 90x160", Engine::LogLevel::Error), !c.plays);
    }
}

// With --frames beyond its end the run goes on after the replay instead of stopping there.
TEST_F(ReplayTest, FramesBeyondTheRecordingKeepTheRunGoing) {
    {
        std::ofstream out(path);
        out << "salon recording 1\nseed 1\nframe 1 0.1\nframe 2 0.1\n";
    }
    // The recording holds two frames but the run asks for five. After four, the replay is over and
    // the run still has a frame to go, so no quit is requested.
    ASSERT_TRUE(Engine::Replay::StartReplay(path, 5));
    for (int i = 0; i < 4; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_FALSE(Engine::Host::QuitRequested());
    EXPECT_FALSE(Engine::Replay::IsReplaying());
    // Index 3 is the fourth frame, two past the recording: it shows the 1/60 passed in, not the
    // recorded 0.1.
    EXPECT_FLOAT_EQ(seen.steps[3], 1.0f / 60.0f) << "the frames after it take the run's step";
}

TEST_F(ReplayTest, ADamagedReplayPlaysNothing) {
    {
        std::ofstream out(path);
        out << "salon recording 1\nseed 1\nframe 1 0.1\nmove zero 1 1\n";
    }
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::Replay::StartReplay(path));
    EXPECT_TRUE(log.Contains("line 4", Engine::LogLevel::Error));
    EXPECT_FALSE(Engine::Replay::IsReplaying());
    EXPECT_FALSE(Engine::Replay::StartReplay(path + ".missing"));
    EXPECT_FALSE(Engine::Replay::StartRecording("/nonexistent-folder/x.txt"));
    // Drops the errors logged so far, so the folder message can only come from the two calls
    // below.
    log.Clear();
    // A folder that does exist, unlike the paths above. On some systems opening one for reading
    // succeeds, so a failed open alone can't be relied on to catch it.
    const std::string folder = ::testing::TempDir();
    EXPECT_FALSE(Engine::Replay::StartReplay(folder));
    EXPECT_FALSE(Engine::Replay::StartRecording(folder));
    EXPECT_TRUE(log.Contains("is a folder", Engine::LogLevel::Error));
}

}  // namespace
