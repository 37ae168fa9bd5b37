// A glyph's outline while it is being worked on. Lengths are in ems and y runs upwards.
#pragma once

#include <initializer_list>
#include <vector>

// The height of the Western baseline in the character cell.
inline constexpr double kBaseline = 0.2;

struct ShapePoint {
    double x = 0;
    double y = 0;
    bool control = false;  // Of a quadratic curve; between two of them the curve passes through the middle.
};

using Contour = std::vector<ShapePoint>;

struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    double MiddleX() const { return (left + right) / 2; }
    double MiddleY() const { return (bottom + top) / 2; }
};

// Contours that run clockwise enclose ink; the others cut holes.
struct Shape {
    std::vector<Contour> contours;
    double advance = 1;

    static Shape Rectangle(const Box& box);
    static Shape Ellipse(const Box& box);

    Box Ink() const;

    [[nodiscard]] Shape Moved(double dx, double dy) const;
    [[nodiscard]] Shape Scaled(double sx, double sy) const;
    [[nodiscard]] Shape Slanted() const;
    // Left for right, within the advance.
    [[nodiscard]] Shape Mirrored() const;
    // Holes for ink, to be laid over a solid shape.
    [[nodiscard]] Shape Negative() const;

    // With the middle of its ink at a place.
    [[nodiscard]] Shape CenteredAt(double x, double y) const;
    // With another advance: centred in it, and narrowed if it is too wide.
    [[nodiscard]] Shape InCell(double width) const;
    // As high as the box and centred in it, and narrowed if it is too wide.
    [[nodiscard]] Shape FittedInto(const Box& box) const;

    // With another shape laid over it, or set after it.
    [[nodiscard]] Shape With(const Shape& other) const;
    [[nodiscard]] Shape FollowedBy(const Shape& next) const;
};
