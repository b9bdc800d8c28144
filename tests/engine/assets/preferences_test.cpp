/*
 * Checks that integer preferences persist in a file and that bad content costs only the values it
 * affects. A restart is imitated by resetting the engine and then pointing the persistent folder
 * back at the same temporary one, so the next lookup has to load from disk. That order matters in
 * each round.
 */
#include "engine/assets/preferences.h"

#include <gtest/gtest.h>

#include "engine/assets/temp_folder.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace {

TEST(Preferences, SurviveARestartAndIgnoreDamagedValues) {
    TestSupport::TempFolder folder;
    EXPECT_EQ(Engine::Preferences::GetInt("SessionCount", 7), 7);
    Engine::Preferences::SetInt("SessionCount", 3);
    Engine::Preferences::SetInt("FirstLaunch", 1);

    Engine::ResetAll();  // a new process
    Engine::Paths::SetPersistentDir(folder.Path());
    EXPECT_EQ(Engine::Preferences::GetInt("SessionCount"), 3);
    EXPECT_TRUE(Engine::Preferences::HasKey("FirstLaunch"));

    // Only "a" is usable: "b" is text, "c" exceeds the int maximum of 2147483647, and "d" is 2^64
    // - 1, which narrows to -1. Each rejected entry logs one warning, hence three.
    folder.Write(Engine::Preferences::kFileName,
                 "{\"a\":5,\"b\":\"x\",\"c\":99999999999,"
                 "\"d\":18446744073709551615}");
    Engine::ResetAll();
    Engine::Paths::SetPersistentDir(folder.Path());
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Preferences::GetInt("a"), 5);
    EXPECT_FALSE(Engine::Preferences::HasKey("b"));
    EXPECT_FALSE(Engine::Preferences::HasKey("c"));
    EXPECT_FALSE(Engine::Preferences::HasKey("d")) << "wrapped round to -1";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);

    folder.Write(Engine::Preferences::kFileName, "{not json");
    Engine::ResetAll();
    Engine::Paths::SetPersistentDir(folder.Path());
    EXPECT_EQ(Engine::Preferences::GetInt("a", -1), -1);
    EXPECT_TRUE(log.Contains("preferences file"));
}

// A damaged file was once overwritten by the next preference set, with nothing kept.
TEST(Preferences, ADamagedFileIsKeptAsideBeforeItIsReplaced) {
    TestSupport::TempFolder folder;
    const std::string name = Engine::Preferences::kFileName;
    // The first text is not JSON at all; the second parses, but is an array rather than an object
    // of keys.
    for (const char* damaged : {"{not json", "[1, 2]"}) {
        folder.Write(name, damaged);
        Engine::ResetAll();
        Engine::Paths::SetPersistentDir(folder.Path());
        Engine::LogCapture log;
        EXPECT_EQ(Engine::Preferences::GetInt("a", -1), -1);
        Engine::Preferences::SetInt("a", 2);
        EXPECT_EQ(folder.Read(name + ".damaged"), damaged);
        EXPECT_TRUE(log.Contains("was kept as")) << damaged;
        Engine::Preferences::SetInt("a", 3);  // set aside once, not at every write
        EXPECT_EQ(folder.Read(name + ".damaged"), damaged);
    }
    // The second round found the ".damaged" name taken, so the older copy is now under
    // ".damaged.1" and the newest keeps the plain suffix.
    EXPECT_EQ(folder.Read(name + ".damaged.1"), "{not json");
    Engine::ResetAll();
    Engine::Paths::SetPersistentDir(folder.Path());
    EXPECT_EQ(Engine::Preferences::GetInt("a"), 3);
}

}  // namespace
