#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/rect_packer.h"

using Engine::RectInt;
using Engine::Render::RectPacker;
using From = RectPacker::From;

namespace {

bool Overlap(const RectInt& _a, const RectInt& _b) {
    return _a.x < _b.x + _b.width && _b.x < _a.x + _a.width && _a.y < _b.y + _b.height &&
           _b.y < _a.y + _a.height;
}

struct Ask {
    int width, height;
    bool fits;
    From side = From::Top;
};

struct PackCase {
    std::string name;
    int width, height;
    std::vector<Ask> asks;
    int topRows, bottomRows;  // at the end
};

class RectPackerCases : public ::testing::TestWithParam<PackCase> {};

// Whatever the order and side, placed rectangles stay inside the area and never overlap; a
// refusal changes nothing, so what comes after still packs tightly.
TEST_P(RectPackerCases, PlacesWithoutOverlapAndRefusesWhatDoesNotFit) {
    const PackCase& c = GetParam();
    RectPacker packer(c.width, c.height);
    std::vector<RectInt> placed;
    for (size_t i = 0; i < c.asks.size(); ++i) {
        const Ask& ask = c.asks[i];
        SCOPED_TRACE("ask " + std::to_string(i));
        int x = -1, y = -1;
        ASSERT_EQ(packer.Place(ask.width, ask.height, ask.side, x, y), ask.fits);
        if (!ask.fits)
            continue;
        const RectInt r{x, y, ask.width, ask.height};
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        EXPECT_LE(x + r.width, c.width);
        EXPECT_LE(y + r.height, c.height);
        for (const RectInt& other : placed)
            EXPECT_FALSE(Overlap(r, other)) << x << "," << y;
        placed.push_back(r);
    }
    EXPECT_EQ(packer.TopRows(), c.topRows);
    EXPECT_EQ(packer.BottomRows(), c.bottomRows);
}

INSTANTIATE_TEST_SUITE_P(
    Packs, RectPackerCases,
    ::testing::Values(
        // Short rectangles after a tall one go beside it, not under it.
        PackCase{"ShortOnesBesideATallOne",
                 100,
                 200,
                 {{60, 100, true}, {40, 50, true}, {40, 50, true}, {40, 1, true}},
                 101,
                 0},
        // A tall one after short ones takes the rest of their row.
        PackCase{"TallOneBesideShortOnes",
                 100,
                 200,
                 {{30, 20, true}, {30, 20, true}, {40, 90, true}, {60, 70, true}},
                 90,
                 0},
        PackCase{"ExactFillThenNothing",
                 100,
                 100,
                 {{50, 100, true}, {50, 100, true}, {1, 1, false}, {1, 1, false, From::Bottom}},
                 100,
                 0},
        PackCase{"TooWideOrTooTall",
                 100,
                 100,
                 {{101, 1, false}, {1, 101, false, From::Bottom}, {0, 5, false}, {100, 100, true}},
                 100,
                 0},
        // Rectangles from the bottom stop those from the top, and the other way round.
        PackCase{"TopAndBottomMeet",
                 100,
                 100,
                 {{100, 40, true, From::Bottom}, {100, 70, false}, {100, 60, true}, {1, 1, false}},
                 60,
                 40},
        // From the bottom into the room beside a tall one from the top.
        PackCase{"BottomOnesBesideATallTopOne",
                 100,
                 100,
                 {{60, 100, true},
                  {40, 20, true},
                  {40, 81, false, From::Bottom},
                  {40, 80, true, From::Bottom},
                  {1, 1, false, From::Bottom}},
                 100,
                 80}),
    [](const auto& _info) { return _info.param.name; });

}  // namespace
