// Lines along the text, and emphasis marks on its characters. Their places are in 128ths of the character
// height, counted down from the middle of the cell.
#include <algorithm>
#include <cmath>

#include "raster/codes/kernel_code.h"
#include "raster/math/bezier.h"
#include "raster/path/shapes.h"
#include "typeset/output/line_output.h"

namespace {

constexpr int32_t kParts = 128;
// Lines and the strokes of marks are this many 1024ths of the character height thick.
constexpr double kStrokeIn1024ths = 29;

enum class Stroke { Plain, Wavy, Compound };

// A place along the text for one style bit. Positive offsets lie below the middle of the cell and
// negative ones above; 64 is the edge of the cell.
struct Decoration {
    int32_t offset = 0;
    Stroke stroke = Stroke::Plain;
    bool changesSide = false;  // In vertical text.
};

// By style bit.
constexpr Decoration kDecorations[] = {
    {50},  {64},  {76},  {76, Stroke::Plain, true},  {0}, {0}, {84, Stroke::Wavy, true}, {84, Stroke::Wavy},
    {-50}, {-64}, {-76}, {-76, Stroke::Plain, true}, {0}, {0}, {0, Stroke::Compound},    {0},
};

constexpr PenStyle kCompoundStyle = {5};
constexpr int32_t kCompoundThickness = 4;

enum class MarkShape { Dot, Ring, Triangle };

// The radius is in the same 128ths as the offset. A radius of zero marks a bit that draws nothing.
struct EmphasisMark {
    int32_t offset = 0;
    int32_t radius = 0;
    MarkShape shape = MarkShape::Dot;
};

// By style bit, from kFirstMarkBit.
constexpr int kFirstMarkBit = 16;
// The fifteen rows stand for the bits 16 to 30 in order, so a row cannot be moved without changing
// the meaning of its bit.
constexpr EmphasisMark kMarks[] = {
    {64, 10},
    {73, 10},
    {82, 10},
    {91, 10},
    {91, 14},
    {88, 10},
    {91, 14, MarkShape::Ring},
    {76, 14, MarkShape::Triangle},
    {-64, 10},
    {-73, 10},
    {-82, 10},
    {-91, 10},
    {0, 14},
    {0, 10},
    {0, 0},
};

int32_t Part(int32_t size, int32_t parts) {
    return gkMulDiv(size, parts, kParts);
}

Pen PenFor(const TxtOutputCONTEXT& context, int32_t size, DeviceColor color) {
    constexpr int32_t kLeastSizeWithLines = 6;
    // The root of the determinant is the transform's mean scale, so strokes thicken with the
    // picture. A size of 100 gives 2 pixels at scale 1 and 5 at scale 2.
    const double scale = std::sqrt(std::abs(context.Device.GetTransform().Determinant()));
    const int32_t width = txtClampLength(Truncate32(size * kStrokeIn1024ths / 1024 * scale));
    // Text of 6 pixels or more gets a stroke at least 1 wide; below that the width may stay 0.
    return {.width = std::max(width, size >= kLeastSizeWithLines ? 1 : 0), .ink = {WriteMode::Copy, color}};
}

PointPath OnDevice(const TxtOutputCONTEXT& context, PointPath path) {
    // Shapes are built in layout coordinates and turned only here, so the code that builds them
    // needs no case for vertical text beyond choosing a side.
    for (Point& point : path.points) point = context.plane.ToDevice(point);
    return path;
}

// The part of a curve, which runs from left to right, up to x.
QuadraticCurve txtCutCurveAt(const QuadraticCurve& curve, int32_t x) {
    const auto at = [&curve](int32_t t) {
        return Point{gkBezierPoint2(curve[0].x, curve[1].x, curve[2].x, t),
                     gkBezierPoint2(curve[0].y, curve[1].y, curve[2].y, t)};
    };
    int32_t t = 0;
    // Halving steps find the largest parameter whose x does not pass the limit. This relies on x
    // never falling along the curve.
    for (int32_t step = kFix24One / 2; step > 0; step /= 2) {
        if (at(t + step).x <= x) t += step;
    }
    const Point towards = curve[1] - curve[0];
    // Cutting at t leaves the start and its tangent alone: the new control point lies the fraction
    // t along the way to the old one.
    return {curve[0], curve[0] + Point{gkMulFix24(towards.x, t), gkMulFix24(towards.y, t)}, at(t)};
}

// Each step is a crest and a trough.
PointPath WavePath(LineInterval along, int32_t y, int32_t size) {
    constexpr int32_t kLeastStep = 4;
    // At size 32 a step is 8 and the amplitude 4. The least step of 4 also makes every half
    // advance by 2 or more, so the loop in this function ends.
    const int32_t step = std::max(size / 4, kLeastStep);
    const int32_t amplitude = std::max(gkMulDivRound(size, 8000, 65536), 2);
    const int32_t centre = y - size / 16;

    PointPath path;
    path.MoveTo({along.x0, centre});
    for (int32_t half = 0; path.points.back().x < along.x1; ++half) {
        const int32_t from = path.points.back().x;
        // Counted from the start rather than from the last point, so that odd steps do not drift:
        // a step of 5 puts the ends at 2, 5, 7 and 10.
        const int32_t to = along.x0 + (half + 1) * step / 2;
        QuadraticCurve curve = {
            {{from, centre}, {(from + to) / 2, centre + (half % 2 ? amplitude : -amplitude)}, {to, centre}}};
        if (to > along.x1) curve = txtCutCurveAt(curve, along.x1);
        path.Add(curve[1], kPathQuadStart);
        path.Add(curve[2], kPathQuad);
        // A cut curve may end just short of the limit through rounding, and the loop condition
        // alone would then add another piece.
        if (to > along.x1) break;
    }
    return path;
}

// Elements next to each other that one line is drawn along.
struct DecorationRun {
    Rect cells;
    DeviceColor color = kDeviceBlack;
};

void txtDrawDecorationRun(TxtOutputCONTEXT& context, const Decoration& decoration, const DecorationRun& run) {
    const int32_t size = run.cells.Height();
    const int32_t offset =
        decoration.changesSide && context.plane.vertical ? -decoration.offset : decoration.offset;
    // Offsets count from the middle, hence the 64 added: at size 64, an offset of 50 is 114/128 of
    // the height, 57 below the top.
    const int32_t y = run.cells.top + Part(size, kParts / 2 + offset);
    const LineInterval visible = context.VisibleAlongLines();
    // Long runs are cut to the visible stretch with one character height to spare on each side,
    // which bounds the length of a wave's path.
    const LineInterval along = {std::max(run.cells.left, visible.x0 - size),
                                std::min(run.cells.right, visible.x1 + size)};
    if (along.Width() <= 0) return;

    Pen pen = PenFor(context, size, run.color);
    if (decoration.stroke == Stroke::Wavy) {
        context.Device.StrokePath(OnDevice(context, WavePath(along, y, size)), pen, false);
        return;
    }
    if (decoration.stroke == Stroke::Compound) {
        pen.width *= kCompoundThickness;
        pen.style = kCompoundStyle;
    }
    context.Device.DrawLine(context.plane.ToDevice(Point{along.x0, y}),
                            context.plane.ToDevice(Point{along.x1, y}), pen);
}

// Pointing at the character from `apex`, in the direction `side`.
PointPath TrianglePath(Point apex, int32_t halfWidth, int32_t side) {
    constexpr int32_t kRootOfThree = 0x1BB64;  // 16.16
    // The height is half the width times the root of three, which makes the sides equal: a half
    // width of 10 gives 17. The sign of `side` decides which way the base lies from the apex.
    const int32_t base = apex.y + side * gkMulShift(halfWidth, kRootOfThree, 16);
    PointPath path;
    path.MoveTo(apex);
    path.LineTo({apex.x + halfWidth, base});
    path.LineTo({apex.x - halfWidth, base});
    return path;
}

void txtDrawEmphasisMark(TxtOutputCONTEXT& context, const EmphasisMark& mark, const TypeOutSTATE& walk) {
    const int32_t height = walk.state.CharHeight();
    // In vertical text rings and triangles change to the other side of the character, while dots
    // keep theirs.
    const int32_t side = mark.shape != MarkShape::Dot && context.plane.vertical ? -1 : 1;
    const Point centre = walk.Cell().Center() + Point{0, side * Part(height, mark.offset)};
    // Dots and rings follow the proportions of the character, so narrow text gets narrow ones.
    // Triangles use the radius from the height alone.
    const Point radii = {gkMulDivRound(walk.state.CharWidth(), mark.radius, kParts),
                         gkMulDivRound(height, mark.radius, kParts)};
    const PointPath path = OnDevice(
        context, mark.shape == MarkShape::Triangle
                     ? TrianglePath(centre, radii.y, side)
                     : gkRoundRectPath(Box::Between(centre - radii, centre + radii), kWholeEllipseRadius));
    const Pen pen = PenFor(context, height, context.TextColor(walk.state));
    if (mark.shape == MarkShape::Dot) {
        context.Device.FillPath(path, pen.ink, FillRule::Alternate);
    } else {
        context.Device.StrokePath(path, pen, true);
    }
}

}  // namespace

void txtDrawDecoration(TxtOutputCONTEXT& context, const LineText& text, int styleBit) {
    const uint32_t mask = 1u << styleBit;
    std::optional<DecorationRun> run;
    const auto close = [&] {
        if (run) txtDrawDecorationRun(context, kDecorations[styleBit], *run);
        run.reset();
    };
    txtWalkLine(text, [&](const TypeOutSTATE& walk) {
        // The old run is closed before this element is looked at, so it ends at the previous cell
        // and keeps its own colour and size.
        if (walk.changes & (mask | kChangedFormat | kChangedSize | kChangedColor)) close();
        if (walk.state.Current().styleBits & mask) {
            if (!run) run = {walk.Cell(), context.TextColor(walk.state)};
            run->cells.right = walk.Cell().right;
        }
        return true;
    });
    // No change follows the last element, so a run that reaches the end of the line is still open
    // here.
    close();
}

void txtDrawEmphasisMarks(TxtOutputCONTEXT& context, const LineText& text) {
    txtWalkLine(text, [&](const TypeOutSTATE& walk) {
        // Spaces and control codes carry no marks, even where the style bits are set.
        if (walk.element.code <= u' ' || walk.element.code == kIdeographicSpace) return true;
        uint32_t bits = walk.state.Current().styleBits >> kFirstMarkBit;
        for (const EmphasisMark& mark : kMarks) {
            if ((bits & 1) != 0 && mark.radius > 0) txtDrawEmphasisMark(context, mark, walk);
            bits >>= 1;
        }
        return true;
    });
}
