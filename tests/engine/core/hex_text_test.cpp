/*
 * Checks the text form that writes each UTF-16 unit as four hex digits, in both directions.
 * Encoding takes UTF-8 and a choice of how an unfinished sequence is replaced; decoding takes hex
 * and a choice of what a lone surrogate does. Each row holds the expected result for both choices,
 * so the two modes are compared on the same input.
 */
#include "engine/core/hex_text.h"

#include <gtest/gtest.h>

namespace Engine::Tests {
namespace {

using Utf::LoneSurrogate;
using Utf::Unfinished;

TEST(HexText, EncodesEachUtf16UnitAndReadsBrokenUtf8EitherWay) {
    struct Case {
        const char* text;
        const char* oneReplacement;
        const char* perByte;
    };
    // The modes differ in the rows where two or more bytes of a character are there but the rest
    // is not: E2 82 gives one fffd or two. The literal before A is split because a hex escape
    // would otherwise take the A as one more digit.
    const Case cases[] = {
        {"", "", ""},
        {"abc", "006100620063", "006100620063"},
        {"\xC3\xA9\xE2\x82\xAC", "00e920ac", "00e920ac"},
        {"\xF0\x9F\x98\x80", "d83dde00", "d83dde00"},  // past U+FFFF: a surrogate pair
        {"\x80", "fffd", "fffd"},                      // a stray continuation byte
        {"\xC0\xAF", "fffd", "fffd"},                  // overlong
        {"\xED\xA0\x80", "fffd", "fffd"},              // an encoded surrogate
        {"\xF4\x90\x80\x80", "fffd", "fffd"},          // past U+10FFFF
        {"\xE2\x82", "fffd", "fffdfffd"},              // cut off
        {"\xF0\x9F\x98"
         "A",
         "fffd0041", "fffdfffdfffd0041"},
        {"\xE2(\xA1", "fffd0028fffd", "fffd0028fffd"},  // broken after the lead byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexText::Encode(c.text, Unfinished::OneReplacement), c.oneReplacement) << c.text;
        EXPECT_EQ(HexText::Encode(c.text, Unfinished::ReplacementPerByte), c.perByte) << c.text;
    }
}

TEST(HexText, DecodesOrGivesTheFirstFault) {
    struct Outcome {
        bool ok;
        const char* textOrWhy;
    };
    struct Case {
        const char* hex;
        Outcome replaced;
        Outcome refused;
    };
    const char* kUnpaired = "an unpaired surrogate";
    // The first fault from the left is the one reported: dc00zzzz fails at character 4 when
    // surrogates are replaced, but already at its first unit when they are refused.
    const Case cases[] = {
        {"", {true, ""}, {true, ""}},
        {"0041004A", {true, "AJ"}, {true, "AJ"}},
        {"00C9D83DDE42", {true, "\xC3\x89\xF0\x9F\x99\x82"}, {true, "\xC3\x89\xF0\x9F\x99\x82"}},
        {"dc00", {true, "\xEF\xBF\xBD"}, {false, kUnpaired}},
        {"d83d", {true, "\xEF\xBF\xBD"}, {false, kUnpaired}},
        {"d83d0041",
         {true,
          "\xEF\xBF\xBD"
          "A"},
         {false, kUnpaired}},
        {"d83dd83dde00", {true, "\xEF\xBF\xBD\xF0\x9F\x98\x80"}, {false, kUnpaired}},
        {"006",
         {false, "its length 3 is not a multiple of four"},
         {false, "its length 3 is not a multiple of four"}},
        {"00g1",
         {false, "character 2 is not hexadecimal"},
         {false, "character 2 is not hexadecimal"}},
        {"dc00zzzz", {false, "character 4 is not hexadecimal"}, {false, kUnpaired}},
    };
    for (const Case& c : cases) {
        for (auto [lone, expected] : {std::pair{LoneSurrogate::Replace, c.replaced},
                                      std::pair{LoneSurrogate::Refuse, c.refused}}) {
            // The text starts filled, so a failed decode must clear it and not merely leave it
            // alone.
            std::string text = "left over", why;
            bool ok = HexText::Decode(c.hex, text, lone, &why);
            EXPECT_EQ(ok, expected.ok) << c.hex;
            EXPECT_EQ(ok ? text : why, expected.textOrWhy) << c.hex;
            if (!ok) {
                EXPECT_EQ(text, "") << c.hex << ": a failed decode leaves no text";
            }
        }
    }
}

}  // namespace
}  // namespace Engine::Tests
