/*
 * Draws small test images, traces their alpha into closed loops and checks the loops in local
 * units. Pixel sizes are divided by the frame's pixels per unit and measured from its pivot, so
 * the expected numbers come from the shapes' known pixel geometry. Outer boundaries come back
 * counter-clockwise and holes the other way round. Specks, faint pixels and unusable input must
 * add no loop.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/physics/outline_tracer.h"
#include "engine/physics/shape_images.h"

namespace {

using Engine::OutlinePaths;
using Engine::SpriteFrame;
using Engine::Vector2;
namespace Polygon = Engine::Polygon;

// 10 pixels per unit, pivot at the centre.
const SpriteFrame kFrame{{0.5f, 0.5f}, 10.0f};

TEST(OutlineTracer, FilledShapesGiveOneLoopWithTheirAreaAndFewVertices) {
    struct Case {
        const char* name;
        Engine::Image image;
        float area;  // units²
        size_t minVertices, maxVertices;
    };
    // Areas in pixels are divided by 10² to give units²: the C's 3000 px² become 30. The disc has
    // a range of vertex counts because a curve can be simplified in several ways, while the
    // straight-sided shapes must end up with exactly their corners.
    const Case cases[] = {
        {"disc of radius 4", PhysicsTest::Disc(100, 40.0f), Engine::kPi * 16.0f, 12, 40},
        {"square of side 6", PhysicsTest::Square(100, 60.0f), 36.0f, 4, 4},
        {"concave C", PhysicsTest::LetterC(), 30.0f, 8, 8},
    };
    for (const Case& c : cases) {
        OutlinePaths loops = Engine::Outline::Trace(c.image, kFrame, 0.05f);
        // This has to stop the test on a wrong count, because the lines below read loops[0].
        ASSERT_EQ(loops.size(), 1u) << c.name;
        EXPECT_GE(loops[0].size(), c.minVertices) << c.name;
        EXPECT_LE(loops[0].size(), c.maxVertices) << c.name;
        // Hard corners lose a half-pixel chamfer to the contour, which the simplified loop
        // keeps one end of.
        EXPECT_NEAR(Polygon::SignedArea(loops[0]), c.area, c.area * 0.02f)
            << c.name << ": counter-clockwise, area within 2 %";
        EXPECT_TRUE(Polygon::IsSimple(loops[0])) << c.name;
    }
}

TEST(OutlineTracer, DiscVerticesLieOnTheEdgeOfTheArt) {
    OutlinePaths loops = Engine::Outline::Trace(PhysicsTest::Disc(100, 40.0f), kFrame, 0.05f);
    ASSERT_EQ(loops.size(), 1u);
    for (Vector2 p : loops[0])
        EXPECT_NEAR(p.Length(), 4.0f, 0.06f) << p.x << ", " << p.y;
}

TEST(OutlineTracer, SquareCornersSitWhereThePivotPutsThem) {
    struct Case {
        Vector2 pivot;
        Vector2 lowerLeft;  // of the square, in local units
    };
    // 100 px image, square from pixel 20 to 80.
    const Case cases[] = {{{0.5f, 0.5f}, {-3, -3}}, {{0, 0}, {2, 2}}, {{1, 0.5f}, {-8, -3}}};
    // A corner is (pixel - pivot × 100) / 10. With the pivot at (1, 0.5) the lower left pixel
    // corner (20, 20) gives (-80, -30) / 10 = (-8, -3). The size stays 6 whatever the pivot.
    for (const Case& c : cases) {
        OutlinePaths loops =
            Engine::Outline::Trace(PhysicsTest::Square(100, 60.0f), {c.pivot, 10.0f}, 0.05f);
        ASSERT_EQ(loops.size(), 1u);
        Engine::Rect b = Polygon::Bounds(loops);
        EXPECT_NEAR(b.x, c.lowerLeft.x, 0.05f);
        EXPECT_NEAR(b.y, c.lowerLeft.y, 0.05f);
        EXPECT_NEAR(b.width, 6.0f, 0.1f);
        EXPECT_NEAR(b.height, 6.0f, 0.1f);
    }
}

TEST(OutlineTracer, RingGivesAnOuterLoopAndAHoleWoundTheOtherWay) {
    Engine::Image ring = PhysicsTest::CoverageImage(100, 100, [](float x, float y) {
        float d2 = (x - 50) * (x - 50) + (y - 50) * (y - 50);
        return d2 <= 40 * 40 && d2 >= 20 * 20;
    });
    OutlinePaths loops = Engine::Outline::Trace(ring, kFrame, 0.05f);
    ASSERT_EQ(loops.size(), 2u);
    float a0 = Polygon::SignedArea(loops[0]), a1 = Polygon::SignedArea(loops[1]);
    // The product is negative only if the signs differ, so the check does not depend on which loop
    // comes first.
    EXPECT_LT(a0 * a1, 0.0f) << "one loop each way round";
    // Radii of 40 and 20 pixels are 4 and 2 units, so the band covers about 37.7 units² once the
    // hole is taken off.
    EXPECT_NEAR(Polygon::Area(loops), Engine::kPi * (16.0f - 4.0f), 0.5f);
    EXPECT_FALSE(Polygon::Contains(loops, {0, 0})) << "the hole is outside";
    // A point 3 units out lies between the two radii, in the solid band.
    EXPECT_TRUE(Polygon::Contains(loops, {3, 0}));
}

TEST(OutlineTracer, StrayPixelsAndHalfTransparentPixelsAreNotOutlined) {
    Engine::Image clean = PhysicsTest::Square(40, 20.0f);
    // A copy, so that the clean image can serve as the reference below. The added pixels lie
    // outside the square, which spans pixels 10 to 30.
    Engine::Image noisy = clean;
    noisy.At(1, 1).a = 255;  // a single stray pixel
    for (int x = 30; x < 38; ++x) {
        noisy.At(x, 35).a = 127;  // just below the threshold
    }
    OutlinePaths loops = Engine::Outline::Trace(noisy, kFrame, 0.05f);
    ASSERT_EQ(loops.size(), 1u);
    // Exact equality: the noise must not shift even one vertex of the real outline.
    EXPECT_EQ(loops, Engine::Outline::Trace(clean, kFrame, 0.05f));
}

TEST(OutlineTracer, UnusableImagesGiveNoOutline) {
    Engine::Image empty;
    Engine::Image clear = PhysicsTest::CoverageImage(8, 8, [](float, float) { return false; });
    Engine::Image square = PhysicsTest::Square(20, 10.0f);
    Engine::Image shortPixels = square;
    // Width and height still claim 20 × 20 = 400 pixels, but only 10 are stored.
    shortPixels.pixels.resize(10);
    Engine::LogCapture log;
    EXPECT_TRUE(Engine::Outline::Trace(empty, kFrame, 0.05f).empty());
    EXPECT_TRUE(Engine::Outline::Trace(clear, kFrame, 0.05f).empty());
    // Zero pixels per unit gives no scale to turn pixels into units.
    EXPECT_TRUE(Engine::Outline::Trace(square, {{0.5f, 0.5f}, 0.0f}, 0.05f).empty());
    EXPECT_TRUE(Engine::Outline::Trace(shortPixels, kFrame, 0.05f).empty());
    // Four calls return nothing but only two of them warn, so some empty results count as
    // ordinary. The capture has to exist before the calls to see the warnings.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

}  // namespace
