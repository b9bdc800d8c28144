/*
 * Pins down the polygon helpers on small hand-made outlines: point containment, the test for
 * simple loops, and simplification of closed paths. Points on an edge or vertex count as inside,
 * whichever way the loop is wound. With several loops, a point is inside when it is enclosed an
 * odd number of times.
 */
#include <gtest/gtest.h>

#include "engine/physics/polygon.h"
#include "engine/physics/simplify.h"

namespace {

using Engine::OutlinePath;
using Engine::OutlinePaths;
using Engine::Vector2;
namespace Polygon = Engine::Polygon;

// A concave "C" opening to the right: 4 × 4 with a 2 × 2 notch from (2, 1) to (4, 3).
const OutlinePath kC = {{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, 3}, {4, 3}, {4, 4}, {0, 4}};

TEST(PointInOutline, InteriorExteriorEdgesAndVertices) {
    struct Case {
        Vector2 p;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {{1, 2}, true, "interior of the back"},
        {{3, 0.5f}, true, "interior of the lower arm"},
        {{3, 2}, false, "inside the notch"},
        {{5, 2}, false, "right of everything"},
        {{-1, 2}, false, "left of everything"},
        {{1, -0.001f}, false, "just below"},
        {{2, 2}, true, "on the notch's back edge"},
        {{3, 1}, true, "on the notch's lower edge"},
        {{0, 2}, true, "on the left edge"},
        {{0, 0}, true, "on a convex vertex"},
        {{2, 1}, true, "on a concave vertex"},
        {{4, 3}, true, "on the vertex at the notch's mouth"},
        // Rays from these points pass exactly through vertices.
        {{-1, 1}, false, "level with two vertices, outside"},
        {{1, 1}, true, "level with a concave vertex, inside"},
        {{1, 3}, true, "level with two vertices, inside"},
        {{3, 3.5f}, true, "inside the upper arm"},
        {{-1, 4}, false, "level with the top edge, outside"},
        {{1, 4}, true, "on the top edge"},
        {{5, 4}, false, "level with the top edge, right of it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Polygon::Contains(kC, c.p), c.inside) << c.what;
        // The same points in the opposite order make a clockwise loop, and the answers must not
        // change.
        OutlinePath reversed(kC.rbegin(), kC.rend());
        EXPECT_EQ(Polygon::Contains(reversed, c.p), c.inside) << c.what << " (clockwise)";
    }
}

TEST(PointInOutline, HolesFollowTheEvenOddRule) {
    // Both loops run counter-clockwise, so the hole can only come from counting: (5, 5) is
    // enclosed twice, which is even and therefore outside.
    OutlinePaths ring = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}};
    EXPECT_TRUE(Polygon::Contains(ring, {1, 5}));
    EXPECT_FALSE(Polygon::Contains(ring, {5, 5}));
    EXPECT_TRUE(Polygon::Contains(ring, {3, 5})) << "the hole's edge belongs to the outline";
    // Two points enclose no area, so even the midpoint of the segment between them is not inside.
    EXPECT_FALSE(Polygon::Contains(OutlinePath{{0, 0}, {1, 1}}, {0.5f, 0.5f})) << "not a polygon";
}

TEST(Polygon, SimpleOrNot) {
    struct Case {
        OutlinePath path;
        bool simple;
        const char* what;
    };
    // The bow tie's edges cross at (1, 1). In the next case the vertex (2, 0) lies on the edge
    // from (0, 0) to (4, 0), so touching without crossing is enough to fail.
    const Case cases[] = {
        {kC, true, "concave C"},
        {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, false, "bow tie"},
        {{{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, false, "vertex touching an edge"},
        {{{0, 0}, {2, 0}, {1, 0}}, false, "folds back on itself"},
        {{{0, 0}, {1, 0}, {1, 0}, {0, 1}}, false, "repeated point"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Polygon::IsSimple(c.path), c.simple) << c.what;
}

TEST(Polygon, SimplifyKeepsCornersAndDropsPointsWithinTolerance) {
    // A square with extra points along its sides, one of them 0.05 off the line.
    OutlinePath dense = {{0, 0}, {1, 0}, {2, 0.05f}, {3, 0}, {4, 0}, {4, 2},
                         {4, 4}, {2, 4}, {0, 4},     {0, 2}, {0, 0}};
    // The 0.05 bump is within the tolerance of 0.1 and goes with the points on straight sides,
    // leaving the four corners.
    OutlinePath simple = Polygon::SimplifyClosed(dense, 0.1f);
    EXPECT_EQ(simple.size(), 4u);
    EXPECT_NEAR(Polygon::SignedArea(simple), 16.0f, 1e-4f);
    // Now the bump at (2, 0.05) is too far off the line to drop, and with it stay (1, 0) and (3,
    // 0): 4 + 3 = 7.
    EXPECT_EQ(Polygon::SimplifyClosed(dense, 0.01f).size(), 7u) << "the bump and its feet stay";
    // With no tolerance even points exactly on a side stay, so the 11 points lose only the
    // repeated (0, 0).
    EXPECT_EQ(Polygon::SimplifyClosed(dense, 0.0f).size(), 10u)
        << "only the closing duplicate goes";
}

}  // namespace
