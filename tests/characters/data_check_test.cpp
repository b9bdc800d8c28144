/*
 * Tests the checker of the game's data from both sides: the real data must give no problems, and
 * data spoiled in one known way must give a problem with a known text. Run reads the folder
 * Engine::Paths points to, so tests with their own files write a temporary folder, point the paths
 * there, run, and point them back; that path is shared state, and leaving it changed would affect
 * later tests. CheckPatternImage and CheckCast are called directly, on one image and on entries
 * built in memory. An empty list of problems means sound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data_check.h"
#include "engine/assets/json.h"
#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "engine/capture/encode.h"
#include "engine/core/reset.h"

namespace {

Engine::Image Pattern(std::vector<Engine::Color32> _pixels) {
    Engine::Image image;
    // One column per colour, in a single row, lets a case spell out its pixels. The size has to be
    // read before the vector is moved from below.
    image.width = static_cast<int>(_pixels.size());
    image.height = 1;
    image.pixels = std::move(_pixels);
    return image;
}

// A problem counts if its text contains the wanted piece anywhere, so the wording around it may
// change. An empty list gives false.
bool Mentions(const std::vector<std::string>& _problems, const std::string& _text) {
    for (const std::string& p : _problems) {
        if (p.find(_text) != std::string::npos)
            return true;
    }
    return false;
}

TEST(DataCheck, TheAuthoredDataIsSound) {
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const std::string& problem : DataCheck::Run())
        ADD_FAILURE() << problem;
}

// Values that decode but hung or ended the game were once called sound.
TEST(DataCheck, ValuesNoGameCouldUseAreErrors) {
    struct Case {
        const char* name;
        const char* file;
        const char* field;
        double value;
    };
    const Case cases[] = {
        {"negative strand radius", "Datas/Games.Setting.json", "_hairDotRadius", -100000},
        {"small negative strand radius", "Datas/Games.Setting.json", "_hairDotRadius", -1},
        {"scissors turn in no time", "cutters/Scissors.json", "rotationDuration", 1e-20},
        {"saw turns in no time", "cutters/CircularSaw.json", "rotationDurationA", 1e-20},
        {"sparse pattern", "hair/bob.json", "pixelsPerUnit", 0.001},
        {"very sparse pattern", "hair/bob.json", "pixelsPerUnit", 1e-6},
        {"pattern beyond the int range", "hair/bob.json", "pixelsPerUnit", 1e-30},
        {"pattern grid beyond a head", "hair/bob.json", "pixelsPerUnit", 1},
        {"hats more often than always", "characters/ordinary.json", "hatRate", 7},
        {"hat that flies off in no time", "characters/hats/beanie.json", "flyDuration", 1e-9},
    };
    namespace fs = std::filesystem;
    const std::string shipped = Engine::Paths::DataDir();
    for (const Case& c : cases) {
        TestSupport::TempFolder copy;
        // Each case changes one field in a fresh copy of the whole folder, so changes do not add
        // up from case to case and the shipped files stay as they are.
        fs::copy(shipped, copy.Path(), fs::copy_options::recursive);
        auto json = Engine::Json::LoadFile(copy.File(c.file));
        // Leaves the test while the paths still point at the shipped data; an early exit after
        // SetDataDir would leave them on the temporary folder.
        ASSERT_TRUE(json) << c.name;
        (*json)[c.field] = c.value;
        copy.Write(c.file, Engine::Json::Dump(*json));
        Engine::Paths::SetDataDir(copy.Path());
        std::vector<std::string> problems = DataCheck::Run();
        // The path is put back and the engine reset before the result is judged, so the next case
        // does not start from this one's data.
        Engine::Paths::SetDataDir(shipped);
        Engine::ResetAll();
        // The name is looked for with its quotes, so "rotationDuration" does not match a problem
        // about "rotationDurationA".
        EXPECT_TRUE(Mentions(problems, "\"" + std::string(c.field) + "\"")) << c.name;
    }
}

TEST(DataCheck, PatternImagesNeedHardEdgesAndBothKindsOfStrands) {
    TestSupport::TempFolder folder;
    // Red marks strands to cut, blue marks strands to keep, and zero alpha means no hair.
    const Engine::Color32 cut{255, 0, 0, 255}, keep{0, 0, 255, 255}, none{0, 0, 0, 0};
    struct Case {
        const char* name;
        std::vector<Engine::Color32> pixels;
        const char* problem;  // nullptr: sound
    };
    // Each unsound row breaks one rule: alpha 128 is neither solid nor empty, an opaque mix of red
    // and blue is neither kind of strand, and the last two lack one kind.
    const Case cases[] = {
        {"sound", {cut, keep, none}, nullptr},
        {"soft", {cut, keep, {0, 0, 255, 128}}, "half-transparent"},
        {"antialiased", {cut, keep, {128, 0, 128, 255}}, "undefined strands"},
        {"nothing to cut", {keep, none}, "no strands to cut"},
        {"nothing to keep", {cut, none}, "no strands to keep"},
    };
    for (const Case& c : cases) {
        const std::string file = folder.File(std::string(c.name) + ".png");
        ASSERT_TRUE(Engine::Capture::WriteImage(file, Pattern(c.pixels)));
        std::vector<std::string> problems = DataCheck::CheckPatternImage(file, c.name);
        if (c.problem) {
            EXPECT_TRUE(Mentions(problems, c.problem)) << c.name;
        } else {
            // The message is built only when the check fails, and the list then has a first entry,
            // so front() is not called on an empty one.
            EXPECT_TRUE(problems.empty()) << c.name << ": " << problems.front();
        }
    }
}

TEST(DataCheck, EveryPatternOfATutorialCustomerNeedsAProgramWithSteps) {
    TestSupport::TempFolder folder;
    const std::string previous = Engine::Paths::DataDir();
    Engine::Paths::SetDataDir(folder.Path());
    for (const char* dir : {"hair", "characters"})
        std::filesystem::create_directories(folder.File(dir));
    const Engine::Color32 cut{255, 0, 0, 255}, keep{0, 0, 255, 255};
    ASSERT_TRUE(Engine::Capture::WriteImage(folder.File("hair/p.png"), Pattern({cut, keep})));
    // Three states of a program: missing, present without steps, and with one step. Only the last
    // is enough for a tutorial customer.
    folder.Write("hair/none.json", R"({"image": "hair/p.png"})");
    folder.Write("hair/empty.json", R"({"image": "hair/p.png", "tutoManager": {"steps": []}})");
    folder.Write("hair/played.json", R"({"image": "hair/p.png", "tutoManager": {"steps": [
        {"tutoStepType": "Wait"}]}})");
    folder.Write("characters/first.json", R"({"isTuto": true,
        "hairPatterns": ["hair/none.json", "hair/empty.json", "hair/played.json"]})");
    folder.Write("characters/later.json", R"({"hairPatterns": ["hair/none.json"]})");
    // This small folder may give other problems too, so the test looks for certain texts and does
    // not ask for an empty list.
    std::vector<std::string> problems = DataCheck::Run();
    Engine::Paths::SetDataDir(previous);
    EXPECT_TRUE(Mentions(problems, "hair pattern none has no \"tutoManager\" with steps"));
    EXPECT_TRUE(Mentions(problems, "hair pattern empty has no \"tutoManager\" with steps"));
    EXPECT_FALSE(Mentions(problems, "hair pattern played has no"));
    int mentions = 0;
    // Counts the problems that name both the later customer and the program. That customer uses
    // the pattern without a program, which is reported for the tutorial customer alone.
    for (const std::string& p : problems)
        mentions += p.find("characters/later.json") != std::string::npos &&
                    p.find("tutoManager") != std::string::npos;
    EXPECT_EQ(mentions, 0) << "only tutorial customers need one";
}

// The cast rules on a small cast: one sound customer and one VIP, each case spoiling one rule.
TEST(DataCheck, TheCastKeepsOneToneOneTierAnchoredHatsAndDistinctPhotoNames) {
    using Entry = DataCheck::CastEntry;
    // Builds a new cast on each call, so one case's change does not reach the next. The VIP also
    // marks the limits of the rules: it has no hat anchor but is not set to wear hats, and its
    // hard tier may differ from the other customer's easy one, since the tier must agree only
    // within one customer.
    auto sound = [] {
        Entry customer;
        customer.path = "characters/a.json";
        customer.skinParts = {"art/characters/face_round_tan.png",
                              "art/characters/arm_cuff_tan.png"};
        customer.wearsHats = true;
        customer.patterns = {{"p1", true, 240, 240, "easy"}, {"p2", true, 240, 240, "easy"}};
        Entry vip;
        vip.path = "characters/vip.json";
        vip.skinParts = {"art/characters/face_long_deep.png"};
        vip.patterns = {{"p3", false, 240, 240, "hard"}};
        vip.isVip = true;
        vip.vipName = "The Mayor";
        return std::vector<Entry>{customer, vip};
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<Entry>&)> spoil;
        const char* problem;  // nullptr: sound
    };
    const Case cases[] = {
        {"sound", [](std::vector<Entry>&) {}, nullptr},
        {"two tones",
         [](std::vector<Entry>& _c) {
             // The tone is the last word of the file name, so a deep hand joins a tan face and
             // arm. The message names deep before tan although the tan parts come first in the
             // list.
             _c[0].skinParts.push_back("art/characters/hand_open_deep.png");
         },
         "mixes skin tones (deep, tan)"},
        {"hat without anchor", [](std::vector<Entry>& _c) { _c[0].patterns[1].hasAnchor = false; },
         "no hat anchor"},
        {"no hats, no anchor needed",
         [](std::vector<Entry>& _c) {
             // The same missing anchor as in the case before, now allowed because no hat is worn.
             _c[0].wearsHats = false;
             _c[0].patterns[1].hasAnchor = false;
         },
         nullptr},
        {"not square", [](std::vector<Entry>& _c) { _c[0].patterns[0].height = 120; },
         "240x120, not square"},
        {"no tier", [](std::vector<Entry>& _c) { _c[0].patterns[0].tier = "tricky"; },
         "has no \"tier\""},
        {"two tiers", [](std::vector<Entry>& _c) { _c[0].patterns[1].tier = "medium"; },
         "several tiers"},
        {"same photo name",
         [](std::vector<Entry>& _c) {
             // Works on a copy, so growing the list cannot disturb it. The two names differ only
             // in capitals and the exclamation mark, yet must count as the same photo name.
             Entry twin = _c[1];
             twin.path = "characters/vip2.json";
             twin.vipName = "the mayor!";
             _c.push_back(twin);
         },
         "one photo would replace the other"},
    };
    for (const Case& c : cases) {
        std::vector<Entry> cast = sound();
        c.spoil(cast);
        const std::vector<std::string> problems = DataCheck::CheckCast(cast);
        if (c.problem) {
            EXPECT_TRUE(Mentions(problems, c.problem)) << c.name;
        } else {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << problems.front();
        }
    }
}

}  // namespace
