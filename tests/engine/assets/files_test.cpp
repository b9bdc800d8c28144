/*
 * Exercises whole-file reading, atomic writing and deletion against real files in a temporary
 * folder that each test makes for itself. Failures are expected to come back as a false return or
 * a result code, with an error text that the tests search for the path or the reason. The
 * simulated write fault is a setting that outlives a single call, so the test that uses it has to
 * switch it off before expecting a write to succeed.
 */
#include "engine/assets/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/assets/temp_folder.h"

namespace {

TEST(Files, AtomicWriteKeepsTheOldFileWhenTheWriteFails) {
    TestSupport::TempFolder folder;
    const std::string path = folder.File("record.save");
    ASSERT_TRUE(Engine::Files::WriteAtomic(path, "old content"));

    // A full disk part-way through the new content.
    for (long after : {0L, 3L, 11L}) {
        // The new content is 22 bytes long, so each fault strikes before it is complete: at once,
        // after "new", and after 11 bytes, which is the length of the old content.
        Engine::Files::SetWriteFaultAfterBytes(after);
        std::string error;
        EXPECT_FALSE(Engine::Files::WriteAtomic(path, "new and longer content", &error)) << after;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(folder.Read("record.save"), "old content") << after;
        EXPECT_EQ(folder.Count(), 1) << "a temporary file was left behind";
    }

    // A negative count turns the fault off; without this the next write would fail too.
    Engine::Files::SetWriteFaultAfterBytes(-1);
    EXPECT_TRUE(Engine::Files::WriteAtomic(path, "new"));
    EXPECT_EQ(folder.Read("record.save"), "new");
    EXPECT_EQ(folder.Count(), 1);
}

TEST(Files, WriteIntoAMissingFolderFailsWithoutThrowing) {
    TestSupport::TempFolder folder;
    std::string error;
    EXPECT_FALSE(Engine::Files::WriteAtomic(folder.File("no/such/dir/x"), "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(Files, ReadRefusesFilesOverTheLimitAndReportsMissingOnes) {
    TestSupport::TempFolder folder;
    folder.Write("big", std::string(100, 'a'));
    std::string out = "stale", error;
    // The limit is inclusive: 100 bytes are refused at 99 and read at 100. A refused read also
    // empties the output, so a caller cannot mistake earlier text for the file's.
    EXPECT_EQ(Engine::Files::Read(folder.File("big"), out, 99, &error),
              Engine::ReadResult::TooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Engine::Files::Read(folder.File("big"), out, 100), Engine::ReadResult::Ok);
    EXPECT_EQ(out.size(), 100u);
    EXPECT_EQ(Engine::Files::Read(folder.File("none"), out), Engine::ReadResult::Missing);
    // A folder exists, so it counts as Failed rather than Missing.
    EXPECT_EQ(Engine::Files::Read(folder.Path(), out), Engine::ReadResult::Failed);
}

// A pipe once held the reader in open() until it was killed, and a device grew without end.
TEST(Files, OnlyRegularFilesAreReadAndNothingWaits) {
    TestSupport::TempFolder folder;
    // Nothing ever opens this pipe for writing, so a plain blocking open for reading would hang
    // the test.
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder.File("pipe"), folder.File("link-to-pipe"));
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"pipe", folder.File("pipe"), "not a regular file"},
        {"link to a pipe", folder.File("link-to-pipe"), "not a regular file"},
        {"endless device", "/dev/zero", "not a regular file"},
        {"folder", folder.Path(), "is a folder"},
    };
    for (const Case& c : cases) {
        std::string out = "stale", error;
        EXPECT_EQ(Engine::Files::Read(c.path, out, Engine::Files::kDefaultMaxBytes, &error),
                  Engine::ReadResult::Failed)
            << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(Engine::Files::IsRegularFile(c.path)) << c.name;
    }
    // An ordinary file must pass, or a check that refused everything would satisfy the cases
    // above.
    folder.Write("plain", "x");
    EXPECT_TRUE(Engine::Files::IsRegularFile(folder.File("plain")));
}

TEST(Files, DeletingAMissingFileIsNotAnError) {
    TestSupport::TempFolder folder;
    // Success means the file is absent afterwards, whether or not it was there before.
    EXPECT_TRUE(Engine::Files::Delete(folder.File("none")));
    folder.Write("x", "1");
    EXPECT_TRUE(Engine::Files::Delete(folder.File("x")));
    EXPECT_FALSE(folder.Has("x"));
}

}  // namespace
