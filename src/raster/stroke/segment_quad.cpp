#include "raster/stroke/segment_quad.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "raster/math/direction.h"

namespace {

enum Corner : size_t { kOuterStart, kInnerStart, kInnerEnd, kOuterEnd };

using Axis = int32_t Point::*;

// The shift that puts the middle between two edges on a pixel centre when they cover an odd number of
// pixels, both edges included, and between two pixels when they cover an even number.
int64_t SnapShift(int64_t edge1, int64_t edge2) {
    const int64_t pixels = PixelOf(std::abs(edge1 - edge2)) + 1;
    const int64_t middle = (edge1 + edge2) >> 1;
    const int64_t phase = pixels % 2 == 0 ? kHalfPixel : 0;
    return int64_t{PixelOf(middle - phase)} * kOnePixel + phase - middle;
}

// Moves a corner along the segment, but not past the corner at the other end of its side.
void Slide(int32_t& corner, int64_t shift, int32_t opposite) {
    const int32_t moved = Saturate32(corner + shift);
    corner = corner < opposite   ? std::min(moved, opposite)
             : corner > opposite ? std::max(moved, opposite)
                                 : corner;
}

void Snap(Quadrilateral& q, Axis across, Axis along, bool snapStart, bool snapEnd) {
    const int64_t shift = SnapShift(q[kOuterStart].*across, q[kInnerEnd].*across);
    for (Point& corner : q) corner.*across = Saturate32(corner.*across + shift);

    const auto snapPair = [&](Corner outer, Corner inner, Corner oppositeOuter, Corner oppositeInner) {
        const int64_t slide = SnapShift(q[outer].*along, q[inner].*along);
        Slide(q[outer].*along, slide, q[oppositeOuter].*along);
        Slide(q[inner].*along, slide, q[oppositeInner].*along);
    };
    if (snapStart) snapPair(kOuterStart, kInnerStart, kOuterEnd, kInnerEnd);
    if (snapEnd) snapPair(kOuterEnd, kInnerEnd, kOuterStart, kInnerStart);
}

bool TurnsClockwise(Point a, Point b, Point c) {
    return (Int128{b.x} - a.x) * (int64_t{c.y} - b.y) > (Int128{b.y} - a.y) * (int64_t{c.x} - b.x);
}

// Where the lines through the two ends meet.
std::optional<Point> grIntersectEdges(const Quadrilateral& q) {
    constexpr double kParallel = 1e-8;
    const Vector2D origin = Vector2D::Of(q[kOuterStart]);
    const Vector2D start = Vector2D::Of(q[kInnerStart]) - origin;
    const Vector2D end = Vector2D::Of(q[kOuterEnd]) - Vector2D::Of(q[kInnerEnd]);
    if (std::abs(start.Cross(end)) < kParallel) return std::nullopt;
    return (origin + start * ((Vector2D::Of(q[kInnerEnd]) - origin).Cross(end) / start.Cross(end))).HalfUp();
}

}  // namespace

void gkSnapQuad(Quadrilateral& corners, SnapFlags flags) {
    if (flags.segment.sameX) {
        Snap(corners, &Point::x, &Point::y, flags.previous.sameY, flags.next.sameY);
    } else if (flags.segment.sameY) {
        Snap(corners, &Point::y, &Point::x, flags.previous.sameX, flags.next.sameX);
    }
}

std::span<const Point> grFixQuad(Quadrilateral& q) {
    const bool outerReversed = TurnsClockwise(q[kOuterEnd], q[kOuterStart], q[kInnerStart]);
    const bool innerReversed = TurnsClockwise(q[kOuterStart], q[kInnerStart], q[kInnerEnd]);
    if (outerReversed == innerReversed) return std::span(q).first(outerReversed ? 0 : q.size());

    const Corner replaced = outerReversed ? kOuterStart : kInnerStart;
    q[replaced] = grIntersectEdges(q).value_or(q[replaced]);
    if (innerReversed) q[kInnerEnd] = q[kOuterEnd];
    return std::span(q).first(3);
}
