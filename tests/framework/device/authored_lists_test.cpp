// The palette, language list and menu list as the game reads them: from their files in Datas.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/temp_folder.h"
#include "engine/log/log.h"
#include "framework/device/color_list.h"
#include "framework/device/languages.h"
#include "framework/menus/menu_list.h"

namespace {

using Engine::LogLevel;
using TestSupport::DataFolder;

// The asset name does two jobs: it names the file written under Datas and it picks the list type
// in Load.
struct Case {
    const char* asset;
    const char* text;
    const char* says;  // part of the warning
    size_t entries;    // what is read all the same
};

// Fits a type whose static LoadResource returns a pointer to something with a list member.
template <class List>
size_t LoadedCount() {
    return List::LoadResource()->list.size();
}

size_t Load(const std::string& _asset) {
    if (_asset == "Vesk.ColorList")
        return LoadedCount<Vesk::ColorList>();
    if (_asset == "Vesk.LangueList")
        return LoadedCount<Vesk::Languages::LangueList>();
    // Whatever is not one of the two names above lands here, so a new list type needs its own
    // branch or its cases would load the menu list.
    return LoadedCount<Vesk::MenuManagers::MenuList>();
}

TEST(AuthoredLists, WrongRootsAndMemberTypesAreReportedAndTheRestIsRead) {
    // A wrong root leaves nothing to read, while a bad entry costs only itself: with Name 5
    // dropped, "b" still counts, giving 1. The value 1e39 is beyond the largest float, about
    // 3.4e38; it is warned about under the entry's name, but the entry stays, giving 2.
    const Case cases[] = {
        {"Vesk.ColorList", R"([{"Name": "a", "Color": "#ff0000"}])",
         "Datas/Vesk.ColorList.json is not a JSON object", 0},
        {"Vesk.ColorList", R"({"list": [{"Name": 5, "Color": "#ff0000"}, {"Name": "b"}]})",
         "\"Name\" should be a text", 1},
        {"Vesk.ColorList", R"({"list": [{"Name": "big", "Color": {"r": 1e39}}, {"Name": "b"}]})",
         "\"big\"", 2},
        {"Vesk.LangueList", R"(["English"])", "Datas/Vesk.LangueList.json is not a JSON object", 0},
        {"Vesk.LangueList", R"({"list": "English"})", "\"list\" should be a list", 0},
        {"Vesk.LangueList", R"({"list": ["English", 5]})", "should hold only texts", 1},
        {"Vesk.MenuManagers.MenuList", R"("Menus.Home")",
         "Datas/Vesk.MenuManagers.MenuList.json is not a JSON object", 0},
        {"Vesk.MenuManagers.MenuList",
         R"({"list": [{"name": 3, "type": "Menus.Home", "scene": "Menu_Home"},
                      {"name": "Shop", "type": "Menus.Shop", "scene": "Menu_Shop"}]})",
         "\"name\" should be a text", 1},
    };
    for (const Case& c : cases) {
        DataFolder data;
        // The file must be in place and the capture running before Load, since the warning is
        // raised while reading.
        data.Asset(c.asset, c.text);
        Engine::LogCapture log;
        EXPECT_EQ(Load(c.asset), c.entries) << c.text;
        EXPECT_TRUE(log.Contains(c.says, LogLevel::Warning))
            << c.text << "\n"
            << (log.Entries().empty() ? "" : log.Entries()[0].message);
    }
}

// A list nested 50,000 deep once ran the reading off the stack; it is refused with the file
// and the place, and the list is empty.
TEST(AuthoredLists, DeeplyNestedFilesAreRefusedWithTheirPlace) {
    for (const char* asset : {"Vesk.ColorList", "Vesk.LangueList", "Vesk.MenuManagers.MenuList"}) {
        DataFolder data;
        data.Asset(asset, "{\"list\": " + std::string(50000, '[') + std::string(50000, ']') + "}");
        Engine::LogCapture log;
        EXPECT_EQ(Load(asset), 0u) << asset;
        EXPECT_TRUE(log.Contains(std::string("Datas/") + asset + ".json:1:", LogLevel::Warning))
            << asset;
    }
}

}  // namespace
