/*
 * Checks regions against a slow but simple test of single points. Random polygons are built under
 * both fill rules and combined, and each point in and around them must be inside exactly when the
 * count from WindingAt says so. Round and huge shapes are checked at chosen points near their
 * edges.
 */
#include "platform/graphics/region.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

// The crossings at or left of the point, counted with their direction.
int WindingAt(const std::vector<Point>& polygon, Point p) {
    int winding = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const int direction = a.y < b.y ? 1 : -1;
        if (a.y > b.y) std::swap(a, b);
        // The upper end belongs to an edge and the lower does not, so a corner shared by two edges
        // is not counted twice and level edges never count. Multiplying out avoids division: for
        // the edge (0, 0) to (4, 2) and the point (2, 1), 4 >= 4 holds, so a point on the edge
        // counts as crossed.
        if (p.y >= a.y && p.y < b.y && (p.x - a.x) * (b.y - a.y) >= (b.x - a.x) * (p.y - a.y))
            winding += direction;
    }
    return winding;
}

TEST(Region, RandomPolygonsAndTheirCombinationsAgreeWithCountingCrossings) {
    std::mt19937 random(7);
    const auto anyPolygon = [&] {
        std::vector<Point> points(3 + random() % 6);
        for (Point& p : points)
            p = {static_cast<int>(random() % 30) - 10, static_cast<int>(random() % 30) - 10};
        return points;
    };
    for (int round = 0; round < 60; ++round) {
        const std::vector<Point> first = anyPolygon(), second = anyPolygon();
        const Region a = Region::Polygon(first, FillRule::Winding),
                     b = Region::Polygon(second, FillRule::Alternate);
        const Region regions[] = {a, b, a | b, a & b, a - b, a ^ b};
        for (Point p{-11, -11}; p.y < 21; p = p.x < 21 ? Point{p.x + 1, p.y} : Point{-11, p.y + 1}) {
            // Each crossing changes the winding by one, so its parity is that of the number of
            // crossings, also when it is negative.
            const bool inA = WindingAt(first, p) != 0, inB = WindingAt(second, p) % 2 != 0;
            const bool expected[] = {inA, inB, inA || inB, inA && inB, inA && !inB, inA != inB};
            for (size_t i = 0; i < std::size(regions); ++i)
                ASSERT_EQ(regions[i].Contains(p), expected[i]) << round;
        }
        EXPECT_EQ((a - b) | (a & b), a);
        EXPECT_EQ(a.Moved({5, -9}).Moved({-5, 9}), a);
    }
}

TEST(Region, RoundShapes) {
    const Region circle = Region::Ellipse({0, 0, 4, 4});
    EXPECT_EQ(circle, Region({1, 0, 3, 4}) | Rect({0, 1, 4, 3}));

    const Region card = Region::RoundedRect({0, 0, 100, 60}, {40, 40});
    EXPECT_EQ(card.Bounds(), (Rect{0, 0, 100, 60}));
    // Each corner is a circle of radius 20, which meets the diagonal 5.86 pixels in.
    EXPECT_TRUE(card.Contains({6, 6}) && card.Contains({93, 53}));
    // Pixels count by their centres: 5.5 lies outside the arc and 6.5 inside.
    EXPECT_FALSE(card.Contains({5, 5}) || card.Contains({94, 54}));
}

TEST(Region, HugeShapesAreCutToItsReach) {
    const Point triangle[] = {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}};
    const Region below = Region::Polygon(triangle, FillRule::Winding);
    EXPECT_TRUE(below.Contains({99, 100}));
    // On the diagonal both the left edge and the slanting one are crossed, and they cancel out.
    EXPECT_FALSE(below.Contains({100, 100}));
    EXPECT_TRUE(Region::Ellipse({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}).Contains({0, 0}));
}

}  // namespace
}  // namespace platform
