#include "model/shapes/line_geometry.h"

#include <algorithm>
#include <cmath>

#include "model/shapes/shape_drawing.h"

namespace {

// Pointing along x, with the line's end at the origin:
//
//     (-5, -4)
//         \ ' - .
//       (0, 0)    (6, 0)
//         / . - '
//     (-5, 4)
constexpr std::array<Point, 5> arrowShapeTable = {{{0, 0}, {-5, 4}, {6, 0}, {-5, -4}, {0, 0}}};
constexpr std::array<double, kLargestArrow + 1> arrowScaleTable = {1.0, 1.0, 1.3, 1.6, 1.9, 2.2, 2.6};

Rect BoundsOf(std::span<const Point> points) {
    const Box box = grPointsBoundingBox(points);
    return Rect::Between(box.First(), box.Last());
}

Point Transposed(Point point) {
    return {point.y, point.x};
}

// Whether the endless, slanting line crosses the left or the right side of the box.
bool CrossesUprightSide(Point from, Point to, const Box& box) {
    const Point along = to - from;
    return std::ranges::any_of(std::array{box.x1, box.x2}, [&](int64_t x) {
        const int64_t y = along.y * (x - from.x) / along.x + from.y;
        return y >= box.y1 && y <= box.y2;
    });
}

// For each edge that crosses row y, the first pixel at or right of it; ascending.
std::vector<int64_t> CrossingsOfRow(std::span<const Point> outline, int64_t y) {
    std::vector<int64_t> crossings;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [upper, lower] =
            std::ranges::minmax(outline[i], outline[(i + 1) % outline.size()], {}, &Point::y);
        if (y < upper.y || y >= lower.y) continue;
        const Point back = upper - lower;
        crossings.push_back(upper.x - FloorDiv(back.x * (y - upper.y), -int64_t{back.y}));
    }
    std::ranges::sort(crossings);
    return crossings;
}

}  // namespace

std::array<Point, 5> geoLineEndPoints(Point at, Point direction, int32_t penWidth) {
    if (direction == Point{}) return {at, at, at, at, at};
    const double scale = arrowScaleTable[std::clamp(penWidth, 0, kLargestArrow)];
    const double length = std::hypot(direction.x, direction.y);
    const double cosine = scale * (direction.x / length);
    const double sine = scale * (direction.y / length);
    std::array<Point, 5> outline;
    std::ranges::transform(arrowShapeTable, outline.begin(), [&](Point shape) {
        return HalfUpPoint(shape.x * cosine - shape.y * sine + at.x,
                           shape.x * sine + shape.y * cosine + at.y);
    });
    return outline;
}

Rect LineTips::WithArrowheads(const Rect& area, int32_t penWidth) const {
    return area.United(BoundsOf(geoLineEndPoints(first, firstOutwards, penWidth)))
        .United(BoundsOf(geoLineEndPoints(last, lastOutwards, penWidth)));
}

void LineTips::DrawArrowheads(DeviceCONTEXT& device, LineEnd which, const Pen& pen) const {
    const auto draw = [&](Point at, Point direction) {
        const auto outline = geoLineEndPoints(at, direction, pen.width);
        fillDrawArea(device, SolidPaint(pen.ink.color), PathView{outline}, FillRule::Alternate);
    };
    if (which == LineEnd::AtLast || which == LineEnd::AtBoth) draw(last, lastOutwards);
    if (which == LineEnd::AtFirst || which == LineEnd::AtBoth) draw(first, firstOutwards);
}

bool geoLineHitsRect(Point from, Point to, int32_t width, const Rect& rect) {
    const Rect grown = rect.Inflated((width + 1) / 2, (width + 1) / 2);
    if (!Rect::Between(from, to).Normalized().Inflated(1, 1).Overlaps(grown)) return false;
    if (from.x == to.x) return grown.left < from.x && from.x < grown.right;
    if (from.y == to.y) return grown.top < from.y && from.y < grown.bottom;
    const Box transposed = Box::Between(Transposed(grown.TopLeft()), Transposed(grown.BottomRight()));
    return CrossesUprightSide(from, to, CornersOf(grown)) ||
           CrossesUprightSide(Transposed(from), Transposed(to), transposed);
}

bool PolygonHitsRect(std::span<const Point> outline, const Rect& rect) {
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        const std::vector<int64_t> crossings = CrossingsOfRow(outline, y);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            if (std::max<int64_t>(crossings[i], rect.left) < std::min<int64_t>(crossings[i + 1], rect.right))
                return true;
        }
    }
    return false;
}
