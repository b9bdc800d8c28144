/*
 * Checks the triangle lists made by Fill by measuring them, so the way a shape is cut into
 * triangles can change freely. An outline from RectPolygon or RoundedRect goes into Fill with its
 * bounding rectangle. Area then tells how much is covered, and the Inside helper tells whether the
 * cover lies at the correct end or in the correct sector.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_geometry.h"

namespace {

using namespace Engine::UI::UiGeometry;
using Engine::Rect;
using Engine::Vector2;

// Takes the list as consecutive triples and compares the side of each edge the point lies on. Only
// mixed signs reject it, so either winding works and a point on an edge counts as inside.
bool Inside(const std::vector<Vector2>& _triangles, Vector2 _p) {
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        Vector2 a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        float d1 = Vector2::Cross(b - a, _p - a), d2 = Vector2::Cross(c - b, _p - b),
              d3 = Vector2::Cross(a - c, _p - c);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos))
            return true;
    }
    return false;
}

TEST(FillGeometry, FilledAreaIsTheAskedFractionOfTheShape) {
    const Rect square{-50, -50, 100, 100};
    const Rect wide{10, 20, 300, 80};
    struct Case {
        const char* what;
        Rect rect;
        FillMethod method;
        float amount;
        bool fromEnd;
        float fraction;  // of the rectangle's area
        Vector2 filledPoint, emptyPoint;
    };
    // The square is centred on the origin, so the signs of a point name its quadrant. Radial fills
    // start at the top and run clockwise with y up: an eighth covers 45 degrees, which takes in
    // (10, 40) at about 14 degrees from the top but not (40, 10) at about 76. The first row fills
    // 90 of 300 units, from x = 10 to x = 100.
    const Case cases[] = {
        {"horizontal 30 %", wide, FillMethod::Horizontal, 0.3f, false, 0.3f, {50, 60}, {150, 60}},
        {"horizontal from the right",
         wide,
         FillMethod::Horizontal,
         0.25f,
         true,
         0.25f,
         {300, 60},
         {100, 60}},
        {"vertical half", wide, FillMethod::Vertical, 0.5f, false, 0.5f, {100, 30}, {100, 90}},
        {"radial quarter", square, FillMethod::Radial360, 0.25f, false, 0.25f, {20, 20}, {-20, 20}},
        {"radial half", square, FillMethod::Radial360, 0.5f, false, 0.5f, {20, -20}, {-20, -20}},
        {"radial three quarters",
         square,
         FillMethod::Radial360,
         0.75f,
         false,
         0.75f,
         {-20, -20},
         {-20, 20}},
        {"radial quarter anticlockwise",
         square,
         FillMethod::Radial360,
         0.25f,
         true,
         0.25f,
         {-20, 20},
         {20, 20}},
        {"radial eighth", square, FillMethod::Radial360, 0.125f, false, 0.125f, {10, 40}, {40, 10}},
        {"empty", wide, FillMethod::Horizontal, 0.0f, false, 0.0f, {-1e6f, 0}, {50, 60}},
        {"past full clamps", wide, FillMethod::Radial360, 1.5f, false, 1.0f, {50, 60}, {-1e6f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto triangles = Fill(RectPolygon(c.rect), c.rect, c.method, c.amount, c.fromEnd);
        EXPECT_NEAR(Area(triangles), c.fraction * c.rect.width * c.rect.height, 0.5f);
        // An empty fill has no filled point and a full one has no empty point, so the -1e6
        // coordinates in those rows are never tested.
        if (c.fraction > 0) {
            EXPECT_TRUE(Inside(triangles, c.filledPoint));
        }
        if (c.fraction < 1) {
            EXPECT_FALSE(Inside(triangles, c.emptyPoint));
        }
    }
}

TEST(FillGeometry, RoundedCornersCutTheCornersAndShrinkToFit) {
    const Rect r{0, 0, 200, 100};
    auto full = Fill(RoundedRect(r, 36), r, FillMethod::None, 1.0f);
    // Four quarter circles missing from the corners: (4 - pi) r^2, within the segment error.
    float expected = 200 * 100 - (4 - Engine::kPi) * 36 * 36;
    // Rounding removes about 1112 of 20000 units while the tolerance is about 189, so square
    // corners would fail here.
    EXPECT_NEAR(Area(full), expected, expected * 0.01f);
    EXPECT_FALSE(Inside(full, {2, 2}));
    EXPECT_TRUE(Inside(full, {100, 2}));
    // A radius larger than half the height makes a pill.
    auto pill = Fill(RoundedRect(r, 500), r, FillMethod::None, 1.0f);
    // The radius of 500 is cut to 50, half the height, leaving a 100 by 100 middle and two half
    // discs.
    float pillArea = 100 * 100 + Engine::kPi * 50 * 50;
    EXPECT_NEAR(Area(pill), pillArea, pillArea * 0.01f);
    // Where arcs meet on a side of no length the point is kept once: a pill and a disc.
    for (const auto& [shape, radius] :
         {std::pair{r, 500.0f}, std::pair{Rect{0, 0, 900, 900}, 450.0f}}) {
        const auto outline = RoundedRect(shape, radius);
        for (size_t i = 0; i < outline.size(); ++i) {
            // The modulo pairs the last point with the first, so a duplicate where the outline
            // closes is found too.
            const Engine::Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
            EXPECT_GT(std::abs(a.x - b.x) + std::abs(a.y - b.y), 0.01f)
                << shape.width << " point " << i;
        }
    }
    // Horizontal fill of a rounded shape keeps its left rounding.
    auto half = Fill(RoundedRect(r, 36), r, FillMethod::Horizontal, 0.5f);
    EXPECT_NEAR(Area(half), expected / 2, expected * 0.01f);
}

}  // namespace
