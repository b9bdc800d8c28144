/*
 * Checks palette colours and language texts as plain data, with no nodes involved. Colours are
 * looked up by name or read from JSON, and texts are picked by language number. A colour that is
 * not found becomes magenta, and a missing text falls back to the first language.
 */
#include <gtest/gtest.h>

#include "framework/device/color_list.h"
#include "framework/device/languages.h"

namespace {

TEST(Palette, ShippedNamesResolveAndUnknownOnesShowMagenta) {
    Vesk::ColorList::LoadResource();
    for (const char* name : {"UI_Primary", "UI_Secondary", "UI_Background"}) {
        // Only presence is checked, so the shipped colours can be changed without touching this
        // test.
        EXPECT_NE(Vesk::ColorList::GetColor(name), Vesk::ColorList::DEFAULT_COLOR) << name;
    }
    EXPECT_EQ(Vesk::ColorList::GetColor("NoSuchColour"), Engine::Color(1, 0, 1, 1));
    EXPECT_EQ(Vesk::ColorList::GetColor("ui_primary"), Engine::Color(1, 0, 1, 1))
        << "names match exactly";
    Vesk::ColorList::SetColor("UI_Primary", Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(Vesk::ColorList::GetColor("UI_Primary"), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(Vesk::ColorList::ColorNameList().front(), "UI_Primary");
}

TEST(Palette, DecodesHexAndObjectColoursAndSkipsBadEntries) {
    Vesk::ColorList palette;
    // The bare 7 is skipped, leaving four entries. Alpha 80 is 128 of 255, the channels missing
    // from "b" become 1, and the unreadable colour becomes white.
    palette.FromJson(Engine::OrderedJson::parse(R"({"list":[
        {"Name":"a","Color":"#FF000080"},
        {"Name":"b","Color":{"r":0,"g":0.5}},
        {"Color":"#00FF00"},
        7,
        {"Name":"bad","Color":"#XYZ123"}]})"));
    ASSERT_EQ(palette.list.size(), 4u);
    EXPECT_NEAR(palette.list[0].Color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(palette.list[1].Color, Engine::Color(0, 0.5f, 1, 1));
    EXPECT_EQ(palette.list[2].Name, "NoName");
    EXPECT_EQ(palette.list[3].Color, Engine::Color::White());
}

TEST(Languages, MissingOrEmptyTextFallsBackToTheFirstLanguage) {
    Vesk::Languages::Data two{{"Hello", "Bonjour"}};
    Vesk::Languages::Data gap{{"Hello", ""}};
    EXPECT_EQ(two.GetInLanguage(1), "Bonjour");
    // Numbers outside the list, above or below, give the first text; a list with no texts gives an
    // empty one.
    EXPECT_EQ(two.GetInLanguage(3), "Hello");
    EXPECT_EQ(two.GetInLanguage(-1), "Hello");
    EXPECT_EQ(gap.GetInLanguage(1), "Hello");
    EXPECT_EQ(Vesk::Languages::Data{}.GetInLanguage(0), "");
}

}  // namespace
