/*
 * Pins down the fixed-point, curve and matrix routines with small exact numbers, above all their
 * rounding, which differs from one routine to the next.
 */
#include "raster/math/fixed.h"

#include <gtest/gtest.h>

#include <climits>

#include "raster/math/bezier.h"
#include "raster/math/matrix.h"

TEST(FixedPoint, ProductsKeepAllTheirBits) {
    // The product, 10 to the 10th, does not fit 32 bits.
    EXPECT_EQ(gkMulDiv(100000, 100000, 1000), 10000000);
    EXPECT_EQ(gkMulDivRem(100000, 100000, 999).remainder, 10);
    EXPECT_EQ(gkMulDivDiff(100000, 100000, 90000, 100000, 1000), 1000000);
    EXPECT_EQ(gkMulSubShift(1 << 20, 1 << 20, 1 << 19, 1 << 20, 32 + 16), 1 << 23);
    EXPECT_EQ(gkShlDiv(96000, 16, 72000), 87381);
    EXPECT_EQ(gkCompareProducts(65536, 65536, 65535, 65537), 1);
    // A quotient too large is held at INT_MAX, and division by zero gives 0.
    EXPECT_EQ(gkMulDiv(INT_MAX, INT_MAX, 1), INT_MAX);
    EXPECT_EQ(gkMulDiv(5, 5, 0), 0);
}

TEST(FixedPoint, EachRoutineRoundsItsOwnWay) {
    // Exact halves tell the ways apart: -2.5 becomes -2 when cut off, -3 when rounded away from
    // zero or shifted.
    EXPECT_EQ(gkMulDiv(-5, 1, 2), -2);
    EXPECT_EQ(gkMulDivRound(5, 1, 2), 3);
    EXPECT_EQ(gkMulDivRound(-5, 1, 2), -3);
    EXPECT_EQ(gkMulDivRound(5, 1, -2), -3);
    EXPECT_EQ(gkMulDivRound(4, 1, 3), 1);
    EXPECT_EQ(gkMulShift(-5, 1, 1), -3);
    EXPECT_EQ(gkMulFix14(-5, kFix14One / 2), -2);
    EXPECT_EQ(gkMulFix24(5, kFix24One / 2), 3);
    EXPECT_EQ(PixelOf(Point{128, -128}), (Point{1, 0}));
}

TEST(FixedPoint, SharesAddUpToTheTotal) {
    SharePool pool{10, 3};
    // Each share is the rest divided by the count left: 10 / 3, 7 / 2, 4 / 1, then nothing.
    EXPECT_EQ(gkTakeShare(pool, 1), 3);
    EXPECT_EQ(gkTakeShare(pool, 1), 3);
    EXPECT_EQ(gkTakeShare(pool, 1), 4);
    EXPECT_EQ(gkTakeShare(pool, 1), 0);
    EXPECT_EQ(pool.count, 0);
}

TEST(Bezier, PointsLieOnTheCurve) {
    // At a quarter: 150 from the middle point and 100 from the last.
    EXPECT_EQ(gkBezierPoint2(0, 400, 1600, kFix24One / 4), 250);
    EXPECT_EQ(gkBezierPoint3(0, 640, 1280, 6400, kFix24One / 4), 550);

    const auto thirds = gkSplitCubicThirds({{{0, 0}, {0, 270}, {270, 270}, {270, 0}}});
    EXPECT_EQ(thirds[3], (Point{70, 180}));
    EXPECT_EQ(thirds[6], (Point{200, 180}));
    EXPECT_EQ(gkCubicAtThird(0, 0, 270, 270), 70);
    // The inverse: a control value of 270 makes the curve pass 180 at both thirds.
    EXPECT_EQ(gkCubicCtlThird(0, 180, 180, 0), 270);
}

TEST(Matrices, RecordTurnsAboutItsSourceAndMovesToItsTarget) {
    Point points[] = {{13, 10}, {10, 11}};
    // (13, 10) is (3, 0) from the source point; half of 3 rounds to 2 and goes to y.
    gkTransformPoints(points, {{100, 200}, {10, 10}, {0, -kFix24One, kFix24One / 2, 0}});
    EXPECT_EQ(points[0], (Point{100, 202}));
    EXPECT_EQ(points[1], (Point{99, 200}));
}

TEST(Matrices, DeviceMatrixRoundsHalfAwayFromZero) {
    EXPECT_EQ(grTransformPoint({-1, 1}, {.a = 0.5f, .d = 0.5f}), (Point{-1, 1}));
    EXPECT_EQ(grTransformPoint({1, 2}, {0, 1, -1, 0, 10, 20}), (Point{8, 21}));
}
