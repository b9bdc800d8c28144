/*
 * Feeds small JSON files to the character and hair pattern loaders and checks both what they
 * return and what they log. The fixture points the engine's data directory at a temporary folder,
 * so every path in the cases is relative to that folder. A mistake inside a field still gives a
 * character, while a broken or absent file gives none. Each LogCapture is created before the load
 * whose messages it has to hold.
 */
#include "characters/character_asset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "engine/capture/encode.h"
#include "engine/log/log.h"

namespace {

namespace Assets = Games::CharacterAssets;

// A data folder of its own: one real image, and whatever JSON a case writes.
class AssetFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // Read before SetDataDir replaces it, or TearDown would put the temporary folder back.
        m_previous = Engine::Paths::DataDir();
        Engine::Paths::SetDataDir(m_folder.Path());
        std::filesystem::create_directories(m_folder.File("characters"));
        std::filesystem::create_directories(m_folder.File("art"));
        Engine::Image dot;
        dot.width = dot.height = 4;
        // Sixteen pixels fill the 4 by 4 image.
        dot.pixels.assign(16, {255, 255, 255, 255});
        // A fatal failure here makes GoogleTest skip the test body, so no case runs without its
        // image.
        ASSERT_TRUE(Engine::Capture::WriteImage(m_folder.File("art/dot.png"), dot));
    }
    // The data directory outlives the fixture, so later tests would otherwise look in this folder.
    void TearDown() override { Engine::Paths::SetDataDir(m_previous); }
    void Write(const std::string& _path, const std::string& _json) { m_folder.Write(_path, _json); }

    TestSupport::TempFolder m_folder;
    std::string m_previous;
};

TEST_F(AssetFolder, MistakesNameTheFileAndFieldAndLeaveThePartOut) {
    struct Case {
        const char* json;
        const char* message;  // expected in a warning
    };
    // One mistake to a row. Indices in messages count from zero, so the second face is faces[1].
    // The hairPatterns row names the character file itself: it exists, but read as a pattern it
    // has no image.
    const Case cases[] = {
        {R"({"faces": ["art/dot.png", "art/missing.png"]})",
         "characters/c.json: \"faces[1]\" names art/missing.png, which is not in the data folder"},
        {R"({"faces": "art/dot.png"})", "\"faces\" should be a list of sprites"},
        {R"({"faces": [{"pivot": [0, 0]}]})", "\"faces[0]\" should be a sprite path"},
        {R"({"eyes": ["characters/nowhere.json"]})", "characters/nowhere.json is not in the data"},
        {R"({"hats": [3]})", "\"hats[0]\" should be an asset path"},
        {R"({"hairPatterns": ["characters/c.json"]})", "\"image\" should name the pattern's PNG"},
        {R"({"isVip": true})", "\"vipName\" is needed for a VIP"},
        {R"({"hatRate": "often"})", "\"hatRate\" should be a number"},
        {R"({"layout": {"face": {"position": "up"}}})", "\"position\" should be a list"},
    };
    for (const Case& c : cases) {
        Write("characters/c.json", c.json);
        // A new capture for each case, so a warning from an earlier row cannot satisfy this one.
        Engine::LogCapture log;
        auto character = Assets::LoadCharacter("characters/c.json");
        ASSERT_TRUE(character.has_value()) << c.json;
        EXPECT_TRUE(log.Contains(c.message, Engine::LogLevel::Warning)) << c.json;
    }
    Write("characters/c.json", R"({"faces": ["art/dot.png", "art/missing.png"]})");
    auto character = Assets::LoadCharacter("characters/c.json");
    EXPECT_EQ(character->GetData().faces.size(), 1u) << "the missing face is left out";
    EXPECT_FALSE(character->GetData().hasHairRoot) << "no pattern list: no hair";
}

TEST_F(AssetFolder, AFileThatIsNotATemplateGivesNothing) {
    // The first text is valid JSON with the wrong root, the second is cut off. For the latter only
    // the file's name is expected, which leaves the parser's wording free.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "should hold a JSON object"},
        {"{\"faces\": [", "characters/c.json"},
    };
    for (const auto& [json, message] : cases) {
        Write("characters/c.json", json);
        Engine::LogCapture log;
        EXPECT_FALSE(Assets::LoadCharacter("characters/c.json").has_value()) << json;
        EXPECT_TRUE(log.Contains(message, Engine::LogLevel::Warning)) << json;
    }
    Engine::LogCapture log;
    EXPECT_FALSE(Assets::LoadCharacter("characters/none.json").has_value());
    EXPECT_TRUE(log.Contains("characters/none.json is not in the data folder"));
}

TEST_F(AssetFolder, NamesAreTheTemplateFilesOfTheFolder) {
    // Written out of order to show that the names come back sorted. The text file and the JSON one
    // folder deeper must both stay out of the list.
    Write("characters/b.json", "{}");
    Write("characters/a.json", "{}");
    Write("characters/notes.txt", "");
    std::filesystem::create_directories(m_folder.File("characters/moods"));
    Write("characters/moods/eye.json", "{}");
    EXPECT_EQ(Assets::AuthoredNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Assets::PathOf("a"), "characters/a.json");
}

TEST_F(AssetFolder, APatternsSidecarCarriesItsTutorialProgram) {
    std::filesystem::create_directories(m_folder.File("hair"));
    // Six steps go in. The second gives its type as a number, the fourth has an unknown type, the
    // fifth has a curve of one point and the last leaves out its duration.
    Write("hair/p.json", R"({"image": "art/dot.png", "tutoManager": {"steps": [
        {"tutoStepType": "SetAt", "setAtTarget": {"position": [-5, 6], "rotation": -12}},
        {"tutoStepType": 1, "showDuration": 0.35},
        {"tutoStepType": "MoveOnCurve", "moveOnCurveDuration": 1.6,
         "moveOnCurveDirectionSmoothTime": 0.2,
         "curve": {"points": [[-5, 6], [0, 6.5], [5, 6]], "curvature": 0.3}},
        {"tutoStepType": "Jump"},
        {"tutoStepType": "MoveOnCurve", "curve": {"points": [[1, 1]]}},
        {"tutoStepType": "Wait"}]}})");
    Engine::LogCapture log;
    auto pattern = Assets::LoadHairPattern("hair/p.json");
    ASSERT_TRUE(pattern.has_value());
    ASSERT_TRUE(pattern->tutoProgram.has_value());
    const std::vector<Games::TutoStepData>& steps = pattern->tutoProgram->steps;
    // Dropping Jump moves later steps down by one: the one-point curve stays in the program as
    // steps[3], and Wait becomes steps[4].
    ASSERT_EQ(steps.size(), 5u) << "the step of no known kind is left out";
    using Games::TutoStepTypes;
    EXPECT_EQ(steps[0].tutoStepType, TutoStepTypes::SetAt);
    // Whole numbers like -5 are exact in a float, so plain equality works; 0.35 is not, hence the
    // tolerant comparison below.
    EXPECT_EQ(steps[0].setAtPosition.x, -5.0f);
    EXPECT_EQ(steps[0].setAtRotation, -12.0f);
    EXPECT_EQ(steps[1].tutoStepType, TutoStepTypes::Show);
    EXPECT_FLOAT_EQ(steps[1].showDuration, 0.35f);
    EXPECT_EQ(steps[2].curvePoints.size(), 3u);
    EXPECT_FLOAT_EQ(steps[2].curveCurvature, 0.3f);
    EXPECT_FLOAT_EQ(steps[2].moveOnCurveDuration, 1.6f);
    EXPECT_FLOAT_EQ(steps[2].moveOnCurveDirectionSmoothTime, 0.2f);
    EXPECT_FLOAT_EQ(steps[4].waitDuration, 1.0f) << "the default";
    // Messages count steps as the file lists them, so steps[4] here is the one-point curve, not
    // the Wait found at that index in the loaded program.
    EXPECT_TRUE(log.Contains("hair/p.json: tutoManager: steps[3]: \"tutoStepType\" should be"));
    EXPECT_TRUE(log.Contains("steps[4]: \"curve\" needs \"points\" with two or more"));

    Write("hair/q.json", R"({"image": "art/dot.png"})");
    EXPECT_FALSE(Assets::LoadHairPattern("hair/q.json")->tutoProgram.has_value())
        << "no program: no finger";
}

}  // namespace
