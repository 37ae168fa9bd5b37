// The kernel's rectangles and row spans. Unlike a Rect, they include both of their ends.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/geometry.h"

// The columns x1..x2 of one row.
struct RowSpan {
    // The default is the single column 0, not an empty span.
    int32_t x1 = 0;
    int32_t x2 = 0;

    constexpr bool operator==(const RowSpan&) const = default;
    constexpr bool Empty() const { return x2 < x1; }
    [[nodiscard]] constexpr RowSpan United(RowSpan other) const {
        // Empty spans get no special treatment: {5, 4} united with {0, 0} gives {0, 4}.
        return {std::min(x1, other.x1), std::max(x2, other.x2)};
    }
    [[nodiscard]] constexpr RowSpan Intersected(RowSpan other) const {
        return {std::max(x1, other.x1), std::min(x2, other.x2)};
    }
};

struct Box {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;

    static constexpr Box Between(Point first, Point last) { return {first.x, first.y, last.x, last.y}; }
    static constexpr Box Covering(const Rect& rect) {
        // A Rect from (0, 0) to (10, 5) becomes columns 0..9 and rows 0..4; one without width or
        // height becomes an Empty() box.
        return Between(rect.TopLeft(), rect.BottomRight() - Point{1, 1});
    }
    constexpr Rect AsRect() const { return Rect::Between(First(), Last() + Point{1, 1}); }

    constexpr bool operator==(const Box&) const = default;
    constexpr Point First() const { return {x1, y1}; }
    constexpr Point Last() const { return {x2, y2}; }
    constexpr RowSpan Columns() const { return {x1, x2}; }
    // Subtracted in 64 bits, as the full range has 2^32 columns; the result then stops at the
    // 32-bit limit. An empty box can give zero or a negative width.
    constexpr int32_t Width() const { return Saturate32(int64_t{x2} - x1 + 1); }
    constexpr int32_t Height() const { return Saturate32(int64_t{y2} - y1 + 1); }
    constexpr bool Empty() const { return x2 < x1 || y2 < y1; }
    constexpr bool Contains(Point p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }

    // With x1 <= x2 and y1 <= y2.
    [[nodiscard]] constexpr Box Ordered() const {
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
    [[nodiscard]] constexpr Box Moved(Point by) const { return Between(First() + by, Last() + by); }
    [[nodiscard]] constexpr Box Inflated(int32_t dx, int32_t dy) const {
        return Between(First() - Point{dx, dy}, Last() + Point{dx, dy});
    }
    // Empty() when the two do not meet.
    [[nodiscard]] constexpr Box Intersected(const Box& other) const {
        return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2),
                std::min(y2, other.y2)};
    }
    [[nodiscard]] constexpr Box Including(Point p) const {
        return {std::min(x1, p.x), std::min(y1, p.y), std::max(x2, p.x), std::max(y2, p.y)};
    }
};

constexpr bool gkRectsIntersect(const Box& a, const Box& b) {
    // Ends are inclusive, so 0..4 and 4..8 meet, while 0..4 and 5..9 do not.
    return !a.Intersected(b).Empty();
}

// Whether both points lie beyond the same side of the box.
constexpr bool gkSegmentOutsideRect(Point p, Point q, const Box& box) {
    // Ordered() is needed because the points may come in any order. False does not prove that the
    // segment meets the box: (0, 0) to (10, 10) misses columns 8..9 of rows 0..1, yet its bounding
    // box overlaps them.
    return !gkRectsIntersect(Box::Between(p, q).Ordered(), box);
}
