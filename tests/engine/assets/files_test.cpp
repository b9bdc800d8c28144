/*
 * Checks whole-file writing, reading and deleting on real files in a temporary folder. Failures
 * come back as a return value with an optional error text, not as exceptions. The simulated write
 * fault is a global setting, so the test that uses it puts it back to -1 before it expects a write
 * to succeed.
 */
#include "engine/assets/files.h"

#include <gtest/gtest.h>

#include "engine/assets/temp_folder.h"

namespace {

TEST(Files, AtomicWriteKeepsTheOldFileWhenTheWriteFails) {
    TestSupport::TempFolder folder;
    const std::string path = folder.File("record.save");
    ASSERT_TRUE(Engine::Files::WriteAtomic(path, "old content"));

    // A full disk part-way through the new content.
    for (long after : {0L, 3L, 11L}) {
        // The new content is 22 bytes, so each fault strikes before its end; 11 is also the length
        // of the old content, where a size check alone would notice nothing.
        Engine::Files::SetWriteFaultAfterBytes(after);
        std::string error;
        EXPECT_FALSE(Engine::Files::WriteAtomic(path, "new and longer content", &error)) << after;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(folder.Read("record.save"), "old content") << after;
        EXPECT_EQ(folder.Count(), 1) << "a temporary file was left behind";
    }

    Engine::Files::SetWriteFaultAfterBytes(-1);
    EXPECT_TRUE(Engine::Files::WriteAtomic(path, "new"));
    EXPECT_EQ(folder.Read("record.save"), "new");
    EXPECT_EQ(folder.Count(), 1);
}

TEST(Files, WriteIntoAMissingFolderFailsWithoutThrowing) {
    TestSupport::TempFolder folder;
    std::string error;
    // Missing parent folders are not created.
    EXPECT_FALSE(Engine::Files::WriteAtomic(folder.File("no/such/dir/x"), "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(Files, ReadRefusesFilesOverTheLimitAndReportsMissingOnes) {
    TestSupport::TempFolder folder;
    folder.Write("big", std::string(100, 'a'));
    // Starts with stale text so that the check for empty proves a refused read clears it.
    std::string out = "stale", error;
    EXPECT_EQ(Engine::Files::Read(folder.File("big"), out, 99, &error),
              Engine::ReadResult::TooLarge);
    EXPECT_TRUE(out.empty());
    // The limit is inclusive: 100 bytes pass at 100 and are refused at 99.
    EXPECT_EQ(Engine::Files::Read(folder.File("big"), out, 100), Engine::ReadResult::Ok);
    EXPECT_EQ(out.size(), 100u);
    EXPECT_EQ(Engine::Files::Read(folder.File("none"), out), Engine::ReadResult::Missing);
    // A folder exists but cannot be read as a file, so the result is Failed, not Missing.
    EXPECT_EQ(Engine::Files::Read(folder.Path(), out), Engine::ReadResult::Failed);
}

TEST(Files, DeletingAMissingFileIsNotAnError) {
    TestSupport::TempFolder folder;
    EXPECT_TRUE(Engine::Files::Delete(folder.File("none")));
    folder.Write("x", "1");
    EXPECT_TRUE(Engine::Files::Delete(folder.File("x")));
    EXPECT_FALSE(folder.Has("x"));
}

}  // namespace
