/*
 * Checks the inset operation, which moves an outline inward by a distance, or outward when that
 * distance is negative. Hand-written polygons and one traced disc go in. The result is judged by
 * geometry, not by an exact vertex list: distance to the original boundary, area, loop count and
 * winding. ExpectInsetOf holds the checks shared by the area and splitting tests.
 */
#include <gtest/gtest.h>

#include "engine/physics/inset.h"
#include "engine/physics/outline_tracer.h"
#include "engine/physics/shape_images.h"

namespace {

using Engine::OutlinePath;
using Engine::OutlinePaths;
using Engine::Vector2;
namespace Polygon = Engine::Polygon;

// Counter-clockwise square of side 6 centred on the origin, so its area is 36 and its deepest
// point is 3 from the edge.
const OutlinePath kSquare = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
// Area 12: the full 4 × 4 less a 2 × 2 notch. The corners at (2, 1) and (2, 3) are the concave
// ones.
const OutlinePath kC = {{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, 3}, {4, 3}, {4, 4}, {0, 4}};

// Every vertex of the inset lies inside the original at about the offset from its boundary,
// the inset's edges do too (checked at their midpoints), and every loop is simple.
void ExpectInsetOf(const OutlinePaths& _original, const OutlinePaths& _inset, float _offset,
                   float _slack, const char* _what) {
    // An empty inset would pass the loops below without a single check. The ASSERT leaves only
    // this helper, so the calling test carries on.
    ASSERT_FALSE(_inset.empty()) << _what;
    for (const OutlinePath& loop : _inset) {
        EXPECT_TRUE(Polygon::IsSimple(loop)) << _what;
        for (size_t i = 0; i < loop.size(); ++i) {
            // The modulo pairs the last vertex with the first, so the closing edge is checked too.
            Vector2 mid = (loop[i] + loop[(i + 1) % loop.size()]) * 0.5f;
            for (Vector2 p : {loop[i], mid}) {
                EXPECT_TRUE(Polygon::Contains(_original, p)) << _what;
                EXPECT_NEAR(Polygon::DistanceToBoundary(_original, p), _offset, _slack)
                    << _what << " at " << p.x << ", " << p.y;
            }
        }
    }
}

TEST(InsetOutline, LiesInsideAtAboutTheOffset) {
    struct Case {
        const char* what;
        OutlinePaths original;
        float offset;
        float area;  // expected area of the inset
    };
    // The square keeps a side of 6 - 2 × 0.5 = 5. For the C, 3.5² less a widened notch of 2 × 2.5
    // is 7.25, and rounding at the two concave corners adds about 0.03.
    const Case cases[] = {
        {"square", {kSquare}, 0.5f, 25.0f},
        {"concave C", {kC}, 0.25f, 7.28f},
        // The hole grows and the outer boundary shrinks.
        {"square ring", {kSquare, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}}, 0.25f, 30.25f - 6.25f},
    };
    for (const Case& c : cases) {
        OutlinePaths inset = Engine::Outline::Inset(c.original, c.offset, 0.02f);
        ExpectInsetOf(c.original, inset, c.offset, 0.06f, c.what);
        EXPECT_NEAR(Polygon::Area(inset), c.area, c.area * 0.03f) << c.what;
    }
}

TEST(InsetOutline, ConvexCornersStaySharpAndSimplifyingKeepsThemFew) {
    OutlinePaths inset = Engine::Outline::Inset({kSquare}, 0.5f, 0.05f);
    ASSERT_EQ(inset.size(), 1u);
    EXPECT_EQ(inset[0].size(), 4u);
    Engine::Rect b = Polygon::Bounds(inset);
    EXPECT_NEAR(b.x, -2.5f, 0.05f);
    EXPECT_NEAR(b.width, 5.0f, 0.1f);
}

TEST(InsetOutline, TracedDiscShrinksToACircleOfTheSmallerRadius) {
    OutlinePaths traced =
        Engine::Outline::Trace(PhysicsTest::Disc(100, 40.0f), {{0.5f, 0.5f}, 10.0f}, 0.05f);
    OutlinePaths inset = Engine::Outline::Inset(traced, 0.5f, 0.05f);
    ASSERT_EQ(inset.size(), 1u);
    // The radius of 40 pixels is 4 units at 10 pixels per unit; taking off 0.5 leaves 3.5.
    for (Vector2 p : inset[0])
        EXPECT_NEAR(p.Length(), 3.5f, 0.08f);
    EXPECT_GT(Polygon::SignedArea(inset[0]), 0.0f) << "still counter-clockwise";
}

TEST(InsetOutline, ThinPartsVanishAndAWaistSplits) {
    // Two 2 × 2 squares joined by a 0.4 wide bridge.
    OutlinePath dumbbell = {{0, 0}, {2, 0}, {2, 0.8f}, {3, 0.8f}, {3, 0}, {5, 0},
                            {5, 2}, {3, 2}, {3, 1.2f}, {2, 1.2f}, {2, 2}, {0, 2}};
    // The bridge is 0.2 from its middle to its edge, less than the offset of 0.3, so it disappears
    // and leaves one loop per square.
    OutlinePaths inset = Engine::Outline::Inset({dumbbell}, 0.3f, 0.02f);
    EXPECT_EQ(inset.size(), 2u);
    ExpectInsetOf({dumbbell}, inset, 0.3f, 0.06f, "dumbbell");
    EXPECT_TRUE(Engine::Outline::Inset({kSquare}, 3.5f, 0.02f).empty()) << "nothing is that deep";
    EXPECT_TRUE(Engine::Outline::Inset({}, 0.5f, 0.02f).empty());
}

TEST(InsetOutline, NegativeOffsetGrowsTheOutline) {
    OutlinePaths grown = Engine::Outline::Inset({kSquare}, -0.5f, 0.02f);
    ASSERT_EQ(grown.size(), 1u);
    for (Vector2 p : grown[0]) {
        EXPECT_FALSE(Polygon::Contains(OutlinePaths{kSquare}, p));
        EXPECT_NEAR(Polygon::DistanceToBoundary({kSquare}, p), 0.5f, 0.06f);
    }
}

}  // namespace
