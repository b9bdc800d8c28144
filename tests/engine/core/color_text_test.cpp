/*
 * Checks the two steps of reading a colour from text: one hex digit to its value, and a whole
 * string to an optional Color. Both tests are tables of inputs with no shared state, so a new form
 * of input needs just one more row.
 */
#include <gtest/gtest.h>

#include "engine/core/color_text.h"
#include "engine/core/hex.h"

namespace Engine::Tests {
namespace {

TEST(HexDigitValue, EveryDigitOfEitherCaseAndNothingElse) {
    const std::string digits = "0123456789abcdef";
    for (int v = 0; v < 16; ++v) {
        char lower = digits[static_cast<size_t>(v)];
        EXPECT_EQ(HexDigitValue(lower), v) << lower;
        char upper = static_cast<char>(lower >= 'a' ? lower - 'a' + 'A' : lower);
        EXPECT_EQ(HexDigitValue(upper), v) << upper;
    }
    // The first six sit directly beside an accepted range in ASCII, such as '/' before '0' and ':'
    // after '9', so a bound that is off by one shows up here.
    for (char c : {'g', 'G', '/', ':', '@', '`', ' ', '\0', '#', 'x'})
        EXPECT_EQ(HexDigitValue(c), -1) << static_cast<int>(c);
}

TEST(ParseHexColor, ReadsBothLengthsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    const Case cases[] = {
        {"#ff0000", Color(1, 0, 0, 1)},
        {"#FF8000", Color(1, 128 / 255.0f, 0, 1)},
        {"#00000080", Color(0, 0, 0, 128 / 255.0f)},
        {"#aBcDeF00", Color(0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 0)},
        {"ff0000", std::nullopt},  // the '#' is required here
        {"#fff", std::nullopt},
        {"#ff00000", std::nullopt},
        {"#ff0000000", std::nullopt},
        {"#ff00zz", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"##ff0000", std::nullopt},
        {" #ff0000", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHexColor(c.text), c.color) << c.text;
}

}  // namespace
}  // namespace Engine::Tests
