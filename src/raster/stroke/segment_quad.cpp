#include "raster/stroke/segment_quad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "raster/math/direction.h"
#include "raster/scan/span_batch.h"

namespace {

enum Corner : size_t { kOuterStart, kInnerStart, kInnerEnd, kOuterEnd };

using Axis = int32_t Point::*;

// The shift that puts the middle between two edges where the middle of as many pixels as lie between them
// (at least one) lies nearest.
int64_t SnapShift(int64_t edge1, int64_t edge2) {
    const int64_t middle = (edge1 + edge2) >> 1;
    return NearestRunMiddle(middle, std::max(PixelOf(std::abs(edge1 - edge2)), 1)) - middle;
}

// The first whole pixel at or after a 24.8 position.
int64_t FirstPixelFrom(int64_t subpixels) {
    return -((-subpixels) >> kSubpixelBits);
}

// Moves a corner along the segment, but not past the corner at the other end of its side.
void Slide(int32_t& corner, int64_t shift, int32_t opposite) {
    const int32_t moved = Saturate32(corner + shift);
    corner = corner < opposite   ? std::min(moved, opposite)
             : corner > opposite ? std::max(moved, opposite)
                                 : corner;
}

// Moves the two corners at one end across the segment. They slide along the end line, which a slanting
// neighbour shares.
void ShiftEnd(Point& outer, Point& inner, Axis across, Axis along, int64_t shift) {
    const int64_t endAcross = int64_t{inner.*across} - outer.*across;
    const int64_t endAlong = int64_t{inner.*along} - outer.*along;
    const int64_t slide = endAcross == 0 ? 0 : shift * endAlong / endAcross;
    for (Point* corner : {&outer, &inner}) {
        corner->*across = Saturate32(corner->*across + shift);
        corner->*along = Saturate32(corner->*along + slide);
    }
}

void Snap(Quadrilateral& q, Axis across, Axis along, bool snapStart, bool snapEnd) {
    const int64_t shift = SnapShift(q[kOuterStart].*across, q[kInnerEnd].*across);
    ShiftEnd(q[kOuterStart], q[kInnerStart], across, along, shift);
    ShiftEnd(q[kOuterEnd], q[kInnerEnd], across, along, shift);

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
    return (origin + start * ((Vector2D::Of(q[kInnerEnd]) - origin).Cross(end) / start.Cross(end)))
        .NearestSubpixel();
}

}  // namespace

int64_t NearestRunMiddle(int64_t middle, int64_t pixels) {
    if (pixels % 2 != 0) return int64_t{PixelOf(middle)} * kOnePixel;
    // Half-way between two pixel centres, rounded down from a centre.
    return ((middle - 1) >> kSubpixelBits) * kOnePixel + kHalfPixel;
}

void gkSnapQuad(Quadrilateral& corners, SnapFlags flags) {
    if (flags.segment.sameX) {
        Snap(corners, &Point::x, &Point::y, flags.previous.sameY, flags.next.sameY);
    } else if (flags.segment.sameY) {
        Snap(corners, &Point::y, &Point::x, flags.previous.sameX, flags.next.sameX);
    }
}

void gkSnapSharedEnd(Point& outer, Point& inner, Alignment neighbour) {
    // The corners lie on the neighbour's two edges, whose positions decide its shift.
    const auto snap = [&](Axis across, Axis along) {
        ShiftEnd(outer, inner, across, along, SnapShift(outer.*across, inner.*across));
    };
    if (neighbour.sameX) {
        snap(&Point::x, &Point::y);
    } else if (neighbour.sameY) {
        snap(&Point::y, &Point::x);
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

void FillInsideQuad(DeviceCONTEXT& device, std::span<const Point> corners, Ink ink) {
    if (corners.size() < 3) return;
    const Box bounds = grPointsBoundingBox(corners);
    const Box visible = device.VisibleBox();
    const int64_t top = std::max<int64_t>(FirstPixelFrom(bounds.y1), visible.y1);
    const int64_t bottom = std::min<int64_t>(FirstPixelFrom(bounds.y2) - 1, visible.y2);
    SpanBatch batch(device, ink);
    for (int64_t row = top; row <= bottom; ++row) {
        // Where the row's centre line enters and leaves the polygon.
        const double y = static_cast<double>(row * kOnePixel);
        double left = std::numeric_limits<double>::infinity(), right = -left;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vector2D a = Vector2D::Of(corners[i]);
            const Vector2D b = Vector2D::Of(corners[(i + 1) % corners.size()]);
            if (std::min(a.y, b.y) > y || std::max(a.y, b.y) < y) continue;
            const double x = a.y == b.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            const double other = a.y == b.y ? b.x : x;
            left = std::min({left, x, other});
            right = std::max({right, x, other});
        }
        if (left > right) continue;
        const int64_t first =
            std::max<int64_t>(static_cast<int64_t>(std::ceil(left / kOnePixel)), visible.x1);
        const int64_t last =
            std::min<int64_t>(static_cast<int64_t>(std::ceil(right / kOnePixel)) - 1, visible.x2);
        if (first <= last)
            batch.Add(static_cast<int32_t>(row), {static_cast<int32_t>(first), static_cast<int32_t>(last)});
    }
}
