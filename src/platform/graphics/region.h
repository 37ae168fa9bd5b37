// A set of pixels, kept as rectangles in horizontal bands. Shapes are cut to +-kReach, which no
// surface exceeds, so their cost does not grow with absurd coordinates.
#pragma once

#include <span>
#include <vector>

#include "platform/base/geometry.h"

namespace platform {

enum class FillRule { Alternate, Winding };

class Region {
public:
    static constexpr int32_t kReach = 32768;

    Region() = default;
    // The corners of these three may be given in any order.
    Region(const Rect& rect);
    static Region Ellipse(const Rect& box);
    // `corner` is the size of the whole ellipse whose quarters round the corners.
    static Region RoundedRect(const Rect& box, Size corner);

    // Closed by itself. Pixel (x, y) is inside when the point (x, y) is, or lies on a left or top edge;
    // so the polygon of a rectangle's corners is that rectangle.
    static Region Polygon(std::span<const Point> points, FillRule rule);
    // Several outlines judged together by the one rule.
    static Region Polygons(std::span<const std::vector<Point>> outlines, FillRule rule);

    bool Empty() const { return rects_.empty(); }
    Rect Bounds() const { return bounds_; }
    bool Contains(Point point) const;
    bool Overlaps(const Rect& rect) const;

    // Top to bottom, then left to right. Rectangles of one band have the same top and bottom.
    std::span<const Rect> Rects() const { return rects_; }
    // The bands that meet rows top..bottom-1.
    std::span<const Rect> RectsInRows(int32_t top, int32_t bottom) const;

    Region operator|(const Region& other) const;
    Region operator&(const Region& other) const;
    Region operator-(const Region& other) const;
    Region operator^(const Region& other) const;
    Region& operator|=(const Region& other) { return *this = *this | other; }
    Region& operator&=(const Region& other) { return *this = *this & other; }
    Region& operator-=(const Region& other) { return *this = *this - other; }
    [[nodiscard]] Region Moved(Point by) const;

    bool operator==(const Region&) const = default;

private:
    friend class RegionBuilder;

    std::vector<Rect> rects_;
    Rect bounds_;
};

}  // namespace platform
