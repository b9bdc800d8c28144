/*
 * Checks a path through points that each carry a parameter value. Evaluate finds the segment
 * around the given parameter and returns the position on it, held at the end points outside the
 * range. Building calls can be chained, OrderPoints sorts by parameter, and SetCurvature bends
 * segments by means of control points.
 */
#include <gtest/gtest.h>

#include "framework/device/spline.h"

namespace {

using Engine::Vector3;
using Vesk::Spline;

void ExpectNear(Vector3 _actual, Vector3 _expected, const char* _what) {
    EXPECT_NEAR(_actual.x, _expected.x, 1e-3f) << _what;
    EXPECT_NEAR(_actual.y, _expected.y, 1e-3f) << _what;
    EXPECT_NEAR(_actual.z, _expected.z, 1e-3f) << _what;
}

TEST(Spline, StraightWithoutCurvatureAndClampedAtTheEnds) {
    Spline s = Spline::CreateSpline()
                   .AddPoint({0, 0, 0}, 0.0f)
                   .AddPoint({10, 0, 0}, 1.0f)
                   .AddPoint({10, 10, 0}, 2.0f);
    struct Case {
        float at;
        Vector3 expected;
        const char* what;
    };
    // The parameter is measured within its segment: 1.5 is half way from 1 to 2, so y is half of
    // 10.
    const Case cases[] = {
        {-1.0f, {0, 0, 0}, "before the first point"},
        {0.5f, {5, 0, 0}, "middle of the first segment"},
        {1.5f, {10, 5, 0}, "middle of the second segment"},
        {3.0f, {10, 10, 0}, "after the last point"},
    };
    for (const Case& c : cases)
        ExpectNear(s.Evaluate(c.at), c.expected, c.what);
    // A spline without points gives the origin.
    ExpectNear(Spline().Evaluate(0.3f), {0, 0, 0}, "no points");
}

TEST(Spline, OrderPointsSortsByParameter) {
    Spline s;
    s.AddPoint({2, 0, 0}, 2.0f).AddPoint({0, 0, 0}, 0.0f).AddPoint({1, 0, 0}, 1.0f).OrderPoints();
    ASSERT_EQ(s.Points().size(), 3u);
    EXPECT_EQ(s.Points()[0].at, 0.0f);
    EXPECT_EQ(s.Points()[2].at, 2.0f);
}

TEST(Spline, CurvatureBendsSegmentsSidewaysInTheirPlane) {
    Spline s;
    s.AddPoint({0, 0, 0}, 0.0f)
        .AddPoint({10, 0, 0}, 1.0f)
        .AddPoint({10, 10, 0}, 2.0f)
        .SetCurvature(1.0f);
    // The points turn left in the z = 0 plane; the bend leaves them in it and keeps the ends.
    Vector3 mid = s.Evaluate(0.5f);
    EXPECT_NEAR(mid.z, 0.0f, 1e-4f);
    // The straight middle would have y = 0. The absolute value leaves open which side the bend
    // takes.
    EXPECT_GT(std::abs(mid.y), 0.5f);
    ExpectNear(s.Evaluate(1.0f), {10, 0, 0}, "through the inner point");
    EXPECT_EQ(s.Points()[0].control, (Vector3{0, 0, 0})) << "the first point is never bent";
}

TEST(Spline, QuadraticClampsItsParameter) {
    // The control point is the last argument: half way, a and b weigh a quarter each and c a half,
    // so x = 0.5 + 0.5 and y = 1.
    Vector3 a{0, 0, 0}, b{2, 0, 0}, c{1, 2, 0};
    ExpectNear(Spline::EvaluateQuadratic(a, b, c, 0.5f), {1, 1, 0}, "half way");
    ExpectNear(Spline::EvaluateQuadratic(a, b, c, -2.0f), a, "below 0");
    ExpectNear(Spline::EvaluateQuadratic(a, b, c, 5.0f), b, "above 1");
}

}  // namespace
