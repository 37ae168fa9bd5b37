// What lines and polylines share: arrowheads, and the hit tests of segments. All in pixels.
#pragma once

#include <array>

#include "model/shapes/draw_object.h"

class DeviceCONTEXT;

// The closed outline of an arrowhead at `at` that points along `direction`, for a pen that wide.
constexpr int32_t kLargestArrow = 6;
std::array<Point, 5> geoLineEndPoints(Point at, Point direction, int32_t penWidth);

// The two ends of a line or path, each with the direction in which the path runs out there.
struct LineTips {
    Point first;
    Point firstOutwards;
    Point last;
    Point lastOutwards;

    // `area` with both arrowheads, whether they are drawn or not.
    Rect WithArrowheads(const Rect& area, int32_t penWidth) const;
    void DrawArrowheads(DeviceCONTEXT& device, LineEnd which, const Pen& pen) const;
};

// Whether a segment of that width meets the rectangle.
bool geoLineHitsRect(Point from, Point to, int32_t width, const Rect& rect);

// Whether the even-odd inside of the closed outline meets the rectangle. The pixels are those of
// Region::Polygon, but only the rectangle's rows are worked out: a whole region can take gigabytes.
bool PolygonHitsRect(std::span<const Point> outline, const Rect& rect);
