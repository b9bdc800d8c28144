/*
 * Covers text from measuring to pixels. The first tests need no device: they compare widths, lay
 * out lines, decode UTF-8 and ask for a font that does not exist. The drawing tests open a
 * headless device, draw a label, flush, and then either scan the frame for ink outside the
 * measured box or watch the atlas upload count while the label is scaled.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/atlas.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/render/text.h"
#include "render_fixture.h"

using namespace Engine;
using namespace Engine::Render;

namespace {

TextStyle Body(int _size = 32) {
    TextStyle s;
    s.face = FontFace::Body;
    s.size = _size;
    return s;
}

TEST(Text, MeasuresGrowWithTextAndSize) {
    TextStyle small = Body(24), large = Body(48);
    float a = Text::LineWidth(small, "Cut");
    float ab = Text::LineWidth(small, "Cut here");
    ASSERT_GT(a, 0.0f);
    EXPECT_GT(ab, a);
    // Twice the size should be about twice as wide; 0.2 on a ratio of 2 leaves a tenth of slack.
    EXPECT_NEAR(Text::LineWidth(large, "Cut here") / ab, 2.0f, 0.2f);
    EXPECT_EQ(Text::Measure(small, "").x, 0.0f);
    for (FontFace face : {FontFace::Title, FontFace::Body}) {
        TextStyle s;
        s.face = face;
        EXPECT_GT(Text::Measure(s, "Salon").y, 0.0f) << Font::DataPath(face);
    }
}

struct WrapCase {
    const char* text;
    float maxWidthInEms;  // 0: no wrapping
    size_t lines;         // 0: wraps to several lines, however many the face needs
};

TEST(Text, WrapsAtSpacesWithinTheWidth) {
    TextStyle s = Body(32);
    // Limits are given in widths of this M, so the table does not depend on the measurements of
    // one face.
    const float em = Text::LineWidth(s, "M");
    // An empty line between two line breaks counts, which makes four lines. A word is never split:
    // the long one alone stays on one line though it is wider than 2 ems, and between two short
    // words it takes a line of its own, giving three.
    const WrapCase cases[] = {
        {"one line", 0.0f, 1},
        {"a few short words that wrap", 0.0f, 1},
        {"a few short words that wrap", 6.0f, 0},
        {"first\nsecond\n\nfourth", 0.0f, 4},
        {"Unbreakablewordislong", 2.0f, 1},
        {"tiny Unbreakablewordislong end", 4.0f, 3},
    };
    for (const WrapCase& c : cases) {
        s.maxWidth = c.maxWidthInEms * em;
        std::vector<TextLine> lines = Text::Layout(s, c.text);
        std::string_view text(c.text);
        if (c.lines == 0) {
            EXPECT_GT(lines.size(), 1u) << c.text;
        } else {
            EXPECT_EQ(lines.size(), c.lines) << c.text;
        }
        // Greedy: the next line's first word would not have fitted on the line before.
        for (size_t i = 0; s.maxWidth > 0.0f && i + 1 < lines.size(); ++i) {
            // begin and end are offsets into the whole text, with end excluded. The rows with a
            // width limit contain no line breaks, so each break seen here comes from wrapping; a
            // line break in such a row could fail this check rightly laid out.
            std::string_view next =
                text.substr(lines[i + 1].begin, lines[i + 1].end - lines[i + 1].begin);
            std::string joined(text.substr(lines[i].begin, lines[i].end - lines[i].begin));
            joined += " ";
            // If the next line is a single word, find returns npos and substr takes all of it.
            joined += next.substr(0, next.find(' '));
            EXPECT_GT(Text::LineWidth(s, joined), s.maxWidth) << joined;
        }
        for (const TextLine& line : lines) {
            std::string_view part = text.substr(line.begin, line.end - line.begin);
            // A word that is too long may stick out past the limit, so only lines with a space in
            // them are held to it.
            bool oneWord = part.find(' ') == std::string_view::npos;
            if (s.maxWidth > 0.0f && !oneWord) {
                EXPECT_LE(line.width, s.maxWidth) << part;
            }
            EXPECT_TRUE(part.empty() || (part.front() != ' ' && part.back() != ' '))
                << "[" << part << "]";
        }
    }
}

TEST(Text, BadUtf8ReadsAsReplacementCharacters) {
    // The second byte opens a two-byte sequence, but the text ends there. It must read as one
    // replacement character, and pos must still reach the end so that a decoding loop finishes.
    std::string_view bad("a\xC3", 2);
    size_t pos = 0;
    EXPECT_EQ(Text::NextCodepoint(bad, pos), U'a');
    EXPECT_EQ(Text::NextCodepoint(bad, pos), U'\uFFFD');
    EXPECT_EQ(pos, bad.size());
    std::string_view good("\xC3\xA9");
    pos = 0;
    // The two bytes carry the bits 0x03 and 0x29, and 0x03 * 64 + 0x29 = 0xE9.
    EXPECT_EQ(Text::NextCodepoint(good, pos), U'\u00E9');
}

TEST(Text, AMissingFontIsLoggedOnceAndDrawsNothing) {
    LogCapture log;
    EXPECT_EQ(Font::Get("fonts/none.otf", 20), nullptr);
    // Another size of the same missing file adds no second error.
    EXPECT_EQ(Font::Get("fonts/none.otf", 30), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// The ink of drawn text stays inside the measured box at the anchor, for each alignment and
// with an outline.
TEST(Text, DrawnGlyphsStayInsideTheMeasuredBox) {
    RenderTests::HeadlessDevice device(400, 200, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    // At a size step, between steps (drawn from the step above), and scaled by an animation.
    for (auto [pixels, scale] : {std::pair{40, 1.0f}, {37, 1.0f}, {40, 0.7f}})
        for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
            for (int outline : {0, 3}) {
                TextStyle s;
                s.face = FontFace::Title;
                s.size = pixels;
                s.scale = scale;
                s.align = align;
                s.outline = outline;
                s.color = Color::White();
                s.outlineColor = Color(1, 0, 0);
                const char* text = "Jolly 42";
                Draw::Clear(Color::Black());
                Vector2 size = Text::Draw(s, text, {200.0f, 150.0f});
                // Sends the queued glyphs to the target before the frame is read back.
                Draw::Flush();
                Image frame = RenderTests::ReadFrame();
                // The anchor is the top of the box and, by alignment, its left edge, middle or
                // right edge. A box 120 wide starts at 200, 140 or 80.
                float left = align == TextAlign::Left     ? 200.0f
                             : align == TextAlign::Center ? 200.0f - size.x * 0.5f
                                                          : 200.0f - size.x;
                // The limits start beyond the frame on the wrong side, so the first ink pixel sets
                // all four. They serve only the failure message.
                int ink = 0, outside = 0, minX = 9999, maxX = -1, minY = 9999, maxY = -1;
                for (int y = 0; y < frame.height; ++y) {
                    for (int x = 0; x < frame.width; ++x) {
                        Color32 p = RenderTests::PixelFromBottom(frame, x, y);
                        // Skips the black background and very faint edges. The red outline is
                        // bright enough to count as ink.
                        if (p.r + p.g + p.b < 60)
                            continue;
                        ++ink;
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                        minY = std::min(minY, y);
                        maxY = std::max(maxY, y);
                        // A pixel of slack for antialiasing; a few below, where this face's
                        // descenders reach past its stated descent.
                        const float below = 0.1f * static_cast<float>(s.size) * s.scale;
                        // The box runs from 150 down to 150 - size.y. At size 40 and scale 0.7 the
                        // room below it is 0.1 * 40 * 0.7 = 2.8 pixels.
                        if (x < left - 1 || x > left + size.x + 1 || y > 151 ||
                            y < 150 - size.y - below)
                            ++outside;
                    }
                }
                // Without enough ink the next check would pass on an empty frame.
                EXPECT_GT(ink, 200)
                    << "align " << static_cast<int>(align) << " outline " << outline;
                EXPECT_EQ(outside, 0)
                    << "size " << pixels << " scale " << scale << " align "
                    << static_cast<int>(align) << " outline " << outline << ": ink " << minX << ".."
                    << maxX << " x " << minY << ".." << maxY << ", box " << left << ".."
                    << left + size.x << " x " << 150 - size.y << "..150";
            }
        }
}

// A label growing from 60 % to full size keeps the glyphs it was first drawn with, and grows
// in proportion.
TEST(Text, AnAnimatedScaleKeepsItsGlyphs) {
    RenderTests::HeadlessDevice device(400, 200, Backend::OpenGL);
    ASSERT_TRUE(device.Open());
    TextStyle s = Body(56);
    s.outline = 4;
    s.scale = 0.6f;
    Vector2 small = Text::Draw(s, "Snip, style, smile!", {10.0f, 150.0f});
    Draw::Flush();
    // Taken after the flush, so the uploads for the first drawing are already counted.
    const int uploads = Atlas::Uploads();
    Vector2 full;
    for (int step = 1; step <= 10; ++step) {
        // Goes up in steps of 0.04 from 0.64 to 0.6 + 0.4 = 1.
        s.scale = 0.6f + 0.04f * static_cast<float>(step);
        full = Text::Draw(s, "Snip, style, smile!", {10.0f, 150.0f});
        Draw::Flush();
    }
    // An unchanged count means that none of the ten larger drawings put new glyphs in the atlas.
    EXPECT_EQ(Atlas::Uploads(), uploads);
    // The returned size includes the scale, so from 0.6 to 1 it grows by 1 / 0.6, about 1.667, in
    // both directions.
    EXPECT_NEAR(full.x / small.x, 1.0f / 0.6f, 0.01f);
    EXPECT_NEAR(full.y / small.y, 1.0f / 0.6f, 0.01f);
}

}  // namespace
