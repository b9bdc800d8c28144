/*
 * Checks that RichText::Parse takes colour tags out of the markup and records the coloured ranges
 * as spans over the remaining text. Pieces cuts those ranges out, so a table row can state the
 * coloured words instead of offsets. Text outside colour tags gets no span, and a tag that can't
 * be understood stays in the text as written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rich_text.h"

namespace {

using Engine::Color;
using Engine::UI::RichText;

struct SpanText {
    std::string text;
    Color color;
    bool operator==(const SpanText&) const = default;
};

std::vector<SpanText> Pieces(const RichText& _r) {
    std::vector<SpanText> out;
    // The end offset is exclusive: in "Earn 50 coins" the span 5 to 7 yields "50".
    for (const auto& s : _r.spans)
        out.push_back({_r.plain.substr(s.begin, s.end - s.begin), s.color});
    return out;
}

const Color kRed{1, 0, 0, 1};
const Color kGold = Color::FromHex(0xFFC800);

TEST(RichText, ColourTagsBecomeSpansOverThePlainText) {
    struct Case {
        const char* markup;
        const char* plain;
        std::vector<SpanText> spans;
    };
    // A nested tag splits the outer span in three, and the outer colour resumes after it. Two
    // extra hex digits are the alpha, so 80 means 128 / 255. An unclosed tag colours up to the
    // end, and an empty pair leaves no span.
    const Case cases[] = {
        {"no tags", "no tags", {}},
        {"Earn <color=#FFC800>50</color> coins", "Earn 50 coins", {{"50", kGold}}},
        {"<COLOR=red>loud</COLOR>", "loud", {{"loud", kRed}}},
        {"a<color=#FF000080>b</color>", "ab", {{"b", kRed.WithAlpha(128 / 255.0f)}}},
        {"<color=red>out <color=#FFC800>in</color> out</color>",
         "out in out",
         {{"out ", kRed}, {"in", kGold}, {" out", kRed}}},
        {"<color=red>never closed", "never closed", {{"never closed", kRed}}},
        {"stray </color> and 3 < 4", "stray </color> and 3 < 4", {}},
        {"<color=#12>bad hex</color>", "<color=#12>bad hex</color>", {}},
        {"<color=nosuch>x</color>", "<color=nosuch>x</color>", {}},
        {"<b>other tags stay</b>", "<b>other tags stay</b>", {}},
        {"<color=red></color>empty", "empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        RichText r = RichText::Parse(c.markup);
        EXPECT_EQ(r.plain, c.plain);
        std::vector<SpanText> pieces = Pieces(r);
        // This must stop the test on a mismatch, because the loop indexes both lists by the same
        // counter.
        ASSERT_EQ(pieces.size(), c.spans.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.spans[i].text);
            EXPECT_NEAR(pieces[i].color.r, c.spans[i].color.r, 1e-3f);
            EXPECT_NEAR(pieces[i].color.g, c.spans[i].color.g, 1e-3f);
            EXPECT_NEAR(pieces[i].color.b, c.spans[i].color.b, 1e-3f);
            EXPECT_NEAR(pieces[i].color.a, c.spans[i].color.a, 1e-3f);
        }
    }
}

}  // namespace
