/*
 * Drives the text helpers from tables: hex to and from text, the refusal of malformed hex, and the
 * cleaners for class and file names. Each row pairs an input with the exact output expected, and a
 * failure prints the input so that its row can be found.
 */
#include <gtest/gtest.h>

#include "framework/core/string_extensions.h"

namespace Vesk::Tests {
namespace {

namespace SE = StringExtensions;

TEST(StringExtensions, HexRoundTrip) {
    struct Case {
        const char* text;
        const char* hex;
    };
    // Four hex digits stand for one UTF-16 code unit, high byte first: 'a' is 0x61 and gives 0061.
    const Case cases[] = {
        {"abc", "006100620063"},
        {"", ""},
        {"{\"a\":1}", "007b002200610022003a0031007d"},
        {"\xC3\xA9", "00e9"},              // é: one code unit
        {"\xE2\x82\xAC", "20ac"},          // €
        {"\xF0\x9F\x98\x80", "d83dde00"},  // outside the first plane: two code units
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SE::ConvertAsciiToHex(c.text), c.hex) << c.text;
        EXPECT_EQ(SE::ConvertHexToAscii(c.hex), std::string(c.text)) << c.hex;
    }
    EXPECT_EQ(SE::ConvertHexToAscii("006100620063"), "abc");
    EXPECT_EQ(SE::ConvertHexToAscii("0041004A"), "AJ") << "either case";
}

TEST(StringExtensions, MalformedHexGivesNothing) {
    // The first two have a length that is no multiple of four. "0061 062" and "-061" have a right
    // length, so only the space and the sign make them bad.
    for (const char* bad : {"006", "0061006", "00g1", "zzzz", "0061 062", "-061"}) {
        EXPECT_FALSE(SE::ConvertHexToAscii(bad).has_value()) << bad;
    }
}

TEST(StringExtensions, ClassNameClean) {
    struct Case {
        const char* text;
        const char* clean;
    };
    // Digits at the very start move to the end, as in "12ab cd" to "abCd12". In " 3d" the space
    // comes first, so the 3 stays in place.
    const Case cases[] = {
        {"3d model", "dModel3"},
        {"my class", "MyClass"},
        {"snake_case-name", "SnakeCaseName"},
        {"42", "42"},
        {"", ""},
        {"a 1b", "A1b"},
        {" 3d", "3d"},
        {"12ab cd", "abCd12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SE::ClassNameClean(c.text), c.clean) << c.text;
}

TEST(StringExtensions, FileNameClean) {
    struct Case {
        const char* text;
        const char* clean;
    };
    const Case cases[] = {
        {"my file-name", "MyFileName"}, {"", "Unnamed"}, {"VIP #1: Ana", "VIP1Ana"},
        {"\xC3\xA9t\xC3\xA9", "T"},     {"ok", "Ok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SE::FileNameClean(c.text), c.clean) << c.text;
}

}  // namespace
}  // namespace Vesk::Tests
