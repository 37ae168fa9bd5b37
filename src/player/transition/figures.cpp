// Effects in which a figure grows or closes.

#include <cmath>

#include "player/transition/builders.h"

using platform::FillRule, platform::Region;

namespace effects {
namespace {

constexpr Point kCrackLine[] = {{44, 139},  {54, 163},  {68, 141},  {80, 182},  {95, 145},  {107, 173},
                                {118, 149}, {131, 175}, {143, 165}, {154, 179}, {167, 139}, {182, 161},
                                {185, 135}, {210, 171}, {235, 147}, {244, 167}};
// The exact bounds of kCrackLine, which CrackHalf subtracts and divides by. A point changed above
// must be matched here, or the line leaves the middle third.
constexpr Rect kCrackBox{44, 135, 244, 182};

// Notches and points in turn; the notches lie on a circle of 1000 design units.
constexpr double kStarUnit = 0.001;
constexpr struct {
    double x, y;
} kStar[] = {
    {0, 1000},      {-1538.842, 2118.034}, {-951.057, 309.017},  {-2489.898, -809.017}, {-587.785, -809.017},
    {0, -2618.034}, {587.785, -809.017},   {2489.898, -809.017}, {951.057, 309.017},    {1538.842, 2118.034}};

// Between a level edge and the crack's line, which runs through the middle third when not shifted.
Region CrackHalf(const EffectStep& s, int32_t edge, int32_t shift) {
    const int32_t third = s.height / 3;
    Outline outline{{s.left, edge}};
    for (const Point point : kCrackLine) {
        // With a height of 300 and no shift, the lowest point, 182, lands 100 + 100 * 47 / 47 =
        // 200 below the top.
        outline.push_back(
            {s.Column(point.x - kCrackBox.left, kCrackBox.Width()),
             s.top + third + s.Scale(third, point.y - kCrackBox.top, kCrackBox.Height()) + shift});
    }
    outline.push_back({s.right, edge});
    return s.Polygon(outline, FillRule::Alternate);
}

Outline DiamondAround(Point c, int32_t dx, int32_t dy) {
    return {{c.x - dx, c.y}, {c.x, c.y - dy}, {c.x + dx, c.y}, {c.x, c.y + dy}};
}

}  // namespace

Clip Crack(const EffectStep& s) {
    // The gap closes to 0, where both halves share one line. At a height of 300 it starts at 200,
    // which lifts the upper line wholly above the top.
    const int32_t way = 2 * (s.height / 3), gap = way - s.Part(way);
    return CrackHalf(s, s.top, -gap) | CrackHalf(s, s.bottom, gap);
}

// In the end its notches reach the corners.
Clip Star(const EffectStep& s) {
    const double halfDiagonal = std::hypot(s.width, s.height) / 2;
    const auto place = [&](double design, int32_t center) {
        // The product is already a double when it meets elapsed. Written as elapsed / total first,
        // an integer division would give 0 until the end.
        return Truncate32(design * halfDiagonal * s.elapsed / s.total * kStarUnit + center);
    };
    Outline outline;
    for (const auto [x, y] : kStar) outline.push_back({place(x, s.center.x), place(y, s.center.y)});
    return s.Polygon(outline);
}

// The two diagonals widen.
Clip Saltire(const EffectStep& s) {
    const int32_t dx = s.Part(s.width), dy = s.Part(s.height);
    // An empty region shows nothing, whereas std::nullopt stands for the whole area.
    if (dx == 0) return Region();
    const auto [l, t, r, b] = s.Area();
    const Point c = s.center;
    // In an area of 400 by 300, the notches reach the border at half time, with dx 200 and dy 150.
    // Later the outline crosses itself only outside the area.
    return s.Polygon({{c.x, c.y - dy},
                      {r - dx, t},
                      {r, t},
                      {r, t + dy},
                      {c.x + dx, c.y},
                      {r, b - dy},
                      {r, b},
                      {r - dx, b},
                      {c.x, c.y + dy},
                      {l + dx, b},
                      {l, b},
                      {l, b - dy},
                      {c.x - dx, c.y},
                      {l, t + dy},
                      {l, t},
                      {l + dx, t}});
}

Clip Diamond(const EffectStep& s) {
    // A corner lies half the width and half the height from the centre, so it is reached just at
    // the end, when 1/2 + 1/2 = 1.
    return s.Polygon(DiamondAround(s.center, s.Part(s.width), s.Part(s.height)));
}

Clip ThreeDiamonds(const EffectStep& s) {
    // The centres stand at 100, 300 and 500 of a width of 600. There dx ends at 900 / 4 = 225, so
    // that the diamonds overlap and cover the corners.
    const Point c = s.center, first{(2 * s.left + c.x) / 3, c.y}, last{(2 * s.right + c.x) / 3, c.y};
    const int32_t dx = s.Part((first.x - s.left) * 9) / 4, dy = s.Part(s.height);
    return s.Joined({DiamondAround(first, dx, dy), DiamondAround(c, dx, dy), DiamondAround(last, dx, dy)});
}

// Gathered towards the sides, it still hangs from the middle of the top and down to the bottom corners.
Clip DrapedCurtain(const EffectStep& s) {
    const int32_t open = s.Part(s.width) / 2, lift = s.Part(s.height) / 2;
    if (open == 0 || lift == 0) return Region();
    const Point c = s.center;
    // At the end the hem is at mid-height, the shoulder at the top and the outline is the area's
    // border.
    const int32_t hem = s.bottom - lift, shoulder = c.y - lift;
    return s.Polygon({{s.left, s.bottom},
                      {c.x - open, hem},
                      {c.x - open, shoulder},
                      {c.x, s.top},
                      {c.x + open, shoulder},
                      {c.x + open, hem},
                      {s.right, s.bottom}});
}

// It parts from the bottom up, straightens, and then slides aside.
Clip PartingCurtain(const EffectStep& s) {
    // Of a width of 600, pulled runs to 400. Up to 100 the slit rises, up to 200 only its top
    // widens, and then both ends move out to 300, half the width.
    const int32_t sixth = s.width / 6, pulled = s.Part(2 * sixth + s.width / 3);
    const int32_t x = s.center.x;
    if (pulled < sixth) {
        return s.Polygon({{x, s.bottom - s.Scale(s.height, pulled, sixth)},
                          {x - pulled, s.bottom},
                          {x + pulled, s.bottom}});
    }
    const int32_t atTop = pulled - sixth, atBottom = std::max(sixth, atTop);
    return s.Polygon(
        {{x - atBottom, s.bottom}, {x + atBottom, s.bottom}, {x + atTop, s.top}, {x - atTop, s.top}});
}

}  // namespace effects
