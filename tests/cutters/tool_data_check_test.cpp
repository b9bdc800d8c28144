/*
 * Runs DataCheck::CheckTools on a miniature data folder and reads the problems it returns as text.
 * The check follows each tool item from the catalogue to its icon and its template, then to the
 * sprites the template names, and also looks for templates that no item refers to. Each mistake is
 * planted in a separate item or file, so one message can be matched to one cause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data_check.h"
#include "engine/assets/paths.h"
#include "engine/assets/temp_folder.h"

namespace {

// Matches a part of a message, so the tests fix the item, the file and the cause but not the full
// wording.
bool Mentions(const std::vector<std::string>& _problems, const std::string& _text) {
    for (const std::string& p : _problems) {
        if (p.find(_text) != std::string::npos)
            return true;
    }
    return false;
}

// A small data folder of its own: a catalogue of four tools, each wrong in its own way but the
// first, and one template no tool uses.
TEST(ToolDataCheck, EveryToolItemNeedsItsIconAndATemplateThatBuilds) {
    TestSupport::TempFolder data;
    // The data directory is global to the process, so it is put back even if the test leaves
    // early. Being declared after the temporary folder, this is destroyed first, and the path is
    // restored before the folder object goes.
    struct Restore {
        std::string previous = Engine::Paths::DataDir();
        ~Restore() { Engine::Paths::SetDataDir(previous); }
    } restore;
    Engine::Paths::SetDataDir(data.Path());
    std::filesystem::create_directories(data.File("cutters"));
    std::filesystem::create_directories(data.File("art"));
    // Three letters are enough for an image here: the good item must pass with these files, so the
    // check does not depend on their being decodable.
    data.Write("art/icon.png", "png");
    data.Write("art/tool.png", "png");
    auto item = [](const char* _id, const char* _icon, const char* _cutter) {
        return std::string("{\"kind\": \"ItemCutter\", \"m_ID\": \"") + _id +
               "\", \"m_isUnlockedDefault\": true, \"m_sprite\": \"" + _icon +
               "\", \"cutter\": \"" + _cutter + "\"}";
    };
    data.Write(
        "shop.json",
        "{\"m_ID\": \"s\", \"m_save\": {\"kind\": \"ShopSaveAdapter\"}, \"m_categories\": [{"
        "\"kind\": \"Selectable\", \"m_ID\": \"c\", \"m_selectedItemDefault\": \"good\", "
        "\"m_groups\": [{\"kind\": \"Coin\", \"m_ID\": \"g\", \"m_cost\": 1, \"m_items\": [" +
            item("good", "art/icon.png", "cutters/Good.json") + ", " +
            item("noicon", "art/missing.png", "cutters/Good.json") + ", " +
            item("badkind", "art/icon.png", "cutters/Bad.json") + ", " +
            item("nosprite", "art/icon.png", "cutters/NoSprite.json") + "]}]}]}");
    data.Write("cutters/Good.json",
               "{\"kind\": \"TondeuseCutter\", \"parts\": [{\"sprite\": \"art/tool.png\"}]}");
    data.Write("cutters/Bad.json", "{\"kind\": \"Hammer\"}");
    data.Write("cutters/NoSprite.json",
               "{\"kind\": \"SawCutter\", \"parts\": [{\"sprite\": \"art/gone.png\"}]}");
    data.Write("cutters/Orphan.json", "{\"kind\": \"KatanaCutter\"}");

    std::vector<std::string> problems = DataCheck::CheckTools("shop.json");
    EXPECT_TRUE(Mentions(problems, "tool item noicon names the icon \"art/missing.png\""));
    EXPECT_TRUE(Mentions(problems, "tool item badkind: cutters/Bad.json: Tool template"));
    EXPECT_TRUE(Mentions(problems,
                         "tool item nosprite: cutters/NoSprite.json: names the sprite "
                         "\"art/gone.png\""));
    EXPECT_TRUE(Mentions(problems, "cutters/Orphan.json is used by no tool item"));
    EXPECT_FALSE(Mentions(problems, "tool item good"));
    // The exact count rules out repeated or additional messages that the searches above would not
    // notice.
    EXPECT_EQ(problems.size(), 4u);
}

}  // namespace
