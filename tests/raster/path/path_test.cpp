/*
 * Holds path geometry to integer coordinates worked out by hand: shapes built as cubics or as
 * quadratic spline points, the box and reversal of a path, its refinement, and the outline that a
 * curve sweeps along an offset. A path is a list of points with one flag to each. Lists are
 * compared exactly and in order, so rounding, starting point and direction of travel are all fixed
 * here.
 */
#include <gtest/gtest.h>

#include "kernel_testing.h"
#include "raster/path/sweep.h"

using Bytes = std::vector<uint8_t>;

TEST(Shapes, RoundedBoxesHaveQuarterArcsAtTheirCorners) {
    const PointPath ellipse = gkRoundRectPath({100, 50, 0, 0}, kWholeEllipseRadius);
    // One starting point and three for each of four cubic quarters. Asserted, as the reads below
    // would run past the end of a shorter list.
    ASSERT_EQ(ellipse.Size(), 13u);
    // Control points lie about 0.552 of a radius along the tangents: 25 - 13.8 gives 11, and 50 -
    // 27.6 gives 22.
    EXPECT_EQ(Points(ellipse.points.begin(), ellipse.points.begin() + 4),
              (Points{{0, 25}, {0, 11}, {22, 0}, {50, 0}}));
    EXPECT_EQ(ellipse.points.back(), (Point{0, 25}));

    // Too large a radius is cut to half the shorter side, here 25, so the top edge runs straight
    // from x = 25 to 75.
    const PointPath rounded = gkRoundRectPath({0, 0, 100, 50}, 999);
    ASSERT_EQ(rounded.Size(), 16u);
    EXPECT_EQ(Points(rounded.points.begin(), rounded.points.begin() + 5),
              (Points{{0, 25}, {0, 11}, {11, 0}, {25, 0}, {75, 0}}));
}

TEST(Shapes, ArcsRunBackwardsAndAreCutAtTheQuadrants) {
    const Box box{-100, -100, 100, 100};
    // Angles grow anticlockwise with y pointing down, and the path starts at the second one: from
    // the top to the right.
    EXPECT_EQ(gkArcPath(box, {0, kQuarterTurn}).points, (Points{{0, -99}, {55, -100}, {100, -55}, {100, 0}}));
    // Equal angles leave one point here, but mean the whole ellipse to gkEllipsePolygon.
    EXPECT_EQ(gkArcPath(box, {}).Size(), 1u);

    // An eighth of a circle has its control points 0.265 radii along the tangents.
    EXPECT_EQ(gkArcPath(box.Moved({100, 100}), {45 * kOneDegree, -225 * kOneDegree}).points,
              (Points{{29, 29}, {48, 11}, {73, 0}, {100, 0}, {127, 0}, {152, 11}, {171, 29}}));
}

TEST(Shapes, LargerEllipsesGetMoreSplinePoints) {
    // One spline point for each piece and two ends: 8, 12, 16 and 24 pieces.
    for (const auto& [radius, count] : {std::pair{150, 10u}, {151, 14u}, {1001, 18u}, {5001, 26u}}) {
        EXPECT_EQ(gkEllipsePolygon({{}, {radius, 1}}, {}, 60, 1).size(), count);
    }
    EXPECT_EQ(gkEllipsePolygon({{100, 100}, {100, 50}}, {0, kQuarterTurn}, 3, 1),
              (Points{{100, 50}, {200, 50}, {200, 100}}));
}

TEST(Shapes, AWholeCirclesSplinePointsAreTheCornersOfTheOctagonAroundIt) {
    // Radius 100 gives eight pieces: the ends at 0 degrees, and the corners of the octagon whose sides
    // touch the circle at the pieces' ends, from 337.5 degrees down, 41.42 = 100 tan 22.5 degrees.
    EXPECT_EQ(gkEllipsePolygon({{200, 200}, {100, 100}}, {}, 60, 1), (Points{{300, 200},
                                                                             {300, 241},
                                                                             {241, 300},
                                                                             {159, 300},
                                                                             {100, 241},
                                                                             {100, 159},
                                                                             {159, 100},
                                                                             {241, 100},
                                                                             {300, 159},
                                                                             {300, 200}}));
}

TEST(Shapes, SplinePointsBeyondThe32BitRangeStayAtItsEnd) {
    // The octagon's corners of the circle of radius 100, as above, around a centre so near the end of the
    // range that the corners on its right lie beyond it.
    constexpr int64_t kCentre = INT32_MAX - 50;
    const Points offsets{{100, 0},    {100, 41},   {41, 100},  {-41, 100}, {-100, 41},
                         {-100, -41}, {-41, -100}, {41, -100}, {100, -41}, {100, 0}};
    Points expected;
    for (const Point offset : offsets) {
        // Summed in 64 bits, as 32 would overflow before the clamp. An offset of 41 stays 9 short
        // of the end; 100 is cut back by 50.
        expected.push_back({Wrap32(std::min<int64_t>(kCentre + offset.x, INT32_MAX)),
                            Wrap32(std::min<int64_t>(kCentre + offset.y, INT32_MAX))});
    }
    EXPECT_EQ(gkEllipsePolygon({{Wrap32(kCentre), Wrap32(kCentre)}, {100, 100}}, {}, 60, 1), expected);
}

TEST(PointPath, ThePathsBoxHugsCubics) {
    const Points arch{{0, 0}, {0, 270}, {270, 270}, {270, 0}};
    EXPECT_EQ(grPointsBoundingBox(arch), (Box{0, 0, 270, 270}));
    // The curve itself peaks at 3/4 of 270 = 202.5; the control points of its middle third reach
    // 180 + 30 = 210.
    EXPECT_EQ(grPathBoundingBox({arch, Bytes{6, 4, 4, 4}}), (Box{0, 0, 270, 210}));
}

TEST(PointPath, ReversingKeepsQuadraticRunsApart) {
    Points points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    Bytes flags{6, 8, 8, 10, 8};
    gkReversePoints(points, flags);
    gkReverseFlags(flags);
    EXPECT_EQ(points.front(), (Point{4, 0}));
    // The leading 6 stays in front while the four flags after it are mirrored.
    EXPECT_EQ(flags, (Bytes{6, 8, 10, 8, 8}));
}

TEST(Refining, LinesBecomeCubicsAndQuadraticsAreHalved) {
    EXPECT_EQ(grRefinePath(PolygonOf({{0, 0}, {9, 3}}), true).points,
              (Points{{0, 0}, {3, 1}, {6, 2}, {9, 3}, {6, 2}, {3, 1}, {0, 0}}));

    const PointPath run = grRefinePath({Points{{0, 0}, {0, 8}, {8, 8}, {8, 0}}, Bytes{6, 8, 8, 8}}, false);
    // The run's implied middle point (4, 8) is no longer stored after halving either: it lies
    // midway between (2, 8) and (6, 8).
    EXPECT_EQ(run.points, (Points{{0, 0}, {0, 4}, {2, 8}, {6, 8}, {8, 4}, {8, 0}}));
    EXPECT_EQ(run.flags, (Bytes{6, 10, 8, 8, 8, 8}));
}

TEST(Sweeping, CurvesAreCutWhereTheyRunAlongTheOffset) {
    const QuadraticCurve arch{{{0, 0}, {50, 100}, {100, 0}}};
    const auto down = grSweepQuadratic(arch, {0, 7});
    ASSERT_EQ(down.size(), 1u);
    // Out along the curve, then back along its copy moved by the offset, joined by a line (flag
    // 2).
    EXPECT_EQ(down[0].points, (Points{{0, 0}, {50, 100}, {100, 0}, {100, 7}, {50, 107}, {0, 7}}));
    EXPECT_EQ(down[0].flags, (Bytes{6, 8, 8, 2, 8, 8}));

    const auto across = grSweepQuadratic(arch, {7, 0});
    ASSERT_EQ(across.size(), 2u);
    // The arch is level at t = 0.5, along this offset, so it is cut there, at (50, 50).
    EXPECT_EQ(across[0].points, (Points{{0, 0}, {25, 50}, {50, 50}, {57, 50}, {32, 50}, {7, 0}}));

    // y = 900 t (1 - t) (1 - 2 t) has its extremes of 86.6 at t = 0.211 and 0.789.
    const auto wave = grSweepCubic({{{0, 100}, {100, 400}, {200, -200}, {300, 100}}}, {7, 0});
    ASSERT_EQ(wave.size(), 3u);
    // The middle piece runs between the extremes: x = 300 t gives 63 and 237, y = 100 ± 86.6 gives
    // 187 and 13.
    EXPECT_EQ(wave[1].points[0], (Point{63, 187}));
    EXPECT_EQ(wave[1].points[3], (Point{237, 13}));
}
