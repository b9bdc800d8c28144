// The bot's parts on their own: the stroke geometry, the figures of a summary, its options and
// the fingerprint of a save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/autoplay_options.h"
#include "autoplay/cut_planner.h"
#include "autoplay/log_counter.h"
#include "autoplay/save_fingerprint.h"
#include "autoplay/summary.h"
#include "engine/app/options.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"

namespace {

using Autoplay::CutPlanner;
using Autoplay::PlanStrand;
using Engine::Vector2;

// The expected results below are worked out for these two figures, so changing either means
// checking the strand positions in the tests again.
constexpr Autoplay::PlanGeometry kGeometry{3.0f, 0.75f};

float Distance(Vector2 _a, Vector2 _b) {
    return std::sqrt((_a - _b).SqrLength());
}

TEST(CutPlanner, APathIsClearOnlyWhenNoStrandToKeepIsNearerThanTheMargin) {
    // The flag is true for a strand to cut and false for one to keep, so here the strand at (0, 1)
    // must be avoided and the one at (0, 0.2) may be touched.
    const std::vector<PlanStrand> strands = {{{0.0f, 1.0f}, false}, {{0.0f, 0.2f}, true}};
    struct Case {
        Vector2 a, b;
        float margin;
        bool clear;
    };
    // The third path would run through the kept strand if it were prolonged, but it ends 2 units
    // away, so the distance must be taken to the segment and not to the endless line. The last
    // path has no length: it lies 0.5 from the kept strand, beyond the 0.4 margin, and only 0.3
    // from the one to cut.
    const Case cases[] = {
        {{-5, 0}, {5, 0}, 0.9f, true},      // passes 1 unit below the strand to keep
        {{-5, 0}, {5, 0}, 1.1f, false},     // the same path with a wider berth
        {{-5, 1}, {-2, 1}, 0.9f, true},     // stops short of it
        {{-5, 1}, {5, 1}, 0.1f, false},     // runs through it
        {{0, 0.5f}, {0, 0.5f}, 0.4f, true}  // a point beside it; the strand to cut does not count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutPlanner::PathClear(strands, c.a, c.b, c.margin), c.clear)
            << c.a.x << "," << c.a.y << " → " << c.b.x << "," << c.b.y << " margin " << c.margin;
    }
}

TEST(CutPlanner, AimsAtAStrandOrBesideItWhereTheToolCannotTouchAStrandToKeep) {
    CutPlanner planner(kGeometry);
    // Alone: the strand itself.
    std::vector<PlanStrand> strands = {{{2.0f, 2.0f}, true}};
    ASSERT_TRUE(planner.AimAt(strands, 0, {}).has_value());
    // Compared exactly, because an unobstructed aim should be the strand's own position and not a
    // point computed near it.
    EXPECT_EQ(Distance(*planner.AimAt(strands, 0, {}), {2.0f, 2.0f}), 0.0f);

    // A strand to keep right beside it: a point within reach, clear of it.
    strands.push_back({{2.3f, 2.0f}, false});
    // The target lies only 0.3 from the kept strand, so it cannot be the aim itself. A point such
    // as (1.5, 2) would do: 0.5 from the target and 0.8 from the kept strand, on the left, where
    // the finger comes from.
    auto aim = planner.AimAt(strands, 0, {-10.0f, 2.0f});
    ASSERT_TRUE(aim.has_value());
    EXPECT_LT(Distance(*aim, {2.0f, 2.0f}), kGeometry.reach);
    EXPECT_GT(Distance(*aim, {2.3f, 2.0f}), kGeometry.clear);
    EXPECT_LT(aim->x, 2.0f) << "the side nearest the finger";

    // Ringed by strands to keep closer than the tool can pass: no aim.
    std::vector<PlanStrand> ringed = {{{0.0f, 0.0f}, true}};
    // Five rings of 40 kept strands, 0.6 apart, cover the disc around the target: no point within
    // 3 units of it is more than 0.4 from a kept strand, which is less than the 0.75 of the
    // geometry.
    for (int i = 0; i < 40; ++i) {
        const float a = 6.2831853f * i / 40.0f;
        for (float r : {0.4f, 1.0f, 1.6f, 2.2f, 2.8f})
            ringed.push_back({{r * std::cos(a), r * std::sin(a)}, false});
    }
    EXPECT_FALSE(planner.AimAt(ringed, 0, {5.0f, 0.0f}).has_value());
}

TEST(CutPlanner, DragsToTheNearestStrandAndLiftsOnlyOverStrandsToKeep) {
    CutPlanner planner(kGeometry);
    const std::vector<PlanStrand> strands = {
        {{10.0f, 0.0f}, true}, {{3.0f, 0.0f}, true}, {{0.0f, 8.0f}, true}, {{0.0f, 4.0f}, false}};
    std::vector<uint8_t> skip;
    auto step = planner.Next(strands, {0.0f, 0.0f}, /*_down=*/true, skip);
    ASSERT_TRUE(step.has_value());
    // The target is an index into the list given: the strand at distance 3 wins over those at 8
    // and 10, and the kept one at 4 is no candidate.
    EXPECT_EQ(step->target, 1u);
    EXPECT_FALSE(step->lift);
    // Finger up: the same strand, put down on.
    step = planner.Next(strands, {0.0f, 0.0f}, /*_down=*/false, skip);
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(step->lift);
    // From below the strand to keep, the strand above it is nearest; the straight drag would
    // cross the strand to keep, so the finger lifts.
    step = planner.Next(strands, {0.0f, 1.0f}, /*_down=*/true, skip);
    ASSERT_TRUE(step.has_value());
    // From (0, 1) the strand at (3, 0) is about 3.16 away and the one at (0, 8) is 7 away, so the
    // target is still the second strand.
    EXPECT_EQ(step->target, 1u);
    // A list of its own leaves (0, 8) as the sole target, with the kept strand at (0, 4) right on
    // the straight way to it.
    const std::vector<PlanStrand> above = {{{0.0f, 8.0f}, true}, {{0.0f, 4.0f}, false}};
    skip.clear();
    step = planner.Next(above, {0.0f, 0.0f}, /*_down=*/true, skip);
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(step->lift);
    // Nothing to cut: nothing to do.
    skip.clear();
    EXPECT_FALSE(planner.Next({{{1.0f, 1.0f}, false}}, {}, true, skip).has_value());
}

TEST(FrameTimes, PercentilesOfManyFramesInFixedMemory) {
    Autoplay::FrameTimes times;
    // With no frames yet the answer is 0, so a run that ends early can still be summed up.
    EXPECT_EQ(times.Percentile(0.5), 0.0);
    for (int i = 1; i <= 100; ++i)
        times.Add(static_cast<double>(i));  // 1 … 100 ms
    times.Add(500.0);                       // beyond the last bucket
    // There are 101 samples, so the median is the 51st in order, which is 51. The tolerance leaves
    // room for the rounding of times into buckets.
    EXPECT_NEAR(times.Percentile(0.5), 51.0, 0.02);
    // 0.99 of 101 samples is 99.99, so this is the 100th in order, 100 ms, and the single slow
    // frame does not show in it.
    EXPECT_NEAR(times.Percentile(0.99), 100.0, 0.02);
    EXPECT_EQ(times.Max(), 500.0);
    // The top percentile must give the true 500 although that time lies past the last bucket.
    EXPECT_EQ(times.Percentile(1.0), 500.0);
    EXPECT_EQ(times.Count(), 101);
}

TEST(Summary, AddsUpAndWritesEveryKeyScriptsReadInItsPlace) {
    Autoplay::Summary s;
    s.moneyStart = 100;
    s.payments = 50;
    s.photoBonus = 20;
    s.videoCoins = 15;
    s.pig = 40;
    s.spent = 25;
    s.moneyEnd = 200;
    // The start plus all income less the spending must give the end: 100 + 50 + 20 + 15 + 40 - 25
    // = 200.
    EXPECT_TRUE(s.AddsUp());
    // One coin too many is enough to fail, so the check allows no tolerance.
    s.moneyEnd = 201;
    EXPECT_FALSE(s.AddsUp());
    s.screens["Menus.Picture"] = 2;
    s.perLevel.push_back({3, {1.0f, 0.5f}, 30, 12.5, 0.1, 150.0});

    const auto j = nlohmann::json::parse(s.ToJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items())
        keys.push_back(key);
    // The JSON library keeps an object's keys sorted, hence the alphabetical list. The whole list
    // is compared, so an added key fails the test just as a missing one does; the nested objects
    // below are only checked for the keys they must have.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"customers", "errors", "frameMs", "frames", "gameSeconds",
                                        "levels", "money", "perLevel", "realSeconds", "restarts",
                                        "screens", "secondChances", "videos", "warnings"}));
    for (const char* key : {"done", "lost", "perfect"})
        EXPECT_TRUE(j["customers"].contains(key)) << key;
    for (const char* key : {"start", "end", "payments", "photoBonus", "videos", "pig", "spent"})
        EXPECT_TRUE(j["money"].contains(key)) << key;
    for (const char* key : {"p50", "p99", "max"})
        EXPECT_TRUE(j["frameMs"].contains(key)) << key;
    EXPECT_EQ(j["screens"]["Menus.Picture"], 2);
    const auto& level = j["perLevel"][0];
    for (const char* key : {"level", "scores", "coins", "gameSeconds", "realSeconds", "rssMB"})
        EXPECT_TRUE(level.contains(key)) << key;
    // Both scores are exact in binary, so they survive the way from float to text and back and can
    // be compared for equality.
    EXPECT_EQ(level["scores"], nlohmann::json::parse("[1.0, 0.5]"));
    // The coins earned by videos go under the money object, apart from the top-level key of the
    // same name.
    EXPECT_EQ(j["money"]["videos"], 15);
}

TEST(AutoplayOptions, CombinationsAndValues) {
    struct Case {
        std::vector<std::string> args;
        std::string parseError;  // a part of it
        std::string checkError;
    };
    // Bad values are refused while parsing, and bad combinations only by the check that follows,
    // so each case expects at most one of the two messages. An empty string means that no message
    // is expected.
    const Case cases[] = {
        {{"--autoplay", "--levels", "3", "--skill", "0.5", "--bot-choices", "no"}, "", ""},
        {{"--levels", "3"}, "", "--levels needs --autoplay"},
        {{"--summary", "s.json"}, "", "--summary needs --autoplay"},
        {{"--autoplay", "--menu", "Home"}, "", "cannot be combined"},
        {{"--autoplay", "--skill", "1.5"}, "expected a number from 0 to 1", ""},
        {{"--autoplay", "--skill", "half"}, "expected a number from 0 to 1", ""},
        {{"--autoplay", "--bot-choices", "maybe"}, "expected yes, no or random", ""},
        {{"--autoplay", "--levels", "0"}, "expected a number from 1", ""},
    };
    for (const Case& c : cases) {
        Engine::CommandLine cl;
        Autoplay::AddOptions(cl);
        // Registered here so that the parser accepts it and the case that combines it with the bot
        // gets as far as the check.
        cl.Add({"--menu", "NAME", "", nullptr});
        const std::string parsed = cl.Parse(c.args);
        std::string joined;
        for (const auto& a : c.args)
            joined += a + " ";
        if (!c.parseError.empty()) {
            EXPECT_NE(parsed.find(c.parseError), std::string::npos) << joined << ": " << parsed;
            // Options that failed to parse are not worth checking for combinations.
            continue;
        }
        ASSERT_EQ(parsed, "") << joined;
        const std::string checked = Autoplay::CheckOptions(cl);
        // Searching for an empty string succeeds in any text, so the case without a message needs
        // a comparison for equality.
        if (c.checkError.empty())
            EXPECT_EQ(checked, "") << joined;
        else
            EXPECT_NE(checked.find(c.checkError), std::string::npos) << joined << ": " << checked;
    }
    Engine::CommandLine cl;
    Autoplay::AddOptions(cl);
    ASSERT_EQ(cl.Parse({"--autoplay", "--skill", "0.25", "--bot-choices", "no", "--fast"}), "");
    const Autoplay::Options o = Autoplay::ReadOptions(cl);
    EXPECT_TRUE(o.enabled);
    EXPECT_TRUE(o.fast);
    // The arguments leave out the number of levels, so this is the default.
    EXPECT_EQ(o.levels, 5);
    EXPECT_FLOAT_EQ(o.skill, 0.25f);
    EXPECT_EQ(o.choices, Autoplay::Choices::No);
}

TEST(SaveFingerprint, FollowsTheSaveFilesAndNothingElse) {
    TestSupport::TempFolder folder;
    // The fingerprint of a folder without files is the baseline for the comparisons below.
    const std::string empty = Autoplay::SaveFingerprint(folder.Path());
    folder.Write("salon.log", "a line");
    folder.Write("analytics.jsonl", "{}");
    EXPECT_EQ(Autoplay::SaveFingerprint(folder.Path()), empty);
    folder.Write("progress.save", "0a");
    const std::string one = Autoplay::SaveFingerprint(folder.Path());
    EXPECT_NE(one, empty);
    // The new content has the same length as the old, so a fingerprint made from names and sizes
    // alone would miss the change.
    folder.Write("progress.save", "0b");
    EXPECT_NE(Autoplay::SaveFingerprint(folder.Path()), one);
    // Writing the first content again must bring the first fingerprint back, so it may not depend
    // on when the file was written or how often.
    folder.Write("progress.save", "0a");
    EXPECT_EQ(Autoplay::SaveFingerprint(folder.Path()), one);
    EXPECT_EQ(one.size(), 16u);
}

TEST(LogCounter, CountsWarningsAndErrorsWhileItLives) {
    {
        // The inner block sets the counter's lifetime: it is destroyed at the closing brace,
        // before the last error is logged.
        Autoplay::LogCounter counter;
        Engine::Log::Info("an ordinary line");
        Engine::Log::Warning("a warning");
        Engine::Log::Error("an error");
        Engine::Log::Error("another error");
        // Exact totals, so the ordinary line must count as neither, and nothing may be carried in
        // from earlier logging.
        EXPECT_EQ(Autoplay::LogCounter::Warnings(), 1);
        EXPECT_EQ(Autoplay::LogCounter::Errors(), 2);
    }
    Engine::Log::Error("after it");
    // The totals are read through the class and not an instance, so they can still be asked for
    // once the counter is gone; they keep their last values.
    EXPECT_EQ(Autoplay::LogCounter::Errors(), 2);
}

}  // namespace
