#include "draw/motion/track.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using Points = std::vector<Point>;

const MovingTRACK kCorner({{0, 0}, {100, 0}, {100, 50}});

TEST(SmoothPath, RoundsASmoothVertexAndKeepsTheEnds) {
    // With these points the curve is x = 128 t - 64 t^2, y = 64 t^2.
    const std::vector<PathVertex> vertices = {{{0, 0}, true}, {{64, 0}, true}, {{64, 64}, true}};
    EXPECT_EQ(pathFlattenPolygon(vertices, false),
              (Points{{0, 0}, {15, 1}, {28, 4}, {39, 9}, {48, 16}, {55, 25}, {60, 36}, {64, 64}}));
}

TEST(SmoothPath, AClosedOnePassesThroughTheMiddlesOfItsSides) {
    const Points ring = pathFlattenPolygon(
        PathVerticesOf(std::vector{0, 0, 80, 0, 80, 80, 0, 80}, std::vector{1, 1, 1, 1}), true);
    ASSERT_EQ(ring.size(), 32u);
    EXPECT_EQ((Points{ring[0], ring[8], ring[16], ring[24]}), (Points{{0, 40}, {40, 0}, {80, 40}, {40, 80}}));
}

TEST(Track, IsAnchoredAtEitherEnd) {
    // The flags fall short, and a coordinate is left over.
    const auto vertices = PathVerticesOf(std::vector{1, 2, 3, 4, 5, 6, 7}, std::vector{0});
    const auto pointsWith = [&](PathAnchor anchor) {
        const MovingTRACK track = pathBuildMovePath(vertices, {9, 9}, anchor);
        return Points(track.Points().begin(), track.Points().end());
    };
    EXPECT_EQ(pointsWith(PathAnchor::None), (Points{{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_EQ(pointsWith(PathAnchor::First), (Points{{9, 9}, {3, 4}, {5, 6}}));
    EXPECT_EQ(pointsWith(PathAnchor::Last), (Points{{1, 2}, {3, 4}, {9, 9}}));
}

TEST(Track, IsWalkedAtItsSpeed) {
    EXPECT_EQ(kCorner.GetSteps(200), 750);
    EXPECT_EQ(kCorner.GetSteps(0), 0x7FFFFFFF);
    EXPECT_EQ(kCorner.GetSteps(1'000'000), 1);
    const std::pair<int, Point> places[] = {
        {0, {0, 0}}, {250, {50, 0}}, {500, {100, 0}}, {750, {100, 50}}, {1000, {100, 100}}};
    for (const auto& [time, place] : places) EXPECT_EQ(kCorner.PointAtTime(time, 200), place) << time;
    EXPECT_EQ(kCorner.TurnAtTime(499, 200), 0);
    EXPECT_DOUBLE_EQ(kCorner.TurnAtTime(500, 200), std::numbers::pi / 2);
}

TEST(Track, FindsItsNearestPoint) {
    EXPECT_EQ(kCorner.NearestPoint({30, -20}), (Point{30, 0}));
    EXPECT_EQ(kCorner.NearestPoint({90, 40}), (Point{100, 40}));
    EXPECT_EQ(kCorner.NearestPoint({90, 10}), (Point{90, 0}));  // of equals the first
    EXPECT_EQ(kCorner.NearestPoint({500, 500}), (Point{100, 50}));
    EXPECT_EQ(pathNearestOnSegment({0, 0}, {10, 10}, {10, 0}), (Point{5, 5}));
}

TEST(Track, SurvivesTooFewPointsAndHugeNumbers) {
    const MovingTRACK resting = pathBuildMovePath({}, {7, 8}, PathAnchor::Last);
    EXPECT_EQ(resting.PointAtTime(100, 200), (Point{7, 8}));
    EXPECT_EQ(resting.NearestPoint({0, 0}), (Point{7, 8}));
    EXPECT_EQ(MovingTRACK().GetSteps(200), 1);
    EXPECT_EQ(MovingTRACK({{1, 1}, {1, 1}}).Length(), 1);

    const MovingTRACK vast({{INT32_MIN, 0}, {INT32_MAX, 0}, {INT32_MIN, 0}});
    EXPECT_EQ(vast.GetSteps(1), 0x7FFFFFFF);
    EXPECT_EQ(vast.PointAtTime(INT64_MAX, INT32_MIN).y, 0);
    EXPECT_EQ(kCorner.PointAtTime(250, -200), (Point{50, 0}));
}

}  // namespace
