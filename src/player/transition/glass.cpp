// A cloth goes to and fro over the area and once round its border, and the picture shows where it has been.

#include <algorithm>

#include "player/transition/builders.h"

namespace effects {
namespace {

constexpr Size kDesignFrame{540, 400};

constexpr Point kCloth[] = {{-23, -60}, {-23, -41}, {-30, -35}, {-30, -15}, {-43, -1}, {-38, 24},
                            {-20, 32},  {-18, 43},  {3, 50},    {18, 45},   {45, 38},  {45, 8},
                            {33, -9},   {29, -43},  {17, -54},  {7, -69},   {-10, -68}};

// Distances add up the rounded lengths of the legs, as 100 from (65, 105) to (153, 58). They must
// keep rising, since WipedUpTo divides by their differences.
constexpr struct Waypoint {
    Point at;
    int32_t distance;  // along the path
} kPath[] = {
    {{65, 105}, 0},     {{153, 58}, 100},   {{266, 37}, 215},   {{382, 53}, 332},   {{509, 118}, 475},
    {{382, 94}, 604},   {{259, 101}, 727},  {{128, 156}, 869},  {{9, 277}, 1039},   {{122, 205}, 1173},
    {{237, 166}, 1294}, {{363, 177}, 1420}, {{452, 219}, 1518}, {{370, 215}, 1600}, {{260, 220}, 1710},
    {{147, 275}, 1836}, {{83, 342}, 1929},  {{161, 310}, 2013}, {{255, 289}, 2109}, {{371, 302}, 2226},
    {{510, 361}, 2377}, {{37, 361}, 2850},  {{37, 37}, 3174},   {{506, 37}, 3643},  {{506, 323}, 3929},
};
constexpr int32_t kPathLength = std::end(kPath)[-1].distance;

Outline ClothAt(Point at) {
    Outline outline;
    for (const Point point : kCloth) outline.push_back(at + point);
    return outline;
}

// What lies between the cloth's outermost points on either side of its motion.
Outline Sweep(Point from, Point to) {
    const Point motion = to - from;
    // The cross product with the motion tells how far a point lies to either side of it. For a
    // motion of (100, 0) the extremes are (3, 50) with -5000 and (7, -69) with 6900.
    const auto [one, other] =
        std::ranges::minmax(kCloth, {}, [motion](Point p) { return p.x * motion.y - p.y * motion.x; });
    return {from + one, from + other, to + other, to + one};
}

Clip WipedUpTo(const EffectStep& s, int32_t distance) {
    // The time is tested and not the distance, which at this moment is 0 one way but the whole
    // path the other.
    if (s.elapsed == 0) return platform::Region();
    std::vector<Outline> outlines{ClothAt(kPath[0].at)};
    // A distance of 150 takes the first leg whole, 100, and 50 of the second's 115. Legs that
    // start further on are left out.
    for (size_t leg = 1; leg < std::size(kPath) && kPath[leg - 1].distance < distance; ++leg) {
        const Waypoint &from = kPath[leg - 1], &to = kPath[leg];
        const int32_t length = to.distance - from.distance, gone = std::min(distance - from.distance, length);
        const Point way = to.at - from.at;
        const Point reached = from.at + Point{s.Scale(way.x, gone, length), s.Scale(way.y, gone, length)};
        outlines.push_back(Sweep(from.at, reached));
        outlines.push_back(ClothAt(reached));
    }
    // Scaled only now, so that the path and the cloth are worked out in design units whatever the
    // area's size.
    for (Outline& outline : outlines) {
        for (Point& p : outline) p = {s.Column(p.x, kDesignFrame.width), s.Row(p.y, kDesignFrame.height)};
    }
    return s.Joined(outlines);
}

}  // namespace

Clip WipeGlass(const EffectStep& s) {
    return WipedUpTo(s, s.Part(kPathLength));
}

// As elapsed grows, the distance falls from the whole path to 0.
Clip WipeGlassBackwards(const EffectStep& s) {
    return WipedUpTo(s, s.Scale(kPathLength, s.total - s.elapsed, s.total));
}

}  // namespace effects
