// The pixels of an outline of 24.8 points, found one by one from the rules that define them, to hold the
// scan converter's own walks to:
//  - a point lies in the pixel that it rounds to, a half going to the higher pixel;
//  - a quadratic piece is halved until its control point lies within a quarter pixel, on each axis, of
//    the point halfway along it, and is then followed as the straight pieces to its control point and its
//    end;
//  - a cubic is cut into thirds, and each is halved until the mean of its control points lies within an
//    eighth of a pixel of the point halfway along it, and is then followed as the straight pieces to its
//    control points and its end;
//  - a straight piece of a curve is halved until each half moves at most one pixel on each axis, and
//    covers the pixels that each half passes through, the pixel of each point on it included;
//  - a line goes from its first point's pixel one pixel at a time along its longer axis (the rows when it
//    is as wide as it is high), and steps across as well where the exact line, at the centre of the new
//    pixel, lies at or past the edge of the pixel it is in; it never steps across past its last point's
//    pixel, and when it has come level with that pixel it steps across on to it.
// No arithmetic is shared with the walks it checks: a line's step compares the line with the pixel's edge,
// and a piece's half is tried against the pixels around it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <span>

#include "raster/math/box.h"
#include "raster/math/fixed.h"
#include "raster/path/point_path.h"

class ReferenceOutline {
public:
    explicit ReferenceOutline(Point start) : point_(start) { Take(Round(start.x), Round(start.y)); }

    void LineTo(Point to) {
        const Point from = point_;
        point_ = to;
        const bool steep = std::abs(int64_t{to.x} - from.x) <= std::abs(int64_t{to.y} - from.y);
        // Along the major axis u and across it v.
        const int64_t u0 = steep ? from.y : from.x, v0 = steep ? from.x : from.y;
        const int64_t du = (steep ? to.y : to.x) - u0, dv = (steep ? to.x : to.y) - v0;
        const int64_t uStep = du < 0 ? -1 : 1, vStep = dv < 0 ? -1 : 1;
        const int64_t uEnd = Round(u0 + du), vEnd = Round(v0 + dv);
        int64_t u = Round(u0), v = Round(v0);
        const auto take = [&] { steep ? Take(v, u) : Take(u, v); };
        while (u != uEnd) {
            u += uStep;
            // How far the line at u * 256 lies past the edge of pixel v, times |du|.
            const __int128 past = (static_cast<__int128>(v0 - v * kOnePixel - vStep * kHalfPixel) * du +
                                   static_cast<__int128>(u * kOnePixel - u0) * dv) *
                                  uStep * vStep;
            if (past >= 0 && v != vEnd) v += vStep;
            take();
        }
        while (v != vEnd) {
            v += vStep;
            take();
        }
    }

    // The control points of a quadratic spline run and its end, from the current point: between two
    // control points the run passes through their midpoint.
    void QuadraticRunTo(std::span<const Point> controlsAndEnd) {
        for (size_t i = 0; i + 1 < controlsAndEnd.size(); ++i) {
            const Point control = controlsAndEnd[i], next = controlsAndEnd[i + 1];
            const bool last = i + 2 == controlsAndEnd.size();
            QuadraticTo(control,
                        last ? next : Point{Midpoint(control.x, next.x), Midpoint(control.y, next.y)});
        }
    }

    // A cubic from the current point: cut at a third and two thirds, each third halved until the mean of its
    // control points lies within an eighth of a pixel, on each axis, of the point halfway along it, and then
    // followed as the straight pieces to its control points and its end.
    void CubicTo(Point control1, Point control2, Point end) {
        const std::array<int64_t, 4> x{point_.x, control1.x, control2.x, end.x},
            y{point_.y, control1.y, control2.y, end.y};
        const std::array<int64_t, 10> qx = Thirds(x), qy = Thirds(y);
        for (size_t i = 0; i < 9; i += 3) {
            FlatCubicTo({static_cast<int32_t>(qx[i + 1]), static_cast<int32_t>(qy[i + 1])},
                        {static_cast<int32_t>(qx[i + 2]), static_cast<int32_t>(qy[i + 2])},
                        {static_cast<int32_t>(qx[i + 3]), static_cast<int32_t>(qy[i + 3])});
        }
    }

    // The columns that the outline covers on each row that it reaches, from the leftmost to the rightmost.
    const std::map<int32_t, RowSpan>& Rows() const { return rows_; }

private:
    static int32_t Round(int64_t v) { return static_cast<int32_t>((v + kHalfPixel) >> kSubpixelBits); }
    // Truncated toward zero.
    static int32_t Midpoint(int64_t a, int64_t b) { return static_cast<int32_t>((a + b) / 2); }
    static Point Halfway(Point p, Point q, int bias = 0) {
        return {static_cast<int32_t>((int64_t{p.x} + q.x + bias) >> 1),
                static_cast<int32_t>((int64_t{p.y} + q.y + bias) >> 1)};
    }

    void QuadraticTo(Point control, Point end) {
        const Point start = point_;
        const Point middle = Halfway(Halfway(end, start, 1), control);
        if (std::abs(int64_t{control.x} - middle.x) <= kOnePixel / 4 &&
            std::abs(int64_t{control.y} - middle.y) <= kOnePixel / 4) {
            PieceTo(control);
            PieceTo(end);
            return;
        }
        QuadraticTo(Halfway(start, control), middle);
        QuadraticTo(Halfway(control, end), end);
    }

    // The control values of one coordinate of a cubic cut at t = 1/3 and 2/3. The piece between t0 and t1
    // has the cubic's blossom at (t0, t0, t0), (t0, t0, t1), (t0, t1, t1) and (t1, t1, t1) for its control
    // values: each a sum of the cubic's own control values over 27, worked out here by de Casteljau's
    // scheme with the times in thirds, and then, over the least denominator it has, rounded by adding a
    // little under half of it and dividing truncating toward zero.
    static std::array<int64_t, 10> Thirds(const std::array<int64_t, 4>& p) {
        // Times in thirds, for Q0..Q9.
        constexpr std::array<std::array<int64_t, 3>, 10> kBlossoms{{{0, 0, 0},
                                                                    {0, 0, 1},
                                                                    {0, 1, 1},
                                                                    {1, 1, 1},
                                                                    {1, 1, 2},
                                                                    {1, 2, 2},
                                                                    {2, 2, 2},
                                                                    {2, 2, 3},
                                                                    {2, 3, 3},
                                                                    {3, 3, 3}}};
        std::array<int64_t, 10> values;
        for (size_t q = 0; q < values.size(); ++q) {
            // The weight of each control value: the scheme run on that value alone.
            std::array<int64_t, 4> weights;
            for (size_t k = 0; k < 4; ++k) {
                std::array<int64_t, 4> level{};
                level[k] = 1;
                for (size_t step = 0; step < 3; ++step) {
                    const int64_t t = kBlossoms[q][step];
                    for (size_t i = 0; i + 1 < 4 - step; ++i)
                        level[i] = level[i] * (3 - t) + level[i + 1] * t;
                }
                weights[k] = level[0];
            }
            int64_t denominator = 27;
            while (denominator > 1 && std::ranges::all_of(weights, [](int64_t w) { return w % 3 == 0; })) {
                for (int64_t& w : weights) w /= 3;
                denominator /= 3;
            }
            int64_t sum = (denominator - 1) / 2;
            for (size_t k = 0; k < 4; ++k) sum += weights[k] * p[k];
            values[q] = sum / denominator;
        }
        return values;
    }

    void FlatCubicTo(Point control1, Point control2, Point end) {
        const Point start = point_;
        const auto flat = [](int64_t a, int64_t b, int64_t c, int64_t d) {
            return std::abs(b + c - (a + 3 * b + 3 * c + d) / 4) <= kOnePixel / 4;
        };
        if (flat(start.x, control1.x, control2.x, end.x) && flat(start.y, control1.y, control2.y, end.y)) {
            PieceTo(control1);
            PieceTo(control2);
            PieceTo(end);
            return;
        }
        const Point p01 = Halfway(start, control1), p12 = Halfway(control1, control2),
                    p23 = Halfway(control2, end);
        const Point p012 = Halfway(p01, p12), p123 = Halfway(p12, p23);
        const Point middle = Halfway(p012, p123);
        FlatCubicTo(p01, p012, middle);
        FlatCubicTo(p123, p23, end);
    }

    void PieceTo(Point to) {
        const Point from = point_;
        if (std::abs(int64_t{to.x} - from.x) > kOnePixel || std::abs(int64_t{to.y} - from.y) > kOnePixel) {
            PieceTo(Halfway(from, to));
            PieceTo(to);
            return;
        }
        point_ = to;
        // The pixels of its ends, and of the two beside both of them where it goes to a diagonal
        // neighbour, those that it meets.
        const int32_t fromX = Round(from.x), fromY = Round(from.y), toX = Round(to.x), toY = Round(to.y);
        Take(fromX, fromY);
        Take(toX, toY);
        if (fromX != toX && fromY != toY) {
            if (Meets(from, to, toX, fromY)) Take(toX, fromY);
            if (Meets(from, to, fromX, toY)) Take(fromX, toY);
        }
    }

    // A time along a half, as a fraction, and whether it is left out (the end of an open interval).
    struct Time {
        int64_t numerator;
        int64_t denominator;  // Above 0.
        bool open;

        bool operator<(const Time& other) const {
            return numerator * other.denominator < other.numerator * denominator;
        }
        bool operator==(const Time& other) const {
            return numerator * other.denominator == other.numerator * denominator;
        }
    };

    // Whether the half from `from` to `to` has a point in pixel (column, row), whose square includes its
    // top and left edges and leaves out its bottom and right ones.
    static bool Meets(Point from, Point to, int32_t column, int32_t row) {
        Time earliest{0, 1, false}, latest{1, 1, false};
        // Narrows the times to those when low <= start + t * delta < high.
        const auto keepBetween = [&](int64_t start, int64_t delta, int64_t low, int64_t high) {
            if (delta == 0) {
                if (start < low || start >= high) earliest = {1, 1, true}, latest = {0, 1, true};
                return;
            }
            const int64_t sign = delta < 0 ? -1 : 1;
            Time enters{(low - start) * sign, delta * sign, false},
                leaves{(high - start) * sign, delta * sign, true};
            if (delta < 0) {
                enters = {(high - start) * sign, delta * sign, true};
                leaves = {(low - start) * sign, delta * sign, false};
            }
            if (earliest < enters || (earliest == enters && enters.open)) earliest = enters;
            if (leaves < latest || (leaves == latest && leaves.open)) latest = leaves;
        };
        const int64_t left = int64_t{column} * kOnePixel - kHalfPixel,
                      top = int64_t{row} * kOnePixel - kHalfPixel;
        keepBetween(from.x, int64_t{to.x} - from.x, left, left + kOnePixel);
        keepBetween(from.y, int64_t{to.y} - from.y, top, top + kOnePixel);
        return earliest < latest || (earliest == latest && !earliest.open && !latest.open);
    }

    void Take(int64_t column, int64_t row) {
        const int32_t x = static_cast<int32_t>(column);
        const auto [place, added] = rows_.try_emplace(static_cast<int32_t>(row), RowSpan{x, x});
        if (!added) place->second = place->second.United({x, x});
    }

    Point point_;
    std::map<int32_t, RowSpan> rows_;
};
