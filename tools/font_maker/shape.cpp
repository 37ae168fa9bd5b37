#include "font_maker/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

template <class Move>
Shape Mapped(Shape shape, Move move) {
    for (Contour& contour : shape.contours) std::ranges::for_each(contour, move);
    return shape;
}

}  // namespace

Shape Shape::Rectangle(const Box& box) {
    return {{{{box.left, box.bottom}, {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}}}};
}

Shape Shape::Ellipse(const Box& box) {
    constexpr int kArcs = 8;
    constexpr double kHalfArc = std::numbers::pi / kArcs;
    Contour contour;
    for (int step = 0; step < 2 * kArcs; ++step) {
        const bool control = step % 2 == 1;
        const double reach = control ? 0.5 / std::cos(kHalfArc) : 0.5;
        contour.push_back({box.MiddleX() + box.Width() * reach * std::sin(step * kHalfArc),
                           box.MiddleY() + box.Height() * reach * std::cos(step * kHalfArc), control});
    }
    return {{contour}};
}

Box Shape::Ink() const {
    if (contours.empty()) return {};
    const ShapePoint& first = contours.front().front();
    Box ink{first.x, first.y, first.x, first.y};
    for (const Contour& contour : contours) {
        for (const ShapePoint& point : contour) {
            ink = {std::min(ink.left, point.x), std::min(ink.bottom, point.y), std::max(ink.right, point.x),
                   std::max(ink.top, point.y)};
        }
    }
    return ink;
}

Shape Shape::Moved(double dx, double dy) const {
    return Mapped(*this, [=](ShapePoint& point) { point = {point.x + dx, point.y + dy, point.control}; });
}

Shape Shape::Scaled(double sx, double sy) const {
    Shape scaled = Mapped(*this, [=](ShapePoint& point) {
        point = {point.x * sx, point.y * sy, point.control};
    });
    scaled.advance *= std::abs(sx);
    return scaled;
}

Shape Shape::Slanted() const {
    constexpr double kItalicSlope = 0.23;
    return Mapped(*this, [](ShapePoint& point) { point.x += (point.y - kBaseline) * kItalicSlope; });
}

Shape Shape::Mirrored() const {
    return Scaled(-1, 1).Moved(advance, 0).Negative();
}

Shape Shape::Negative() const {
    Shape negative = *this;
    for (Contour& contour : negative.contours) std::ranges::reverse(contour);
    return negative;
}

Shape Shape::CenteredAt(double x, double y) const {
    const Box ink = Ink();
    return Moved(x - ink.MiddleX(), y - ink.MiddleY());
}

Shape Shape::InCell(double width) const {
    Shape placed = advance > width ? Scaled(width / advance, 1) : Moved((width - advance) / 2, 0);
    placed.advance = width;
    return placed;
}

Shape Shape::FittedInto(const Box& box) const {
    const Box ink = Ink();
    const double scale = box.Height() / ink.Height();
    return Scaled(std::min(scale, box.Width() / ink.Width()), scale).CenteredAt(box.MiddleX(), box.MiddleY());
}

Shape Shape::With(const Shape& other) const {
    Shape both = *this;
    both.contours.insert(both.contours.end(), other.contours.begin(), other.contours.end());
    return both;
}

Shape Shape::FollowedBy(const Shape& next) const {
    Shape row = With(next.Moved(advance, 0));
    row.advance += next.advance;
    return row;
}
