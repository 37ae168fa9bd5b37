// Effects whose edge turns about a point. The tip of a fan runs along the area's border at an even pace.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "player/transition/builders.h"

namespace effects {

// About the top left corner: down the right edge, then back along the bottom.
Clip CornerFan(const EffectStep& s) {
    const int32_t way = s.width + s.height;
    const int32_t downTime = s.Scale(s.total, s.height, way), backTime = s.Scale(s.total, s.width, way);
    if (s.elapsed < downTime) {
        return s.Polygon(
            {{s.left, s.top}, {s.right, s.top}, {s.right, s.top + s.Scale(s.height, s.elapsed, downTime)}});
    }
    const int32_t back = std::min(s.Scale(s.width, s.elapsed - downTime, backTime), s.width);
    return s.Polygon({{s.left, s.top}, {s.right, s.top}, {s.right, s.bottom}, {s.right - back, s.bottom}});
}

// Two tips, from the middle of the bottom edge up both sides to the middle of the top.
Clip CenterFan(const EffectStep& s) {
    const int32_t way = s.width + s.height;
    const int32_t halfEdgeTime = s.Scale(s.total, s.width, 2 * way),
                  sideTime = s.Scale(s.total, s.height, way);
    const Point c = s.center, bottomLeft{s.left, s.bottom}, bottomRight{s.right, s.bottom};
    if (s.elapsed < halfEdgeTime) {
        const int32_t open = s.Scale(s.width, s.elapsed, 2 * halfEdgeTime);
        return s.Polygon({c, {c.x - open, s.bottom}, {c.x + open, s.bottom}});
    }
    const int32_t sinceCorners = s.elapsed - halfEdgeTime;
    if (sinceCorners < sideTime) {
        const int32_t y = s.bottom - s.Scale(s.height, sinceCorners, sideTime);
        return s.Polygon({c, {s.left, y}, bottomLeft, bottomRight, {s.right, y}});
    }
    const int32_t closed = std::min(s.Scale(s.width, sinceCorners - sideTime, 2 * halfEdgeTime), s.width / 2);
    return s.Polygon({c,
                      {s.left + closed, s.top},
                      {s.left, s.top},
                      bottomLeft,
                      bottomRight,
                      {s.right, s.top},
                      {s.right - closed, s.top}});
}

// Clockwise from the middle of the left edge.
Clip OneWayFan(const EffectStep& s) {
    constexpr int32_t kWholeWay = 1024;
    const Point start{s.left, s.center.y};
    const struct {
        Point end;
        int32_t length;
    } legs[] = {{{s.left, s.top}, s.height / 2},
                {{s.right, s.top}, s.width},
                {{s.right, s.bottom}, s.height},
                {{s.left, s.bottom}, s.width},
                {start, s.height / 2}};

    Outline outline{s.center, start};
    int32_t toGo = s.Part(kWholeWay);
    for (const auto& [end, length] : legs) {
        const int32_t share = s.Scale(length, kWholeWay, 2 * (s.width + s.height));
        if (toGo < share) {
            const Point from = outline.back();
            outline.push_back(
                from + Point{s.Scale(end.x - from.x, toGo, share), s.Scale(end.y - from.y, toGo, share)});
            return s.Polygon(outline);
        }
        outline.push_back(end);
        toGo -= share;
    }
    return std::nullopt;
}

// Three turns of an arm that lengthens evenly, and reaches the corners just before its third turn does.
Clip Spiral(const EffectStep& s) {
    constexpr int32_t kTurn = 3600, kStride = 50;  // tenths of a degree
    constexpr double kRadians = 2 * std::numbers::pi / kTurn;
    const int32_t reach = Truncate32((std::hypot(s.width, s.height) + 1) / 2);
    const int32_t angleAtReach = Truncate32(std::atan2(s.height, s.width) / kRadians + 2 * kTurn - kStride);
    const auto tipAt = [&](int32_t angle) {
        const int32_t length = s.Scale(reach, angle, angleAtReach);
        return Point{Truncate32(std::cos(angle * kRadians) * length + s.center.x),
                     Truncate32(std::sin(angle * kRadians) * length + s.center.y)};
    };

    const int32_t end = s.Part(3 * kTurn);
    Outline outline{s.center};
    for (int32_t angle = 0; angle < end; angle += kStride) outline.push_back(tipAt(angle));
    outline.push_back(tipAt(end));
    return s.Polygon(outline);
}

Clip Pinwheel(const EffectStep& s) {
    const int32_t across = s.Part(s.width), down = s.Part(s.height);
    const Point tip{s.width / 4 + across / 4, s.height / 4 + down / 4}, notch{across / 2, down / 2};
    Outline outline{{-tip.x, -tip.y}, {notch.x, -notch.y}, {tip.x, -tip.y}, {notch.x, notch.y},
                    {tip.x, tip.y},   {-notch.x, notch.y}, {-tip.x, tip.y}, {-notch.x, -notch.y}};
    for (Point& point : outline) point += s.center;
    return s.Polygon(outline);
}

// A blade opens clockwise from each corner and from the middle of each edge.
Clip EightBlades(const EffectStep& s) {
    const int32_t dx = s.Part(s.width), dy = s.Part(s.height);
    if (dx == 0) return platform::Region();
    const Point c = s.center;
    const struct {
        Point start, opening;
    } blades[] = {{{s.left, c.y}, {0, -dy}},   {{s.left, s.top}, {dx, 0}},    {{c.x, s.top}, {dx, 0}},
                  {{s.right, s.top}, {0, dy}}, {{s.right, c.y}, {0, dy}},     {{s.right, s.bottom}, {-dx, 0}},
                  {{c.x, s.bottom}, {-dx, 0}}, {{s.left, s.bottom}, {0, -dy}}};
    std::vector<Outline> outlines;
    for (const auto& [start, opening] : blades) outlines.push_back({c, start, start + opening});
    return s.Joined(outlines);
}

}  // namespace effects
