/*
 * Checks how records are turned into files and back: names and content as hexadecimal text,
 * loading of partial and damaged files, background writing, deletion, and the hooks around each
 * step. Saves take the record's text at once and leave the disk work to a writer, so the tests
 * either flush before looking at the folder or rely on a load waiting for that record's own saves.
 * A temporary folder stands in as the save folder in the tests that touch the disk, and it has to
 * exist before the records are used. Failures are read from captured log entries and from values
 * that must stay unchanged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "economy/app_version.h"
#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "economy/player_shop.h"
#include "engine/assets/files.h"
#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "framework/saves/data.h"
#include "framework/saves/hex_text.h"
#include "framework/saves/save_writer.h"

namespace {

using Engine::LogLevel;
using Vesk::Saves::ConvertAsciiToHex;
using Vesk::Saves::SaveWriter::Flush;

// A small record with one field of each kind.
class Sample : public Vesk::Saves::Data<Sample> {
  public:
    // The order of this tuple is the order of the members in the JSON text, so moving a field
    // changes the files and the texts expected below.
    static auto Fields() {
        using Vesk::Saves::MakeField;
        return std::make_tuple(MakeField("level", &Sample::level), MakeField("on", &Sample::on),
                               MakeField("name", &Sample::name), MakeField("ids", &Sample::ids));
    }
    int32_t level = 7;
    bool on = true;
    std::string name = "abc";
    std::vector<std::string> ids = {"x"};
};

// Records the order in which the hooks run.
class Hooked : public Vesk::Saves::Data<Hooked> {
  public:
    static auto Fields() {
        return std::make_tuple(Vesk::Saves::MakeField("level", &Hooked::level));
    }
    int32_t level = 0;
    // Left out of Fields on purpose of the checks: loading and saving do not touch it, so the list
    // survives the Load in the middle of the sequence.
    std::vector<std::string> calls;

  protected:
    void OnBeforeSave() override { calls.push_back("BeforeSave"); }
    void OnAfterSave() override { calls.push_back("AfterSave"); }
    void OnBeforeLoad() override { calls.push_back("BeforeLoad"); }
    void OnAfterLoad() override { calls.push_back("AfterLoad"); }
    void OnBeforeUnload() override { calls.push_back("BeforeUnload"); }
    void OnAfterUnload() override { calls.push_back("AfterUnload"); }
    void OnBeforeDelete() override { calls.push_back("BeforeDelete"); }
    void OnAfterDelete() override { calls.push_back("AfterDelete"); }
};

class OneField : public Vesk::Saves::Data<OneField> {
  public:
    static auto Fields() {
        return std::make_tuple(Vesk::Saves::MakeField("level", &OneField::level));
    }
    int32_t level = 0;
};

// The name on disk is the hexadecimal form plus ".save", while log messages quote it without the
// extension; tests that look for a message build that shorter form themselves.
std::string FileOf(const std::string& _saveName) {
    return ConvertAsciiToHex(_saveName) + ".save";
}

TEST(SaveSystem, FileNamesAndContentMatchTheFormatByteForByte) {
    TestSupport::TempFolder folder;
    struct Case {
        std::string saveName;
        std::string fileName;
    };
    // Each UTF-16 code unit gives four lowercase digits, so the "A" of AppVersion becomes 0041. A
    // changed digit, case or padding here would mean that existing players' files are no longer
    // found.
    const Case cases[] = {
        {"DefaultPlayerProgress",
         "00440065006600610075006c00740050006c006100790065007200500072006f0067007200650073007"
         "3.save"},
        {"DefaultPlayerSetting",
         "00440065006600610075006c00740050006c006100790065007200530065007400740069006e0067.save"},
        {"DefaultPlayerShop",
         "00440065006600610075006c00740050006c006100790065007200530068006f0070.save"},
        {"AppVersion", "00410070007000560065007200730069006f006e.save"},
        {"Élodie", "00c9006c006f006400690065.save"},  // non-ASCII still gives hex digits only
        {"🙂", "d83dde42.save"},                    // outside the basic plane: two code units
    };
    for (const Case& c : cases) {
        auto record = OneField::Create(c.saveName);
        auto* file =
            dynamic_cast<Vesk::Saves::PersistentDataPathFile<OneField>*>(record->GetSaveSystem());
        // An assertion that ends the test, since the lines below would otherwise go through a null
        // pointer if the record used another kind of storage.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->FileName() + ".save", c.fileName);
        EXPECT_EQ(file->FilePath(), folder.File(c.fileName));
    }

    auto record = OneField::Create("DefaultPlayerProgress");
    record->level = 3;
    EXPECT_EQ(record->ToJson(), "{\"level\":3}");
    record->Save();
    Flush();
    // The eleven characters of {"level":3} become 44 digits, from 007b for the opening brace to
    // 007d for the closing one.
    EXPECT_EQ(folder.Read(cases[0].fileName), "007b0022006c006500760065006c0022003a0033007d");

    // Records of the game: fields in declaration order, under their names.
    EXPECT_EQ(Saves::PlayerProgress::Create("p")->ToJson(),
              "{\"numberCutDone\":0,\"level\":0,\"money\":0,\"moneyTotal\":0,"
              "\"numberPerfectCut\":0}");
    EXPECT_EQ(Saves::PlayerSetting::Create("s")->ToJson(),
              "{\"soundEnabled\":true,\"vibratorEnabled\":true,\"gdprHasBeenSetted\":false,"
              "\"gdprHasBeenAccepted\":true}");
    EXPECT_EQ(Saves::PlayerShop::Create("h")->ToJson(),
              "{\"lastCutterUsed\":\"\",\"unlockedCutter\":[]}");
    // A record that has not been loaded already holds usable defaults, and these texts pin them
    // along with the field names.
    EXPECT_EQ(Saves::AppVersionSave::Create("v")->ToJson(), "{\"version\":\"0.0.0\"}");
}

TEST(SaveSystem, SavedRecordsLoadBackWithEveryKindOfField) {
    TestSupport::TempFolder folder;
    auto a = Sample::Create("Round trip");
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the smallest value
    // cannot be spelled as one negated int literal.
    a->level = -2147483647 - 1;
    a->on = false;
    a->name = "Zoé \"quoted\" 🙂";
    a->ids = {"3f1c", "", "b"};
    a->Save();
    Flush();
    // A second record starts from the defaults, so equal texts below can only come from the file.
    // The name has quotes to escape and a character of two code units, and the list has an empty
    // text in the middle.
    auto b = Sample::Create("Round trip");
    EXPECT_TRUE(b->Load());
    EXPECT_EQ(b->ToJson(), a->ToJson());
}

TEST(SaveSystem, MissingEmptyOrPartialFilesKeepTheOtherValues) {
    TestSupport::TempFolder folder;
    Engine::LogCapture log;
    struct Case {
        const char* text;  // null: no file at all
        std::string expected;
    };
    const std::string defaults = Sample::Create("x")->ToJson();
    // Members absent from the file keep the record's values, and unknown ones are skipped: the
    // last case changes only "on" and ignores "future". This lets files from builds with fewer or
    // more fields still load.
    const Case cases[] = {
        {nullptr, defaults},
        {"{}", defaults},
        {"{\"level\":3}", "{\"level\":3,\"on\":true,\"name\":\"abc\",\"ids\":[\"x\"]}"},
        {"{\"future\":[1,2],\"on\":false}",
         "{\"level\":7,\"on\":false,\"name\":\"abc\",\"ids\":[\"x\"]}"},
    };
    for (const Case& c : cases) {
        Engine::Files::Delete(folder.File(FileOf("Partial")));
        if (c.text)
            folder.Write(FileOf("Partial"), ConvertAsciiToHex(c.text));
        auto record = Sample::Create("Partial");
        // A file that is absent is a normal first start and not a failure, so Load returns true
        // and, as the last check shows, logs nothing.
        EXPECT_TRUE(record->Load());
        EXPECT_EQ(record->ToJson(), c.expected) << (c.text ? c.text : "no file");
    }
    EXPECT_EQ(ConvertAsciiToHex("{}"), "007b007d");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SaveSystem, DamagedFilesAreReportedAndChangeNothing) {
    TestSupport::TempFolder folder;
    const std::string fileName = ConvertAsciiToHex("Damaged");
    const std::string message = "Error reading the file \"" + fileName + "\"";
    struct Case {
        const char* what;
        std::string content;
    };
    // Loading can fail in stages: the digits, their decoding into text, the JSON, the type of each
    // member, and the size. The two integer limits are missed by exactly one, 2147483648 above and
    // -2147483649 below.
    const Case cases[] = {
        {"empty file", ""},
        {"five digits", "007b0"},
        {"a non-hexadecimal digit", "007g007d"},
        {"not JSON", ConvertAsciiToHex("level=3")},
        {"not an object", ConvertAsciiToHex("[3]")},
        // the good first member must not be applied either
        {"a text where an integer belongs", ConvertAsciiToHex("{\"on\":false,\"level\":\"3\"}")},
        {"a float where an integer belongs", ConvertAsciiToHex("{\"level\":3.5}")},
        {"an integer beyond 32 bits", ConvertAsciiToHex("{\"name\":\"n\",\"level\":2147483648}")},
        {"below 32 bits", ConvertAsciiToHex("{\"level\":-2147483649}")},
        {"a number where a flag belongs", ConvertAsciiToHex("{\"on\":1}")},
        {"a list with a number", ConvertAsciiToHex("{\"ids\":[\"a\",1]}")},
        {"an unpaired surrogate", "d83d007b007d"},
        {"more than 1 MiB", std::string((1u << 20) + 4, '0')},
    };
    for (const Case& c : cases) {
        folder.Write(fileName + ".save", c.content);
        auto record = Sample::Create("Damaged");
        // Values other than the defaults 7 and "abc" are set first, so both a partly applied file
        // and a reset to defaults would change the text compared below.
        record->level = 42;
        record->name = "kept";
        const std::string before = record->ToJson();
        Engine::LogCapture log;
        EXPECT_FALSE(record->Load()) << c.what;
        EXPECT_TRUE(log.Contains(message, LogLevel::Error)) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
        EXPECT_EQ(record->ToJson(), before) << c.what;
        EXPECT_EQ(folder.Read(fileName + ".save"), c.content) << c.what << ": file was touched";
    }
}

TEST(SaveSystem, ManySavesInFlightEndWithTheLatest) {
    TestSupport::TempFolder folder;
    auto record = OneField::Create("Busy");
    for (int i = 1; i <= 500; ++i) {
        record->level = i;
        record->Save();  // the text is taken here, so the next change cannot leak into it
    }
    // This change is not saved, so the file must end with 500 and not with -1.
    record->level = -1;
    // No flush: a load reads what was saved before it, even while the writer is still busy.
    auto loaded = OneField::Create("Busy");
    loaded->Load();
    EXPECT_EQ(loaded->level, 500);
    // The load above has waited for the record's saves, so by now the folder holds the finished
    // file alone.
    EXPECT_EQ(folder.Count(), 1) << "temporary files left behind";
}

// Reading one record waits for its own saves only: a first start writes several records,
// each synced to disk, and the game scene's first frame reads them one after another.
TEST(SaveSystem, ALoadWaitsForItsOwnRecordsSavesNotOthers) {
    TestSupport::TempFolder folder;
    auto mine = OneField::Create("Mine");
    mine->level = 3;
    mine->Save();
    Flush();
    // Holding the writer makes the save of Other stay pending for as long as the test wants, so
    // the outcome does not hang on how fast the disk is.
    Vesk::Saves::SaveWriter::HoldForTests(true);  // the writer takes nothing from now on
    auto other = OneField::Create("Other");
    other->level = 9;
    other->Save();
    // Bounded, so a load that waits for the held save fails here rather than hanging.
    auto load = std::async(std::launch::async, [] {
        auto again = OneField::Create("Mine");
        again->Load();
        return again->level;
    });
    const bool done = load.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // The hold has to be lifted before the assertion. A failed ASSERT leaves the function, and the
    // future's destructor then waits for its thread, which would never finish if the load were
    // stuck behind a held writer.
    Vesk::Saves::SaveWriter::HoldForTests(false);
    ASSERT_TRUE(done) << "reading Mine waited for the save of Other";
    EXPECT_EQ(load.get(), 3);
    // Its own save in flight is still read back.
    mine->level = 4;
    Vesk::Saves::SaveWriter::HoldForTests(true);
    mine->Save();
    auto own = std::async(std::launch::async, [] {
        auto again = OneField::Create("Mine");
        again->Load();
        return again->level;
    });
    // Here running out of time is the expected result: with the writer held, a load that came back
    // within 200 ms would have read the old value 3.
    EXPECT_EQ(own.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "a save of the record itself must be waited for";
    Vesk::Saves::SaveWriter::HoldForTests(false);
    EXPECT_EQ(own.get(), 4);
    Flush();
    // The save of Other was only delayed by the hold, so its 9 must have reached the disk as well.
    auto check = OneField::Create("Other");
    check->Load();
    EXPECT_EQ(check->level, 9);
}

TEST(SaveSystem, WriteFailuresAreLoggedAndKeepThePreviousFile) {
    TestSupport::TempFolder folder;
    const std::string fileName = ConvertAsciiToHex("Full disk");
    auto record = OneField::Create("Full disk");
    record->level = 1;
    record->Save();
    Flush();
    const std::string previous = folder.Read(fileName + ".save");

    Engine::LogCapture log;
    // The full text for level 2 is 44 digits, so a write that fails after 8 bytes breaks off in
    // the middle. The old file has to survive that, which rules out writing over it in place.
    Engine::Files::SetWriteFaultAfterBytes(8);
    record->level = 2;
    record->Save();
    Flush();
    EXPECT_TRUE(log.Contains("Error writing the file \"" + fileName + "\"", LogLevel::Error));
    EXPECT_EQ(folder.Read(fileName + ".save"), previous);

    // A save folder that cannot exist: a plain file stands where a folder should be.
    folder.Write("blocker", "x");
    Engine::Paths::SetPersistentDir(folder.File("blocker/saves"));
    // Lifts the write fault, so that the next failure can only come from the folder.
    Engine::Files::SetWriteFaultAfterBytes(-1);
    log.Clear();
    auto elsewhere = OneField::Create("Nowhere");
    // Under a path that cannot exist, loading behaves as for an absent file; the trouble is
    // reported when the record is saved.
    EXPECT_TRUE(elsewhere->Load());
    elsewhere->Save();
    Flush();
    EXPECT_TRUE(log.Contains("Error writing the file \"" + ConvertAsciiToHex("Nowhere") + "\"",
                             LogLevel::Error));
}

TEST(SaveSystem, DeleteRemovesTheFileAndReportsOnlyRealFailures) {
    TestSupport::TempFolder folder;
    Engine::LogCapture log;
    auto record = OneField::Create("Gone");
    record->Delete();  // absent: nothing to say
    EXPECT_TRUE(log.Entries().empty());

    record->Save();
    record->Delete();  // waits for the save in flight, so the file does not come back
    Flush();
    EXPECT_FALSE(folder.Has(FileOf("Gone")));
    EXPECT_TRUE(log.Entries().empty());

    // A folder with content where the file should be cannot be deleted as a file.
    std::filesystem::create_directories(folder.File(FileOf("Stuck")) + "/inside");
    // Delete gives no result to the caller, so a failure can be seen only in the log.
    OneField::Create("Stuck")->Delete();
    EXPECT_TRUE(log.Contains("Error deletion the file \"" + ConvertAsciiToHex("Stuck") + "\"",
                             LogLevel::Error));
}

TEST(SaveSystem, DuplicateRebindsTheSameRecordAndHooksRunInOrder) {
    TestSupport::TempFolder folder;
    auto record = Hooked::Create("First");
    record->level = 5;
    // Despite its name, Duplicate makes no second record: it returns the same object under the new
    // name. Later saves go to Second, and a caller who still wants First has to create it again.
    Hooked& same = Hooked::Duplicate(*record, "Second");
    EXPECT_EQ(&same, record.get());
    EXPECT_EQ(record->Name(), "Second");
    record->Save();
    record->Load();
    record->Unload();
    Flush();
    EXPECT_TRUE(folder.Has(FileOf("Second")));
    EXPECT_FALSE(folder.Has(FileOf("First")));
    record->Delete();
    // The list starts with BeforeSave, so rebinding the name runs no hook, and each operation runs
    // its pair before returning, without waiting for the writer.
    EXPECT_EQ(record->calls, (std::vector<std::string>{"BeforeSave", "AfterSave", "BeforeLoad",
                                                       "AfterLoad", "BeforeUnload", "AfterUnload",
                                                       "BeforeDelete", "AfterDelete"}));

    auto fromText = OneField::FromJson("{\"level\":9,\"other\":1}");
    EXPECT_EQ(fromText->level, 9);
    // Text that cannot be parsed still gives a record, holding its defaults, so the caller gets no
    // null to check for but also no sign of the failure in the result.
    EXPECT_EQ(OneField::FromJson("nonsense")->level, 0);
}

TEST(HexText, DecodesEitherCaseAndRejectsMalformedInput) {
    std::string text;
    EXPECT_EQ(ConvertAsciiToHex("abc"), "006100620063");
    EXPECT_EQ(ConvertAsciiToHex(""), "");
    EXPECT_TRUE(Vesk::Saves::ConvertHexToAscii("006100620063", text));
    EXPECT_EQ(text, "abc");
    // The writer gives lowercase digits, yet uppercase ones are read as well. D83D and DE42 are
    // the two halves of one character and have to be joined while decoding.
    EXPECT_TRUE(Vesk::Saves::ConvertHexToAscii("00C9D83DDE42", text));
    EXPECT_EQ(text, "É🙂");
    // In order: a length that is no multiple of four, a letter beyond f, a second half without a
    // first, a first half followed by an ordinary letter, and a first half at the end of the text.
    for (const char* bad : {"006", "00g1", "dc00", "d83d0041", "d83d"}) {
        EXPECT_FALSE(Vesk::Saves::ConvertHexToAscii(bad, text)) << bad;
    }
}

}  // namespace
