/*
 * Checks how numbers become short text with a decimal comma and a suffix for each power of a
 * thousand. Format works on decimal text and cuts extra digits off, while TwoDecimals rounds a
 * value to such text.
 */
#include <gtest/gtest.h>

#include "framework/core/number.h"

namespace Vesk::Tests {
namespace {

TEST(Number, Format) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Digits past the second decimal are dropped, not rounded: 12345 is 12.345 thousand and shows
    // as 12,34K.
    const Case cases[] = {
        {"999", "999"},           {"1000", "1K"},       {"1050", "1,05K"},
        {"12345", "12,34K"},      {"1234567", "1,23M"}, {"1000000", "1M"},
        {"12.5", "12,5"},         {".5", "0,5"},        {"", "0"},
        {"123456.78", "123,45K"}, {"1000000000", "1B"}, {"1000000000000000000", "1KQ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Number::Format(c.text), c.shown) << c.text;
}

TEST(Number, ToStringFormated) {
    EXPECT_EQ(Number::ToStringFormated(0), "0");
    EXPECT_EQ(Number::ToStringFormated(0.0f), "0");
    EXPECT_EQ(Number::ToStringFormated(1234.5f), "1,23K");
    EXPECT_EQ(Number::ToStringFormated(999.999), "1K") << "two decimals give 1000 first";
    EXPECT_EQ(Number::ToStringFormated(0.5), "0,5");
    EXPECT_EQ(Number::ToStringFormated(12.345), "12,35");
    EXPECT_EQ(Number::ToStringFormated(0.001), "0");
    EXPECT_EQ(Number::ToStringFormated(1050), "1,05K");
    EXPECT_EQ(Number::ToStringFormated(int64_t{1234567890123}), "1,23T");
}

TEST(Number, TwoDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // Zero gives an empty string, which Format shows as "0", and a leading zero is left out. 2.005
    // must round up although its nearest double lies slightly below it.
    const Case cases[] = {{0, ""},         {0.5, ".5"},    {1234.5, "1234.5"}, {999.999, "1000"},
                          {2.005, "2.01"}, {10.1, "10.1"}, {-1.25, "-1.25"},   {100, "100"}};
    for (const Case& c : cases)
        EXPECT_EQ(Number::TwoDecimals(c.value), c.text) << c.value;
}

TEST(Number, Suffixes) {
    // The index is the power of a thousand. After Q the letters start again in front of it, so 6
    // is KQ and 11 is KQQ.
    const char* expected[] = {"", "K", "M", "B", "T", "Q", "KQ", "MQ", "BQ", "TQ", "QQ", "KQQ"};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(Number::GetSuffix(k), expected[k]) << k;
}

}  // namespace
}  // namespace Vesk::Tests
