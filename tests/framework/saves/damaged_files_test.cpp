// A record that failed to load is never replaced without a copy, and writers killed mid-save
// leave nothing behind for long.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "framework/saves/data.h"
#include "framework/saves/hex_text.h"
#include "framework/saves/leftovers.h"
#include "framework/saves/save_writer.h"

namespace {

using Engine::LogLevel;
using Vesk::Saves::ConvertAsciiToHex;
using Vesk::Saves::SaveWriter::Flush;

// A record with one integer, so that the whole good file is predictable: for the value 5 it is the
// hexadecimal form of {"coins":5}.
class Coins : public Vesk::Saves::Data<Coins> {
  public:
    static auto Fields() { return std::make_tuple(Vesk::Saves::MakeField("coins", &Coins::coins)); }
    int32_t coins = 0;
};

const std::string kFile = ConvertAsciiToHex("Coins") + ".save";

TEST(DamagedSaves, TheFirstSaveMovesTheDamagedFileAsideAndSaysWhere) {
    struct Case {
        const char* what;
        std::string content;
    };
    // Three ways to fail: valid JSON with text where a number belongs, five digits that do not
    // split into groups of four, and 640000 letters that grow to 2,560,000 hexadecimal digits on
    // disk.
    const Case cases[] = {
        {"a wrong-typed field", ConvertAsciiToHex("{\"coins\":\"9000\"}")},
        {"odd hexadecimal", "007b0"},
        // well-formed, refused only for its size
        {"2.5 MB",
         ConvertAsciiToHex("{\"coins\":9000,\"pad\":\"" + std::string(640000, 'x') + "\"}")},
    };
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        folder.Write(kFile, c.content);
        auto record = Coins::Create("Coins");
        EXPECT_FALSE(record->Load()) << c.what;
        EXPECT_TRUE(folder.Has(kFile)) << c.what;
        EXPECT_FALSE(folder.Has(kFile + ".damaged")) << c.what << ": loading alone moves nothing";

        // The capture starts after the failed load, so the warnings checked below have to come
        // from the save and not from the load.
        Engine::LogCapture log;
        record->coins = 5;
        record->Save();
        // Saves are written in the background, so the folder may be looked at only after Flush has
        // waited for the writer.
        Flush();
        EXPECT_EQ(folder.Read(kFile + ".damaged"), c.content) << c.what;
        EXPECT_EQ(folder.Read(kFile), ConvertAsciiToHex("{\"coins\":5}")) << c.what;
        EXPECT_TRUE(log.Contains(folder.File(kFile + ".damaged"), LogLevel::Warning)) << c.what;
        EXPECT_TRUE(log.Contains("record Coins was kept as", LogLevel::Warning)) << c.what;
        EXPECT_TRUE(log.Contains("defaults are used", LogLevel::Warning)) << c.what;

        // Later saves replace the good file as usual.
        record->coins = 6;
        record->Save();
        Flush();
        // Two files, the good one and the single copy: the second save has found a healthy file
        // and set nothing more aside.
        EXPECT_EQ(folder.Count(), 2) << c.what;
        EXPECT_EQ(folder.Read(kFile + ".damaged"), c.content) << c.what;
    }
}

TEST(DamagedSaves, TheNewestFewCopiesAreKeptAndGoodFilesAreNeverCopied) {
    TestSupport::TempFolder folder;
    for (int i = 0; i < 5; ++i) {
        // Each round damages the file again and uses a new record, so each has its own failed
        // load. The text "bad0" is even valid hexadecimal, one group of four digits, but what it
        // decodes to is not JSON.
        folder.Write(kFile, "bad" + std::to_string(i));
        auto record = Coins::Create("Coins");
        record->Load();
        record->Save();
        Flush();
    }
    // The newest copy has the plain name and older ones move up a number. After five rounds bad4,
    // bad3 and bad2 remain, while bad0 and bad1 have been dropped.
    EXPECT_EQ(folder.Read(kFile + ".damaged"), "bad4");
    EXPECT_EQ(folder.Read(kFile + ".damaged.1"), "bad3");
    EXPECT_EQ(folder.Read(kFile + ".damaged.2"), "bad2");
    EXPECT_FALSE(folder.Has(kFile + ".damaged.3"));
    EXPECT_EQ(Vesk::Saves::DamagedCopies(folder.File(kFile)).size(), 3u);

    // A good file, or none at all, is replaced without a copy.
    std::filesystem::remove(folder.File(kFile + ".damaged"));
    for (int i = 0; i < 2; ++i) {
        auto record = Coins::Create("Coins");
        EXPECT_TRUE(record->Load());
        record->Save();
        Flush();
    }
    EXPECT_FALSE(folder.Has(kFile + ".damaged"));
}

// The temporary file of a writer that was killed carries that writer's process id.
TEST(DamagedSaves, LeftoverTemporaryFilesOfDeadWritersAreRemoved) {
    TestSupport::TempFolder folder;
    // The number is far above the process ids that systems hand out, so no running process should
    // own this file.
    const std::string dead = kFile + ".tmp2147483646-0";
    // Carries the id of the test process itself, which is running, so the file must be taken for a
    // save still being written.
    const std::string alive = kFile + ".tmp" + std::to_string(::getpid()) + "-7";
    folder.Write(dead, "half a sa");
    folder.Write(alive, "in flight");
    folder.Write("notes.tmp1-0", "not a save");
    folder.Write(kFile, "007b007d");
    Engine::LogCapture log;
    Vesk::Saves::RemoveLeftoverTemporaryFiles();
    EXPECT_FALSE(folder.Has(dead));
    EXPECT_TRUE(folder.Has(alive));
    EXPECT_TRUE(folder.Has("notes.tmp1-0"));
    EXPECT_TRUE(folder.Has(kFile));
    EXPECT_TRUE(log.Contains(dead, LogLevel::Info));
}

}  // namespace
