/*
 * Checks how Setting and CharacterVipList turn their JSON assets into values, and what they fall
 * back to when an asset is empty, partly wrong or unreadable. Apart from the checks on shipped
 * values, a test writes its own asset into a DataFolder, calls Load and reads the result through
 * static accessors. Since those values are shared by the whole class, a changed asset counts only
 * after another Load, which must also clear what the previous one left. The log capture has to
 * exist before the call whose messages are checked.
 */
#include "game/setting.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "game/character_vip_list.h"

namespace {

using Games::Setting;

using TestSupport::DataFolder;

// A plain sum of the channels, without alpha. It is good for telling which of two colours is
// lighter, not as a measure of perceived brightness.
float Brightness(Engine::Color _c) {
    return _c.r + _c.g + _c.b;
}

TEST(Setting, ShippedAssetLoadsCleanlyWithLighterCutColours) {
    Engine::LogCapture log;
    Setting::Load();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_FLOAT_EQ(Setting::CutterRadius(), 2.5f);
    EXPECT_EQ(Setting::DefaultCharacterMoney(), 15);
    EXPECT_FLOAT_EQ(Setting::VibrationFloatingEvery().min, 0.05f);
    EXPECT_FLOAT_EQ(Setting::VibrationFloatingEvery().max, 0.15f);
    // Asserted before the loop, which would otherwise pass without checking anything on an empty
    // list.
    ASSERT_GE(Setting::HairColors().size(), 8u);
    for (size_t i = 0; i < Setting::HairColors().size(); ++i) {
        const auto& g = Setting::HairColors()[i];
        EXPECT_GT(Brightness(g.Evaluate(0.0f)), Brightness(g.Evaluate(1.0f))) << "gradient " << i;
    }
    // The pulse starts and ends dark and peaks in between.
    const Engine::Curve& pulse = Setting::HairBlinkAnimationCurve();
    EXPECT_FLOAT_EQ(pulse.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(pulse.Evaluate(1.0f), 0.0f);
    // The peak's exact time is left open: the curve just has to be above 0.9 at this point.
    EXPECT_GT(pulse.Evaluate(0.35f), 0.9f);
}

TEST(Setting, DisplayTutoAfterRisesLinearlyAndHolds) {
    struct Case {
        float game;
        float expected;
    };
    // The value climbs from 0.5 at game 0 to 5 at game 10, so game 5 gives 0.5 + 4.5 * 5 / 10 =
    // 2.75. Games outside that span get the nearer end.
    const Case cases[] = {{-3, 0.5f}, {0, 0.5f}, {5, 2.75f}, {10, 5.0f}, {25, 5.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Setting::DisplayTutoAfter(c.game), c.expected) << c.game;
    }
}

TEST(Setting, LevelProgressionForTakesTheLastRowStrictlyBelow) {
    DataFolder data;
    data.Asset("Games.Setting",
               R"({"_levelProgressions": [{"MinLevel": 0, "NumberOfCharacter": 3},
                    {"MinLevel": 5, "NumberOfCharacter": 4},
                    {"MinLevel": 10, "NumberOfCharacter": 6}]})");
    Setting::Load();
    struct Case {
        int level;
        int minLevel;
    };
    // A row applies from the level after its MinLevel: level 5 still takes row 0, because 5 is not
    // below 5, and level 6 takes row 5. Levels 0 and -4 have no row below them and get the first
    // one.
    const Case cases[] = {{0, 0}, {-4, 0}, {1, 0}, {5, 0}, {6, 5}, {10, 5}, {11, 10}, {999, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(Setting::LevelProgressionFor(c.level).MinLevel, c.minLevel) << c.level;
    }

    data.Asset("Games.Setting", "{}");
    Setting::Load();
    Games::LevelProgression none = Setting::LevelProgressionFor(3);
    EXPECT_EQ(none.MinLevel, 0);
    // The count tells a default row from a stale one: had the earlier rows survived the reload,
    // level 3 would give 3 characters, with the same MinLevel of 0.
    EXPECT_EQ(none.NumberOfCharacter, 5);
}

TEST(Setting, BadFieldsKeepTheirDefaultsAndNameFileAndField) {
    DataFolder data;
    // One mistake of each kind beside a good field: text for a number, an integer above
    // 2147483647, a range with one bad end, and a colour with a letter that is no hex digit.
    data.Asset("Games.Setting", R"({"_cutterRadius": "wide", "_hairMeshError": 3000000000,
        "_displayTutoAfter": {"min": 1, "max": "x"}, "_hairAutoCut": 7,
        "_hairColors": [{"colorKeys": [{"color": "#12345z", "time": 0}]}],
        "_displayTutoAfterMaxGame": 0})");
    Engine::LogCapture log;
    Setting::Load();
    EXPECT_TRUE(log.Contains("Datas/Games.Setting.json: \"_cutterRadius\" should be a number"));
    EXPECT_TRUE(log.Contains("\"_hairMeshError\" is out of the 32-bit range"));
    EXPECT_TRUE(log.Contains("\"_displayTutoAfter.max\""));
    EXPECT_TRUE(log.Contains("\"_hairColors[0].colorKeys\""));
    EXPECT_FLOAT_EQ(Setting::CutterRadius(), 2.5f);
    EXPECT_EQ(Setting::HairMeshError(), 50);
    EXPECT_FLOAT_EQ(Setting::DisplayTutoAfter(0), 0.5f);  // the whole range kept its default
    EXPECT_EQ(Setting::HairAutoCut(), 7);                 // good fields still apply
    // The one gradient given has a bad colour and is dropped whole, which leaves the list empty.
    EXPECT_TRUE(Setting::HairColors().empty());
    // A maximum game of 0 must not divide by zero.
    EXPECT_FLOAT_EQ(Setting::DisplayTutoAfter(0), 0.5f);
    // With a maximum of 0, game 1 is already past the end of the climb and gets the upper value.
    EXPECT_FLOAT_EQ(Setting::DisplayTutoAfter(1), 5.0f);

    data.Asset("Games.Setting", "{broken");
    Setting::Load();  // a damaged file: the defaults of a new asset
    // The 7 from the load before must be gone: a damaged file does not keep the earlier values.
    EXPECT_EQ(Setting::HairAutoCut(), 3);
}

// Numbers a 32-bit float cannot hold once became infinities without a word.
TEST(Setting, NumbersBeyondTheFloatRangeAreReportedAndDefaulted) {
    DataFolder data;
    // A 32-bit float ends near 3.4e38, so 1e39 and -3.5e38 are both too large for it, though a
    // double holds them easily.
    data.Asset("Games.Setting", R"({"_cutterRadius": 1e39, "_hairDotRadius": -3.5e38,
        "_displayTutoAfter": {"min": 1, "max": 1e39},
        "_blinkAnimationCurve": [{"time": 0, "value": 1e39}],
        "_hairColors": [{"colorKeys": [{"color": [1e39, 0, 0], "time": 0}]}],
        "_hairAutoCut": 7})");
    Engine::LogCapture log;
    Setting::Load();
    for (const char* field :
         {"\"_cutterRadius\" is out of range", "\"_hairDotRadius\" is out of range",
          "\"_displayTutoAfter.max\" is out of range",
          "\"_blinkAnimationCurve[0].value\" is out of range", "\"_hairColors[0].colorKeys\""}) {
        EXPECT_TRUE(log.Contains(field, Engine::LogLevel::Warning)) << field;
    }
    EXPECT_FLOAT_EQ(Setting::CutterRadius(), 2.5f);
    // Shows that the good minimum was not kept on its own: with min 1 in use, game 0 would give 1.
    EXPECT_FLOAT_EQ(Setting::DisplayTutoAfter(0), 0.5f);
    EXPECT_TRUE(Setting::HairColors().empty());
    EXPECT_EQ(Setting::HairAutoCut(), 7);
}

TEST(CharacterVipList, DrawsFromTheLoadedListAndReportsAnEmptyOne) {
    DataFolder data;
    data.Asset("Games.CharacterVipList",
               R"({"_vips": ["characters/a.json", "characters/b.json"]})");
    Games::CharacterVipList::Load();
    ASSERT_EQ(Games::CharacterVipList::Vips().size(), 2u);
    bool seen[2] = {false, false};
    for (int i = 0; i < 64; ++i) {
        std::string vip = Games::CharacterVipList::GetVipCharacter(i);
        ASSERT_TRUE(vip == "characters/a.json" || vip == "characters/b.json") << vip;
        // The comparison serves as the index: false marks a.json as seen, true marks b.json.
        seen[vip == "characters/b.json"] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);

    // A list where the asset's object should be is named, not silently taken as empty.
    {
        data.Asset("Games.CharacterVipList", R"(["characters/a.json"])");
        Engine::LogCapture log;
        Games::CharacterVipList::Load();
        EXPECT_TRUE(log.Contains("Datas/Games.CharacterVipList.json is not a JSON object",
                                 Engine::LogLevel::Warning));
        // The two names loaded earlier must not outlive a load that failed.
        EXPECT_TRUE(Games::CharacterVipList::Vips().empty());
    }

    data.Asset("Games.CharacterVipList", R"({"_vips": []})");
    Games::CharacterVipList::Load();
    // Opened after the load, so the error found below comes from the draw itself. An empty list
    // yields an empty string, which callers have to expect.
    Engine::LogCapture log;
    EXPECT_EQ(Games::CharacterVipList::GetVipCharacter(0), "");
    EXPECT_TRUE(
        log.Contains("Can't get a random item from an empty list !", Engine::LogLevel::Error));
}

}  // namespace
