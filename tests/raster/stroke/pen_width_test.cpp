// Wide pens against the ideal stroke: a pixel belongs to a stroke of width w when its centre lies less
// than w/2 from the path (and, on a straight segment, between its ends). Pixel (c, r) has its centre at
// (c, r) in device units. Centres that lie within a hair of the ideal edge may fall either way: the fills
// work in 1/256 of a pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <span>

#include "kernel_testing.h"
#include "raster/math/direction.h"

namespace {

constexpr double kHair = 1.0 / 32;
constexpr Size kSurface{120, 120};
constexpr PenStyle kRound{0x30000}, kBevel{0x10000};

// A mapping, and where a line's middle lies on the device under it.
struct Scale {
    int32_t unitsPerPixel = 1;  // Logical units to a pixel,
    int32_t pixelsPerUnit = 1;  // or pixels to a logical unit.
    Vector2D middle{60, 60};

    void Apply(DeviceCONTEXT& device) const {
        device.windowExtX = device.windowExtY = unitsPerPixel;
        device.viewportExtX = device.viewportExtY = pixelsPerUnit;
    }
    Point ToLogical(Vector2D pixels) const {
        const Vector2D logical = pixels * unitsPerPixel / pixelsPerUnit;
        return HalfUpPoint(logical.x, logical.y);
    }
    Vector2D ToDevice(Point logical) const { return Vector2D::Of(logical) * pixelsPerUnit / unitsPerPixel; }
    int32_t Width(int32_t pixels) const { return pixels * unitsPerPixel / pixelsPerUnit; }
};

const Scale kScales[] = {{1, 1}, {8, 1, {60 + 3 / 8.0, 60 + 5 / 8.0}}, {1, 2}};

// How far a pixel centre lies inside the ideal shape (negative outside), or nothing where it is not judged.
using Depth = std::function<std::optional<double>(Vector2D)>;

// The pixels that disagree with the ideal shape, as text.
std::string Disagreements(const MemoryDevice& device, const Depth& depth) {
    std::string found;
    for (int32_t y = 0; y < device.height; ++y) {
        for (int32_t x = 0; x < device.width; ++x) {
            const std::optional<double> inside = depth({double(x), double(y)});
            if (!inside || std::abs(*inside) <= kHair || (*inside > 0) == device.IsInked(x, y)) continue;
            if (found.size() < 200) found += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return found;
}

struct IdealSegment {
    Vector2D from, to;

    Vector2D Along() const { return gkUnitVector(to - from); }
    double Length() const { return (to - from).Length(); }
    // Signed distances of a point from the line and along it from its start.
    double Across(Vector2D p) const { return (p - from).Cross(Along()); }
    double Distance(Vector2D p) const {
        const double along = std::clamp((p - from).Dot(Along()), 0.0, Length());
        return (p - (from + Along() * along)).Length();
    }
};

// A one-pixel line takes, along its major axis, the pixel nearest it.
double HalfWidthAcross(const IdealSegment& line, int32_t width) {
    if (width > 1) return width / 2.0;
    const Vector2D along = line.Along();
    return 0.5 * std::max(std::abs(along.x), std::abs(along.y));
}

// The middle of a straight stroke, away from its ends.
Depth StraightMiddle(const IdealSegment& line, int32_t width) {
    return [=](Vector2D p) -> std::optional<double> {
        const double along = (p - line.from).Dot(line.Along());
        if (along < width + 2 || along > line.Length() - width - 2) return std::nullopt;
        return HalfWidthAcross(line, width) - std::abs(line.Across(p));
    };
}

// Pixels inked in each column of a horizontal line, or in each row of a vertical one.
std::set<int> RunsAcross(const MemoryDevice& device, bool vertical) {
    std::set<int> runs;
    for (int32_t i = 20; i < 100; ++i) {
        int run = 0;
        for (int32_t j = 0; j < 120; ++j) run += vertical ? device.IsInked(j, i) : device.IsInked(i, j);
        runs.insert(run);
    }
    return runs;
}

}  // namespace

TEST(PenWidth, StraightStrokesCoverTheirWidthAtEveryAngleAndScale) {
    for (const Scale& scale : kScales) {
        for (const double degrees : {0.0, 90.0, 30.0, 45.0, 60.0, 150.0, -20.0}) {
            const double turn = AngleToRadians(degrees * kOneDegree);
            const Vector2D half = Vector2D{std::cos(turn), std::sin(turn)} * 45;
            const Point from = scale.ToLogical(scale.middle - half),
                        to = scale.ToLogical(scale.middle + half);
            const IdealSegment line{scale.ToDevice(from), scale.ToDevice(to)};
            for (int32_t width = scale.pixelsPerUnit; width <= 8; width += scale.pixelsPerUnit) {
                MemoryDevice path(kSurface), single(kSurface);
                scale.Apply(path);
                scale.Apply(single);
                path.StrokePath(PolygonOf({from, to}), {scale.Width(width)}, false);
                single.DrawLine(from, to, {scale.Width(width)});
                const auto where = [&] {
                    return "width " + std::to_string(width) + " at " + std::to_string(degrees) +
                           " degrees, " + std::to_string(scale.unitsPerPixel) + ":" +
                           std::to_string(scale.pixelsPerUnit);
                };
                if (width == 1 && scale.unitsPerPixel != 1) {
                    // A pen of one pixel draws a one-pixel line between the pixels of its rounded ends.
                    const auto pixel = [](Vector2D at) {
                        return Point{static_cast<int32_t>(std::floor(at.x + 0.5)),
                                     static_cast<int32_t>(std::floor(at.y + 0.5))};
                    };
                    EXPECT_EQ(single.InkedBox(), Box::Between(pixel(line.from), pixel(line.to)).Ordered())
                        << where();
                    continue;
                }
                EXPECT_EQ(Disagreements(path, StraightMiddle(line, width)), "") << where();
                EXPECT_EQ(Disagreements(single, StraightMiddle(line, width)), "") << where();
                if ((degrees == 0 || degrees == 90) && width > 1) {
                    // Where the ideal edges pass through pixel centres, the run stays as wide as the pen.
                    EXPECT_EQ(RunsAcross(path, degrees == 90), std::set{width}) << where();
                    EXPECT_EQ(RunsAcross(single, degrees == 90), std::set{width}) << where();
                    EXPECT_EQ(path.Picture(), single.Picture()) << where();
                }
            }
        }
    }
}

TEST(PenWidth, PolylinesAndCurvesCoverTheirWidth) {
    // A root sign's strokes, and a wave of quadratic pieces as text decorations draw it.
    const Points root{{12, 70}, {24, 62}, {40, 100}, {58, 18}, {110, 18}};
    Points wave{{10, 60}};
    std::vector<uint8_t> waveFlags{kPathMove};
    for (int32_t x = 10; x < 110; x += 10) {
        wave.insert(wave.end(), {{x + 5, x % 20 == 0 ? 50 : 70}, {x + 10, 60}});
        waveFlags.insert(waveFlags.end(), {kPathQuadStart, kPathQuad});
    }
    struct Case {
        const char* what;
        PathView path;
        PenStyle style;
        std::vector<IdealSegment> pieces;  // Straight pieces that the ideal path consists of.
        double hair;                       // How near to the ideal edge a centre may go either way.
    };
    std::vector<IdealSegment> rootPieces, wavePieces;
    for (size_t i = 1; i < root.size(); ++i)
        rootPieces.push_back({Vector2D::Of(root[i - 1]), Vector2D::Of(root[i])});
    for (size_t i = 1; i + 1 < wave.size(); i += 2) {
        const Vector2D a = Vector2D::Of(wave[i - 1]), c = Vector2D::Of(wave[i]),
                       b = Vector2D::Of(wave[i + 1]);
        Vector2D previous = a;
        for (int step = 1; step <= 16; ++step) {
            const double t = step / 16.0;
            const Vector2D point = a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t);
            wavePieces.push_back({previous, point});
            previous = point;
        }
    }
    const Case cases[] = {{"root, round joins", {root}, kRound, rootPieces, kHair},
                          {"wave", {wave, waveFlags}, {}, wavePieces, 0.3}};
    for (const Case& c : cases) {
        for (int32_t width = 2; width <= 8; ++width) {
            MemoryDevice device(kSurface);
            SetUnitsPerPixel(device, 8);
            PointPath logical = PointPath::CopyOf(c.path);
            for (Point& point : logical.points) point = {point.x * 8, point.y * 8};
            device.StrokePath(logical, {8 * width, c.style}, false);
            const Vector2D start = c.pieces.front().from, end = c.pieces.back().to;
            const Depth depth = [&](Vector2D p) -> std::optional<double> {
                // Square ends are left to the straight strokes' test.
                if ((p - start).Length() < width + 1 || (p - end).Length() < width + 1) return std::nullopt;
                double nearest = 1e9;
                for (const IdealSegment& piece : c.pieces) nearest = std::min(nearest, piece.Distance(p));
                return width / 2.0 - nearest;
            };
            const std::string wrong = Disagreements(device, [&](Vector2D p) -> std::optional<double> {
                const std::optional<double> inside = depth(p);
                if (inside && std::abs(*inside) <= c.hair) return std::nullopt;
                return inside;
            });
            EXPECT_EQ(wrong, "") << c.what << ", width " << width;
        }
    }
}

namespace {

// How far a point lies inside a convex polygon, whichever way round its corners run.
double ConvexDepth(std::span<const Vector2D> corners, Vector2D p) {
    double area = 0;
    for (size_t i = 0; i < corners.size(); ++i) area += corners[i].Cross(corners[(i + 1) % corners.size()]);
    double depth = 1e9;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2D a = corners[i], b = corners[(i + 1) % corners.size()];
        const double inside = (b - a).Cross(p - a) / (b - a).Length();
        depth = std::min(depth, area > 0 ? inside : -inside);
    }
    return depth;
}

// The ideal stroke of a polyline: a rectangle on each segment and, at each corner, a piece on either
// side between the two segments' edges: up to the miter point, or cut straight across for a bevel.
std::vector<std::vector<Vector2D>> IdealPolylinePieces(std::span<const Vector2D> points, double half,
                                                       bool miter) {
    std::vector<std::vector<Vector2D>> pieces;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector2D side = gkUnitVector(points[i] - points[i - 1]).Normal() * half;
        pieces.push_back({points[i - 1] + side, points[i - 1] - side, points[i] - side, points[i] + side});
    }
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vector2D in = gkUnitVector(points[i] - points[i - 1]),
                       out = gkUnitVector(points[i + 1] - points[i]);
        const double factor = (in + out).Dot(in + out) / 2;
        for (const double s : {half, -half}) {
            const Vector2D at = points[i];
            if (miter) {
                pieces.push_back({at, at + in.Normal() * s, at + (in + out).Normal() * (s / factor),
                                  at + out.Normal() * s});
            } else {
                pieces.push_back({at, at + in.Normal() * s, at + out.Normal() * s});
            }
        }
    }
    return pieces;
}

}  // namespace

TEST(PenWidth, MiterAndBevelJoinsMeetAtTheIdealCorners) {
    struct Case {
        const char* what;
        std::vector<Vector2D> points;  // Device pixels.
        std::vector<uint8_t> flags;    // Lines when empty.
        std::vector<size_t> corners;   // The ideal polyline's points, when not all of them.
        bool miter;
        // Moved by half a pixel for even widths, so that upright segments need no snapping to pixels.
        bool centred;
    };
    const std::vector<Vector2D> root{{12, 70}, {24, 62}, {40, 100}, {58, 18}, {110, 18}};
    const std::vector<Vector2D> zigzag{{20, 100}, {20, 20}, {60, 60}, {100, 20}, {100, 100}};
    const Case cases[] = {
        {"root sign", root, {}, {}, true, true},
        {"zigzag", zigzag, {}, {}, true, true},
        {"zigzag, bevels", zigzag, {}, {}, false, true},
        // The curve is not snapped to pixels, so neither is the line's end that meets it.
        {"upright curve into a slanting line",
         {{40, 10}, {40, 30}, {40, 50}, {40, 60}, {90, 110}},
         {kPathMove, kPathCubic, kPathCubic, kPathCubic, kPathLine},
         {0, 3, 4},
         true,
         false},
    };
    for (const Case& c : cases) {
        for (int32_t width = 2; width <= 8; ++width) {
            const double shift = c.centred && width % 2 == 0 ? 0.5 : 0;
            std::vector<Vector2D> ideal;
            PointPath logical;
            for (size_t i = 0; i < c.points.size(); ++i) {
                const Vector2D at = c.points[i] + Vector2D{shift, shift};
                logical.points.push_back(HalfUpPoint(at.x * 8, at.y * 8));
                logical.flags.push_back(c.flags.empty() ? (i == 0 ? kPathMove : kPathLine) : c.flags[i]);
                if (c.corners.empty() || std::ranges::count(c.corners, i) != 0) ideal.push_back(at);
            }
            MemoryDevice device(kSurface);
            SetUnitsPerPixel(device, 8);
            device.StrokePath(logical, {8 * width, c.miter ? PenStyle{} : kBevel}, false);
            const auto pieces = IdealPolylinePieces(ideal, width / 2.0, c.miter);
            const std::string wrong = Disagreements(device, [&](Vector2D p) -> std::optional<double> {
                // Square ends are left to the straight strokes' test.
                if ((p - ideal.front()).Length() < width + 1 || (p - ideal.back()).Length() < width + 1)
                    return std::nullopt;
                double depth = -1e9;
                for (const auto& piece : pieces) depth = std::max(depth, ConvexDepth(piece, p));
                return depth;
            });
            EXPECT_EQ(wrong, "") << c.what << ", width " << width;
        }
    }
}

TEST(PenWidth, DisplacedStrokesKeepToTheirSideOfThePathUnderAMirror) {
    // Kind 8 lies between 1.5 and 2.5 widths from the path on the side of its normal, kind 9 on the other.
    for (const auto& [kind, side] : {std::pair{8u, 1.0}, {9u, -1.0}}) {
        for (const int32_t mirror : {1, -1}) {
            for (const Points& ends : {Points{{10, 60}, {110, 60}}, Points{{10, 30}, {100, 80}}}) {
                MemoryDevice device(kSurface);
                device.viewportExtY = mirror;
                device.viewportOrgY = mirror < 0 ? 119 : 0;
                device.StrokePath(PolygonOf(ends), {5, {kind}}, false);
                const auto onDevice = [&](Point p) {
                    return Vector2D{double(p.x), device.viewportOrgY + mirror * double(p.y)};
                };
                const IdealSegment line{onDevice(ends[0]), onDevice(ends[1])};
                const Depth depth = [&](Vector2D p) -> std::optional<double> {
                    const double along = (p - line.from).Dot(line.Along());
                    if (along < 2 || along > line.Length() - 2) return std::nullopt;
                    // A mirror turns the device's normal against the path's.
                    const double aside = line.Across(p) * side * mirror;
                    return std::min(aside - 7.5, 12.5 - aside);
                };
                EXPECT_EQ(Disagreements(device, depth), "") << kind << (mirror < 0 ? ", mirrored" : "");
                EXPECT_GT(device.InkedCount(), 400);
            }
        }
    }
}
