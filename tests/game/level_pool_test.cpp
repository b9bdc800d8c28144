#include "game/level_pool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "data_check.h"
#include "economy/player_progress.h"
#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "framework/core/list_extensions.h"
#include "game/character_templates.h"
#include "game/character_vip_list.h"
#include "game/common.h"
#include "game/default_level.h"
#include "game/tutorial_level.h"

namespace {

using Games::Levels::Common;
using Games::Levels::Default;
using Games::Levels::Level;
using Games::Levels::LevelPool;
using Games::Levels::Tutorial;

// A data folder of its own, holding the level files a case writes; template paths only need
// to name files that exist.
class LevelFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = Engine::Paths::DataDir();
        Engine::Paths::SetDataDir(folder.Path());
        std::filesystem::create_directories(folder.File("levels"));
        std::filesystem::create_directories(folder.File("characters"));
        std::filesystem::create_directories(folder.File("Datas"));
        for (const char* name : {"a", "b", "c", "d", "vip"})
            folder.Write(std::string("characters/") + name + ".json", "{}");
    }
    void TearDown() override { Engine::Paths::SetDataDir(previous); }

    void WriteLevel(const std::string& _name, int _count, const std::string& _templates,
                    const char* _type = "Default") {
        folder.Write("levels/" + _name + ".json",
                     std::string("{\"type\": \"") + _type + "\", \"numberOfCharacterToDo\": " +
                         std::to_string(_count) + ", \"characters\": [" + _templates + "]}");
    }
    std::unique_ptr<LevelPool> Pool(const std::string& _json) {
        folder.Write("levels/LevelPool.json", _json);
        return LevelPool::Load();
    }
    // Which level file an asset came from, by its number of customers.
    static int Count(const Level* _level) {
        auto* common = dynamic_cast<const Common*>(_level);
        return common ? common->NumberOfCharacterToDo() : -1;
    }

    TestSupport::TempFolder folder;
    std::string previous;
};

TEST_F(LevelFolder, LoopsAreScannedFromTheEndAndTheirStepsRepeatByLevelNumber) {
    for (int n = 1; n <= 5; ++n)
        WriteLevel("l" + std::to_string(n), n, "\"characters/a.json\"");
    auto pool = Pool(R"({"defaultlevel": "levels/l5.json", "loops": [
        {"levelMin": 0, "steps": [{"levels": [{"level": "levels/l1.json"}]},
                                  {"levels": [{"level": "levels/l2.json"}]},
                                  {"levels": [{"level": "levels/l3.json"}]}]},
        {"levelMin": 10, "steps": [{"levels": [{"level": "levels/l4.json"}]}]}]})");
    const std::map<int, int> expected = {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {9, 1}, {10, 4}, {57, 4}};
    for (auto [number, count] : expected)
        EXPECT_EQ(Count(pool->GetLevel(number)), count) << "level " << number;
    // The same number always gives the same asset.
    EXPECT_EQ(pool->GetLevel(7), pool->GetLevel(7));

    auto late = Pool(R"({"defaultlevel": "levels/l5.json", "loops": [
        {"levelMin": 5, "steps": [{"levels": [{"level": "levels/l1.json"}]}]}]})");
    for (int number = 0; number < 5; ++number)
        EXPECT_EQ(late->GetLevel(number), late->defaultlevel.get()) << number;
    EXPECT_EQ(Count(late->GetLevel(5)), 1);
}

TEST_F(LevelFolder, WeightsOneToThreeAreChosenAboutOneTimeInFour) {
    WriteLevel("light", 3, "\"characters/a.json\"");
    WriteLevel("heavy", 4, "\"characters/a.json\"");
    auto pool = Pool(R"({"defaultlevel": "levels/light.json", "loops": [{"levelMin": 0, "steps": [
        {"levels": [{"weight": 1, "level": "levels/light.json"},
                    {"weight": 3, "level": "levels/heavy.json"}]}]}]})");
    int heavy = 0;
    const int total = 4000;
    for (int number = 0; number < total; ++number)
        heavy += Count(pool->GetLevel(number)) == 4;
    EXPECT_NEAR(static_cast<double>(heavy) / total, 0.75, 0.03);

    // All weights 0: the first candidate.
    auto zero = Pool(R"({"defaultlevel": "levels/heavy.json", "loops": [{"levelMin": 0, "steps": [
        {"levels": [{"weight": 0, "level": "levels/light.json"},
                    {"weight": 0, "level": "levels/heavy.json"}]}]}]})");
    for (int number = 0; number < 20; ++number)
        EXPECT_EQ(Count(zero->GetLevel(number)), 3) << number;
}

// Authoring mistakes are named with the file and field and leave the rest playable: a loop
// without steps or a step without candidates gives the default level instead of dividing by
// zero, and a path out of the data folder is refused.
TEST_F(LevelFolder, MistakesAreNamedAndFallBackToTheDefaultLevel) {
    WriteLevel("five", 5,
               "\"characters/a.json\", \"characters/missing.json\", \"../outside.json\"");
    folder.Write("outside.json", "{}");
    Engine::LogCapture log;
    auto pool = Pool(R"({"defaultlevel": "levels/five.json", "loops": [
        {"levelMin": 0, "steps": []},
        {"levelMin": 3, "steps": [{"levels": []}]},
        {"levelMin": 6, "steps": [{"levels": [{"level": "/etc/passwd"}]}]}]})");
    for (const char* message :
         {"levels/LevelPool.json: \"loops[0].steps\" should hold at least one step",
          "\"loops[1].steps[0]\" has no level to give",
          "\"loops[2].steps[0].levels[0].level\" names /etc/passwd, which is not a path inside",
          "levels/five.json: \"characters[1]\" names characters/missing.json, which is not in",
          "\"characters[2]\" names ../outside.json, which is not a path inside the data folder"}) {
        EXPECT_TRUE(log.Contains(message, Engine::LogLevel::Warning)) << message;
    }
    auto* five = dynamic_cast<const Default*>(pool->defaultlevel.get());
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->characters, std::vector<std::string>{"characters/a.json"});
    for (int number : {0, 1, 4, 7, 100})
        EXPECT_EQ(pool->GetLevel(number), pool->defaultlevel.get()) << number;
    EXPECT_TRUE(log.Contains("has no level to give for level 4", Engine::LogLevel::Error));

    // The data check reports the same mistakes for the shipped folder's layout.
    std::vector<std::string> problems = DataCheck::CheckLevels("levels/LevelPool.json");
    EXPECT_GE(problems.size(), 5u);
}

// The customers of an ordinary level: places 0 … n−2 visit the templates once each before any
// repeats, the last place is the VIP; a tutorial walks its list in order.
TEST_F(LevelFolder, PlacesTakeTheirTemplatesByLevelNumberAndTheLastIsTheVip) {
    folder.Write("Datas/Games.CharacterVipList.json", R"({"_vips": ["characters/vip.json"]})");
    Games::CharacterVipList::Load();
    Default level;
    level.numberOfCharacterToDo = 5;
    level.characters = {"characters/a.json", "characters/b.json", "characters/c.json",
                        "characters/d.json"};
    std::set<std::string> seen;
    for (int place = 0; place < 4; ++place)
        seen.insert(level.CharacterPathFor(place));
    EXPECT_EQ(seen.size(), 4u) << "four different ordinary customers at level 0";
    EXPECT_EQ(level.CharacterPathFor(4), "characters/vip.json");
    EXPECT_EQ(level.CharacterPathFor(5), "");

    Tutorial tutorial;
    tutorial.numberOfCharacterToDo = 3;
    tutorial.characters = {"characters/a.json", "characters/b.json"};
    EXPECT_EQ(tutorial.CharacterPathFor(0), "characters/a.json");
    EXPECT_EQ(tutorial.CharacterPathFor(1), "characters/b.json");
    EXPECT_EQ(tutorial.CharacterPathFor(2), "characters/a.json");
}

// However the blocks of the shuffle fall, no template sits down twice in a row, and every
// block of n places still visits each template once.
TEST(OrdinaryPlaces, NeverTheSameTemplateTwiceInARowAndEveryBlockVisitsAll) {
    for (int n : {2, 3, 4, 6, 8}) {
        Default level;
        for (int i = 0; i < n; ++i)
            level.characters.push_back("characters/t" + std::to_string(i) + ".json");
        std::string previous;
        std::set<std::string> block;
        int swapped = 0;
        for (int k = 0; k < 3000; ++k) {
            const std::string path = level.GetCommonCharacter(k, 0);
            ASSERT_NE(path, previous) << n << " templates, k " << k;
            ASSERT_EQ(level.GetCommonCharacter(k - 1, 1), path) << "only level + place counts";
            swapped +=
                k % n == 0 && path != Vesk::ListExtensions::ShuffleRandomItem(level.characters, k);
            block.insert(path);
            if (k % n == n - 1) {
                ASSERT_EQ(block.size(), static_cast<size_t>(n)) << n << " templates, k " << k;
                block.clear();
            }
            previous = path;
        }
        if (n >= 3) {
            EXPECT_GT(swapped, 0) << "the shuffle alone repeats at some block edge";
        }
    }
}

// The catalogue's sequence rules, each broken once in a folder of its own.
TEST_F(LevelFolder, TheSequenceCheckNamesTutorialsVipsAmongOrdinariesAndLoneVips) {
    WriteLevel("good", 5, "\"characters/a.json\", \"characters/b.json\", \"characters/c.json\"");
    WriteLevel("tuto", 2, "\"characters/a.json\"", "Tutorial");
    WriteLevel("vipped", 4, "\"characters/a.json\", \"characters/vip.json\"");
    WriteLevel("alone", 1, "\"characters/a.json\"");
    WriteLevel("same", 4, "\"characters/a.json\"");
    Pool(R"({"defaultlevel": "levels/good.json", "loops": [
        {"levelMin": 1, "steps": [{"levels": [{"level": "levels/good.json"}]},
                                  {"levels": [{"level": "levels/tuto.json"}]},
                                  {"levels": [{"level": "levels/vipped.json"}]},
                                  {"levels": [{"level": "levels/alone.json"}]},
                                  {"levels": [{"level": "levels/same.json"}]}]}]})");
    const std::vector<std::string> problems =
        DataCheck::CheckSequence("levels/LevelPool.json", {"characters/vip.json"}, 5);
    const std::vector<std::string> expected = {
        "levels/LevelPool.json: Level 2 (a tutorial) ends on no VIP",
        "levels/LevelPool.json: Level 3 (an ordinary place) names the VIP characters/vip.json",
        "levels/LevelPool.json: Level 4 (one customer) has only its VIP",
        "levels/LevelPool.json: Level 5 (places 0 and 1) seats characters/a.json twice in a row",
        "levels/LevelPool.json: Level 5 (places 1 and 2) seats characters/a.json twice in a row"};
    ASSERT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(problems[i].rfind(expected[i], 0), 0u) << problems[i];

    // The shipped catalogue keeps to every rule.
    Engine::Paths::SetDataDir(previous);
    EXPECT_EQ(DataCheck::CheckLevels(LevelPool::kAssetPath), std::vector<std::string>{});
}

// Mended: an empty VIP list gives the last place an ordinary customer, with a line in the log;
// a tutorial without templates ends its places instead of dividing by zero.
TEST_F(LevelFolder, AnEmptyVipListOrTutorialLogsAndCarriesOn) {
    folder.Write("Datas/Games.CharacterVipList.json", R"({"_vips": []})");
    Games::CharacterVipList::Load();
    Engine::LogCapture log;
    Default level;
    level.numberOfCharacterToDo = 2;
    level.characters = {"characters/a.json"};
    EXPECT_EQ(level.CharacterPathFor(1), "characters/a.json");
    EXPECT_TRUE(log.Contains("The VIP list is empty", Engine::LogLevel::Warning));

    Tutorial empty;
    empty.numberOfCharacterToDo = 2;
    EXPECT_EQ(empty.CharacterPathFor(0), "");
    EXPECT_EQ(empty.GetCharacter(), nullptr);
    EXPECT_TRUE(log.Contains("names no customer template", Engine::LogLevel::Error));
}

TEST(LevelNames, TheTutorialAndNumberedLevels) {
    EXPECT_EQ(Common::LevelName(0), "Tutorial");
    EXPECT_EQ(Common::LevelName(1), "Level 1");
    EXPECT_EQ(Common::LevelName(12), "Level 12");
}

// Coins are counted in single precision: in double, 0.3f and 0.6f would pay 4 and 7.
TEST(LevelCoins, TheCeilingOfTheMoodInSinglePrecision) {
    struct Case {
        float score01;
        int coins;
    };
    for (Case c : {Case{0.3f, 3}, Case{0.6f, 6}, Case{0.5f, 5}, Case{1.0f, 10}, Case{0.0f, 0},
                   Case{0.51f, 6}}) {
        EXPECT_EQ(Common::CoinsFor(c.score01, 10), c.coins) << c.score01;
    }
}

}  // namespace
