/*
 * Checks how JSON files are read from the data folder when the path is good, leads outside, is
 * empty, or names a missing or unusable file. The fixture points the process-wide data folder at a
 * temporary tree and puts the old one back afterwards. Each path is read twice, once with the
 * reader logging its own warning and once with the caller taking the failure. A last test follows
 * a refused path up to the screen values that depend on it.
 */
#include "framework/core/json_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "game/data_reader.h"

namespace {

using Kind = Vesk::DataObjectFailure::Kind;

// A data folder inside a temporary one, so that a path leading out still finds a file.
class DataObjects : public ::testing::Test {
  protected:
    void SetUp() override {
        m_previous = Engine::Paths::DataDir();
        std::filesystem::create_directories(m_folder.File("data/screens"));
        // The previous folder has to be stored before this call, because TearDown restores from it
        // and later tests in the process would otherwise read from a deleted folder.
        Engine::Paths::SetDataDir(m_folder.File("data"));
        m_folder.Write("outside.json", R"({"a": 1})");
        m_folder.Write("data/screens/good.json", R"({"a": 1})");
        m_folder.Write("data/screens/list.json", "[1, 2]");
        m_folder.Write("data/screens/broken.json", R"({"a": )");
    }
    void TearDown() override { Engine::Paths::SetDataDir(m_previous); }

    TestSupport::TempFolder m_folder;
    std::string m_previous;
};

TEST_F(DataObjects, EveryFailureIsNamedOnceAndOnlyAnObjectIsGiven) {
    struct Case {
        const char* path;
        Kind kind;
        const char* warning;  // told by the reader when the caller does not take the failure
    };
    const Case cases[] = {
        {"screens/good.json", Kind::None, nullptr},
        {"../outside.json", Kind::Refused,
         "../outside.json leads out of the data folder: it is not read"},
        {"", Kind::Refused, " is empty: it is not read"},
        {"screens/none.json", Kind::Missing, "screens/none.json is not in the data folder"},
        {"screens/list.json", Kind::NotAnObject, "screens/list.json should hold a JSON object"},
        {"screens/broken.json", Kind::Malformed, "defaults are used"},
    };
    for (const Case& c : cases) {
        {
            // Each read gets its own capture, so the warning counted here cannot be added to the
            // one from the second read.
            Engine::LogCapture log;
            auto json = Vesk::ReadDataObject(c.path);
            EXPECT_EQ(json.has_value(), c.kind == Kind::None) << c.path;
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warning ? 1 : 0) << c.path;
            if (c.warning)
                EXPECT_TRUE(log.Contains(c.warning, Engine::LogLevel::Warning)) << c.path;
        }
        {
            // The caller that takes the failure words it itself; only a malformed file has
            // already been told, with the place of its mistake.
            Engine::LogCapture log;
            Vesk::DataObjectFailure failure;
            failure.kind = Kind::Missing;  // a stale value is replaced
            auto json = Vesk::ReadDataObject(c.path, &failure);
            EXPECT_EQ(json.has_value(), c.kind == Kind::None) << c.path;
            EXPECT_EQ(failure.kind, c.kind) << c.path;
            // Only a refusal carries its reason in words; for the other kinds the caller has just
            // the kind to build its message from.
            EXPECT_EQ(failure.why.empty(), c.kind != Kind::Refused) << c.path;
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.kind == Kind::Malformed ? 1 : 0)
                << c.path;
        }
    }
}

TEST_F(DataObjects, AScreenWhosePathLeadsOutKeepsItsDefaults) {
    Engine::LogCapture log;
    // The reader's reason becomes the middle of a longer sentence, between "The test screen's
    // values" and "its defaults are used", so rewording it there breaks the text expected here.
    EXPECT_FALSE(Games::ReadScreenValues("../outside.json", "test screen").has_value());
    EXPECT_TRUE(
        log.Contains("The test screen's values ../outside.json leads out of the data "
                     "folder: its defaults are used",
                     Engine::LogLevel::Warning));
    EXPECT_TRUE(Games::ReadScreenValues("screens/good.json", "test screen").has_value());
}

}  // namespace
