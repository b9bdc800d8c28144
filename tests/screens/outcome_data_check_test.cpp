/*
 * Checks the outcome screens' values file: the authored one must have no problems, broken ones
 * must be reported, and parsing must fill in what is left out. The check tests give
 * DataCheck::CheckScreens a path and read the list of messages it returns, where an empty list
 * means sound. The last test gives its text straight to OutcomeData::Parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_check.h"
#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "screens/outcome_data.h"

namespace {

// Part of a message is enough, and other problems may stand beside it.
bool Mentions(const std::vector<std::string>& _problems, const std::string& _text) {
    for (const std::string& p : _problems) {
        if (p.find(_text) != std::string::npos)
            return true;
    }
    return false;
}

TEST(OutcomeDataCheck, TheAuthoredScreensAreSound) {
    EXPECT_TRUE(DataCheck::CheckScreens(Engine::Paths::Data(Menus::OutcomeData::kPath)).empty());
}

// text is written out as the whole file, and says is a piece of the message it must bring.
struct BadValues {
    const char* name;
    const char* text;
    const char* says;
};

class OutcomeDataProblems : public ::testing::TestWithParam<BadValues> {};

TEST_P(OutcomeDataProblems, AreReportedByTheDataCheck) {
    TestSupport::TempFolder folder;
    folder.Write("outcome.json", GetParam().text);
    std::vector<std::string> problems = DataCheck::CheckScreens(folder.File("outcome.json"));
    EXPECT_TRUE(Mentions(problems, GetParam().says)) << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OutcomeDataProblems,
    ::testing::Values(
        BadValues{"EmptyFailureLines", R"({"fail": {"failTexts": []}})", "\"failTexts\" is empty"},
        BadValues{"WrongType", R"({"continue": {"autoNoTimer": "five"}})", "\"autoNoTimer\""},
        BadValues{"SectionNotAnObject", R"({"freeTool": 3})", "\"freeTool\" should be an object"},
        BadValues{"BadParticleColour", R"({"fail": {"tears": {"colors": ["pink?"]}}})",
                  "\"colors\" holds something that is not a colour"},
        BadValues{"Unreadable", R"({"fail": )", "unreadable"}),
    [](const auto& _info) { return std::string(_info.param.name); });

TEST(OutcomeData, MissingValuesKeepTheirDefaultsAndTheGradientIsRead) {
    Menus::OutcomeData data = Menus::OutcomeData::Parse(
        R"({"continue": {"timerGradient": {"colorKeys": [{"color": "#000000", "time": 0},
                                                         {"color": "#FFFFFF", "time": 1}]}}})",
        "test.json");
    // The text has no autoNoTimer and no fail section, so both come from the defaults. Halfway
    // between black at 0 and white at 1, red is 0.5.
    EXPECT_EQ(data.continueScreen.autoNoTimer, 5.0f);
    EXPECT_FALSE(data.fail.failTexts.empty());
    EXPECT_NEAR(data.continueScreen.timerGradient.Evaluate(0.5f).r, 0.5f, 0.01f);
}

}  // namespace
