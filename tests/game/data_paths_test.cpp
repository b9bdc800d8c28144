// Every path a data file names stays inside the data folder: each field that names a file is
// pointed outside, and the decoder must refuse it with the file and field, never reading it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "characters/character_asset.h"
#include "cutters/cutter_template.h"
#include "engine/assets/json.h"
#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "game/character_vip_list.h"
#include "shop/catalogue_loader.h"

namespace {

namespace fs = std::filesystem;
using Json = Engine::OrderedJson;

// The shipped data copied to <root>/data, with an image and a damaged JSON file beside it.
class DataPathsTest : public ::testing::Test {
  protected:
    // The shipped folder is remembered first, because Fresh redirects the data folder and copies
    // from this path.
    void SetUp() override {
        m_shipped = Engine::Paths::DataDir();
        Fresh();
    }
    // The data folder is a process-wide setting, so without this later tests would go on using the
    // copy.
    void TearDown() override { Engine::Paths::SetDataDir(m_shipped); }
    // A fresh copy, for the next case.
    void Fresh() {
        Engine::Paths::SetDataDir(m_shipped);
        // Deleting the old copy drops the previous case's edit, so one case never sees another's
        // bad path. On the first call there is nothing to delete, which remove_all accepts.
        fs::remove_all(m_root.File("data"));
        fs::copy(m_shipped, m_root.File("data"), fs::copy_options::recursive);
        // A real image is placed at the target, so a loader that followed the path would find
        // something to load. It sits beside the copy and survives the deletion, hence the
        // overwrite option.
        fs::copy_file(m_root.File("data/hair/bob.png"), m_root.File("outside.png"),
                      fs::copy_options::overwrite_existing);
        // The string is left unterminated, so parsing it fails. The marker gives the test
        // something to look for in the log if an error message quotes the text.
        m_root.Write("outside.json", "{\"image\": \"OUTSIDE-SECRET");
        Engine::Paths::SetDataDir(m_root.File("data"));
    }

    // Sets the value at _pointer in a data file.
    void Point(const std::string& _file, const std::string& _pointer, const std::string& _to) {
        // The pointer is a JSON pointer: "/faces/0" is the first element of "faces". A failed
        // assertion here returns from Point only, and the calling test carries on.
        auto json = Engine::Json::LoadFile(m_root.File("data/" + _file));
        ASSERT_TRUE(json) << _file;
        (*json)[Json::json_pointer(_pointer)] = _to;
        m_root.Write("data/" + _file, Engine::Json::Dump(*json));
    }

    TestSupport::TempFolder m_root;
    std::string m_shipped;
};

// Each row damages one field in a fresh copy, runs the loader that reads it, and inspects the log
// for the refusal.
TEST_F(DataPathsTest, PathsLeavingTheDataFolderAreRefusedWithFileAndField) {
    namespace Assets = Games::CharacterAssets;
    const std::function<void()> character = [] {
        (void)Assets::LoadCharacter("characters/ordinary.json");
    };
    // The pointer says where the bad path is written, and the field is how the message spells that
    // place, quotes included.
    struct Case {
        const char* name;
        const char* file;
        const char* pointer;
        const char* to;
        std::function<void()> load;
        const char* field;  // what the refusal names
    };
    // The two spellings can differ in depth: "/arms/0/path" is reported as "arms[0]", the list
    // entry, while "/parts/0/sprite" is reported as "sprite" alone.
    const Case cases[] = {
        {"sprite", "characters/ordinary.json", "/faces/0", "../outside.png", character,
         "\"faces[0]\""},
        {"sprite object", "characters/ordinary.json", "/arms/0/path", "../outside.png", character,
         "\"arms[0]\""},
        {"mood template", "characters/ordinary.json", "/eyes/0", "../outside.json", character,
         "\"eyes[0]\""},
        {"hat template", "characters/ordinary.json", "/hats/0", "../outside.json", character,
         "\"hats[0]\""},
        {"pattern", "characters/ordinary.json", "/hairPatterns/0", "../outside.json", character,
         "\"hairPatterns[0]\""},
        {"beard pattern", "characters/ordinary.json", "/beardPattern", "../outside.json", character,
         "\"beardPattern\""},
        {"layout", "characters/ordinary.json", "/layout", "../outside.json", character,
         "\"layout\""},
        {"props", "characters/ordinary.json", "/props", "../outside.json", character, "\"props\""},
        {"absolute props", "characters/ordinary.json", "/props", "/etc/passwd", character,
         "\"props\""},
        {"pattern image", "hair/bob.json", "/image", "../outside.png",
         [] { (void)Assets::LoadHairPattern("hair/bob.json"); }, "\"image\""},
        {"hat sprite", "characters/hats/beanie.json", "/sprite", "../outside.png",
         [] { (void)Assets::LoadHat("characters/hats/beanie.json"); }, "\"sprite\""},
        {"mood sprite", "characters/moods/eye_round.json", "/normal", "../outside.png",
         [] { (void)Assets::LoadEyeSet("characters/moods/eye_round.json"); }, "\"normal\""},
        {"tool sprite", "cutters/Scissors.json", "/parts/0/sprite", "../outside.png",
         [] { (void)Games::CutterTemplate::Load("cutters/Scissors.json"); }, "\"sprite\""},
        {"shop tool template", "shop/Shop.json", "/m_categories/0/m_groups/0/m_items/0/cutter",
         "../outside.json", [] { (void)Shops::LoadShop(); }, "\"cutter\""},
        {"shop icon", "shop/Shop.json", "/m_categories/0/m_groups/0/m_items/0/m_sprite",
         "../../outside.png", [] { (void)Shops::LoadShop(); }, "\"m_sprite\""},
        {"VIP template", "Datas/Games.CharacterVipList.json", "/_vips/0", "../outside.json",
         [] { Games::CharacterVipList::Load(); }, "\"_vips[0]\""},
    };
    for (const Case& c : cases) {
        // Each row starts from reset state, so what an earlier row loaded does not carry over.
        // Fresh follows because it sets the data folder for the row.
        Engine::ResetAll();
        Fresh();
        Point(c.file, c.pointer, c.to);
        // Capturing starts after the edit, so the entries checked come from the load.
        Engine::LogCapture log;
        c.load();
        bool refused = false;
        for (const Engine::LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.message.find("OUTSIDE-SECRET"), std::string::npos)
                << c.name << ": " << entry.message;
            // One entry has to name the field, the file and the bad path together; three entries
            // with one each would not tell a reader which value to correct.
            refused = refused || (entry.message.find(c.field) != std::string::npos &&
                                  entry.message.find(c.file) != std::string::npos &&
                                  entry.message.find(c.to) != std::string::npos);
        }
        EXPECT_TRUE(refused) << c.name;
        // The wording depends on the kind of path: a leading slash is reported as absolute, while
        // a relative path is reported as leading out of the folder.
        EXPECT_TRUE(log.Contains(c.to[0] == '/' ? "is absolute" : "leads out of the data folder"))
            << c.name;
    }
}

// The tool path a shop item names is refused by the template loader too, whoever asks.
TEST_F(DataPathsTest, ATemplateOutsideTheDataFolderIsNeverOpened) {
    Engine::LogCapture log;
    // Here the bad path is passed directly to the loaders, with no data file naming it, so the
    // check has to sit in the loaders themselves.
    EXPECT_EQ(Games::CutterTemplate::Load("../outside.json"), nullptr);
    EXPECT_FALSE(Games::CharacterAssets::LoadCharacter("../outside.json"));
    // Two refused loads give exactly two messages. Both levels are summed, so either may be used,
    // but a second complaint about the same path would fail.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 2);
    for (const Engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.message.find("leads out of the data folder"), std::string::npos)
            << entry.message;
        // The target does hold the marker, so its absence from the log fits a file that was never
        // read.
        EXPECT_EQ(entry.message.find("OUTSIDE-SECRET"), std::string::npos) << entry.message;
    }
}

}  // namespace
