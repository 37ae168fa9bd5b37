#include "raster/path/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "raster/math/direction.h"

namespace {

// Halves rounded down.
EllipseAxes PathAxesOf(const Box& box) {
    return {SaturatedPoint((int64_t{box.x1} + box.x2) >> 1, (int64_t{box.y1} + box.y2) >> 1),
            SaturatedPoint((int64_t{box.x2} - box.x1) >> 1, (int64_t{box.y2} - box.y1) >> 1)};
}

// The cosine and sine of an angle.
struct Direction {
    double cosine;
    double sine;

    static Direction At(double angle) {
        return {std::cos(AngleToRadians(angle)), std::sin(AngleToRadians(angle))};
    }
};

// From the centre to the ellipse.
Vector2D RayAt(Point radii, Direction direction) {
    return {radii.x * direction.cosine, -radii.y * direction.sine};
}
Vector2D RayAt(Point radii, double angle) {
    return RayAt(radii, Direction::At(angle));
}

// Clockwise through a whole quadrant, to the angle at which it starts.
void AddQuadrant(PointPath& path, const EllipseAxes& ellipse, int quadrant) {
    const auto [rx, ry] = ellipse.radii;
    const int32_t k = rx - gkMulQuarterArc(rx);
    const int32_t l = ry - gkMulQuarterArc(ry);
    const Point offsets[4][3] = {{{k, -ry}, {rx, -l}, {rx, 0}},
                                 {{-rx, -l}, {-k, -ry}, {0, -ry}},
                                 {{-k, ry}, {-rx, l}, {-rx, 0}},
                                 {{rx, l}, {k, ry}, {0, ry}}};
    for (Point offset : offsets[quadrant]) path.Add(ellipse.centre + offset, kPathCubic);
}

void AddPartOfQuadrant(PointPath& path, const EllipseAxes& ellipse, int32_t from, int32_t to) {
    const double c = std::cos(AngleToRadians((from - to) / 2.0));
    const double f = 4 * c / (3 * (1 + c));
    const Vector2D tangentsMeet = RayAt(ellipse.radii, (from + to) / 2.0) / c;
    const Vector2D start = RayAt(ellipse.radii, from);
    const Vector2D end = RayAt(ellipse.radii, to);
    const auto place = [&](Vector2D ray) { return (Vector2D::Of(ellipse.centre) + ray).HalfUpPoint(); };
    path.CubicTo(place(start * (1 - f) + tangentsMeet * f), place(end * (1 - f) + tangentsMeet * f),
                 place(end));
}

PointPath EllipsePath(const Box& box) {
    const auto [x1, y1, x2, y2] = box;
    const auto [centre, radii] = PathAxesOf(box);
    const int32_t kx = gkMulQuarterArc(radii.x);
    const int32_t ky = gkMulQuarterArc(radii.y);
    PointPath path;
    path.MoveTo({x1, centre.y});
    path.CubicTo({x1, y1 + ky}, {x1 + kx, y1}, {centre.x, y1});
    path.CubicTo({x2 - kx, y1}, {x2, y1 + ky}, {x2, centre.y});
    path.CubicTo({x2, y2 - ky}, {x2 - kx, y2}, {centre.x, y2});
    path.CubicTo({x1 + kx, y2}, {x1, y2 - ky}, {x1, centre.y});
    return path;
}

PointPath RoundedPath(const Box& box, int32_t r) {
    const auto [x1, y1, x2, y2] = box;
    const int32_t k = gkMulQuarterArc(r);
    PointPath path;
    path.LineTo({x1, y1 + r});
    path.CubicTo({x1, y1 + k}, {x1 + k, y1}, {x1 + r, y1});
    path.LineTo({x2 - r, y1});
    path.CubicTo({x2 - k, y1}, {x2, y1 + k}, {x2, y1 + r});
    path.LineTo({x2, y2 - r});
    path.CubicTo({x2, y2 - k}, {x2 - k, y2}, {x2 - r, y2});
    path.LineTo({x1 + r, y2});
    path.CubicTo({x1 + k, y2}, {x1, y2 - k}, {x1, y2 - r});
    return path;
}

// The most pieces that a radius gives a whole turn.
constexpr int kMostPiecesPerTurn = 24;

int PiecesPerTurn(int32_t radius) {
    struct Row {
        int32_t radiusAbove;
        int pieces;
    };
    constexpr Row kRows[] = {{5000, 24}, {1000, 16}, {150, 12}};
    constexpr int kFewestPieces = 8;
    const Row* row = std::ranges::find_if(kRows, [&](Row r) { return radius > r.radiusAbove; });
    return row == std::end(kRows) ? kFewestPieces : row->pieces;
}

// The angles of a spline's points, from `end` back by `sweep` in equal pieces, with the factor that pushes
// the points between the ends outwards.
struct SplineAngles {
    double end;
    double step;

    SplineAngles(int32_t end, int32_t sweep, int pieces)
        : end(end), step(static_cast<double>(sweep) / pieces) {}

    double Outwards() const { return 1 / std::cos(AngleToRadians(step / 2)); }
    double OfPiece(int piece) const { return end - (piece + 0.5) * step; }
};

// The directions of a whole turn's spline points that start at angle 0, which every whole ellipse with as
// many pieces shares: worked out once, by the very same steps as for any other arc.
class WholeTurnDirections {
public:
    explicit WholeTurnDirections(int pieces)
        : outwards_(Angles(pieces).Outwards()), end_(Direction::At(kFullTurn)), start_(Direction::At(0)) {
        for (int piece = 0; piece < pieces; ++piece)
            pieces_[piece] = Direction::At(Angles(pieces).OfPiece(piece));
    }

    static const WholeTurnDirections& Of(int pieces) {
        static const auto kTurns = [] {
            std::array<std::optional<WholeTurnDirections>, kMostPiecesPerTurn + 1> turns;
            for (int pieces = 1; pieces <= kMostPiecesPerTurn; ++pieces) turns[pieces].emplace(pieces);
            return turns;
        }();
        return *kTurns[pieces];
    }

    double Outwards() const { return outwards_; }
    Direction OfPiece(int piece) const { return pieces_[piece]; }
    Direction End() const { return end_; }
    Direction Start() const { return start_; }

private:
    static SplineAngles Angles(int pieces) { return {kFullTurn, kFullTurn, pieces}; }

    double outwards_;
    Direction end_;
    Direction start_;
    std::array<Direction, kMostPiecesPerTurn> pieces_;
};

}  // namespace

int32_t ArcAngles::Sweep() const {
    const int64_t difference = int64_t{end} - start;
    return Wrap32(difference > 0 ? (difference - 1) % kFullTurn + 1 : FloorMod(difference, kFullTurn));
}

EllipseAxes EllipseAxes::InBox(const Box& box) {
    return {MidpointOf(box.First(), box.Last()),
            SaturatedPoint((int64_t{box.x2} - box.x1) / 2, (int64_t{box.y2} - box.y1) / 2)};
}

int32_t gkMulQuarterArc(int32_t r) {
    constexpr int64_t kQuarterArc = 0x729D7775;  // 0.44771525 as a 32-bit fraction.
    return Wrap32((r * kQuarterArc + (int64_t{1} << 31)) >> 32);
}

PointPath gkArcPath(const Box& box, ArcAngles angles) {
    const EllipseAxes ellipse = PathAxesOf(box.Ordered());
    const int32_t start = Wrap32(FloorMod(angles.start, kFullTurn));
    int32_t angle = start + angles.Sweep() % kFullTurn;

    PointPath path;
    path.MoveTo((Vector2D::Of(ellipse.centre) + RayAt(ellipse.radii, angle)).HalfUpPoint());
    while (angle > start) {
        const int quadrant = (angle - 1) / kQuarterTurn;
        const int32_t next = std::max(quadrant * kQuarterTurn, start);
        if (angle - next == kQuarterTurn) {
            AddQuadrant(path, ellipse, quadrant % 4);
        } else {
            AddPartOfQuadrant(path, ellipse, angle, next);
        }
        angle = next;
    }
    return path;
}

PointPath gkRoundRectPath(const Box& box, int32_t radius) {
    const Box b = box.Ordered();
    if (radius == kWholeEllipseRadius) return EllipsePath(b);
    const Point half = PathAxesOf(b).radii;
    radius = std::min({radius, half.x, half.y});
    if (radius > 0) return RoundedPath(b, radius);
    return {{{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}}, std::vector<uint8_t>(4, kPathLine)};
}

std::vector<Point> gkEllipsePolygon(const EllipseAxes& ellipse, ArcAngles angles, int maxPoints,
                                    int32_t curveStep) {
    std::vector<Point> points(std::max(maxPoints, kFewestSplinePoints));
    points.resize(gkEllipsePolygon(points, ellipse, angles, maxPoints, curveStep));
    return points;
}

size_t gkEllipsePolygon(std::span<Point> points, const EllipseAxes& ellipse, ArcAngles angles, int maxPoints,
                        int32_t curveStep) {
    const int perTurn = PiecesPerTurn(gkMulDiv(std::max(ellipse.radii.x, ellipse.radii.y), 1, curveStep));
    const int32_t sweep = angles.Sweep();
    const int pieces = std::max(1, std::min((sweep * perTurn + kQuarterTurn) / kFullTurn, maxPoints - 2));
    const auto end = static_cast<int32_t>(FloorMod(angles.start, kFullTurn) + sweep);
    const SplineAngles spline(end, sweep, pieces);
    const bool wholeTurn = end == kFullTurn && sweep == kFullTurn && pieces <= kMostPiecesPerTurn;
    const WholeTurnDirections* shared = wholeTurn ? &WholeTurnDirections::Of(pieces) : nullptr;

    // Control points lie outside the ellipse, where the tangents at the ends of their pieces meet.
    const double outwards = shared ? shared->Outwards() : spline.Outwards();
    const auto place = [&](auto truncate) {
        const auto at = [&](Direction direction, double scale) {
            const Vector2D p = Vector2D::Of(ellipse.centre) + RayAt(ellipse.radii, direction) * scale;
            return Point{truncate(p.x + 0.5), truncate(p.y + 0.5)};
        };
        auto point = points.begin();
        *point++ = at(shared ? shared->End() : Direction::At(end), 1);
        for (int piece = 0; piece < pieces; ++piece) {
            *point++ = at(shared ? shared->OfPiece(piece) : Direction::At(spline.OfPiece(piece)), outwards);
        }
        *point++ = at(shared ? shared->Start() : Direction::At(end - sweep), 1);
        return static_cast<size_t>(point - points.begin());
    };
    // No point lies farther from the centre than the radius times the larger scale, on each axis, and the
    // rounding of the products is far below the margin of 1 kept here: where that stays in 32 bits, a plain
    // truncation gives what the checked one does (no value is out of range, none is not a number), in one
    // instruction where the checks take eight.
    const double farthest = std::max(1.0, std::abs(outwards));
    const auto staysIn32Bits = [&](int32_t centre, int32_t radius) {
        return std::abs(static_cast<double>(centre)) + std::abs(static_cast<double>(radius)) * farthest + 1 <
               INT32_MAX;
    };
    if (staysIn32Bits(ellipse.centre.x, ellipse.radii.x) &&
        staysIn32Bits(ellipse.centre.y, ellipse.radii.y)) {
        return place([](double value) { return static_cast<int32_t>(value); });
    }
    return place([](double value) { return Truncate32(value); });
}
