#include "raster/text/outline_effects.h"

#include <algorithm>
#include <cmath>

#include "raster/text/glyph_polygon.h"

namespace {

using Contours = std::span<const GlyphContour>;

// Far beyond any picture, and far from overflowing in eighths of a pixel.
constexpr double kFarAway = 1 << 26;

int32_t Floor(double pixels) {
    return static_cast<int32_t>(std::floor(std::clamp(pixels, -kFarAway, kFarAway)));
}

// The pixels whose centres lie between two places, to an eighth of a pixel; at least the one in the middle.
RowSpan PixelsBetween(double left, double right) {
    const auto eighths = [](double x) {
        return static_cast<int32_t>(std::floor(std::clamp(x, -kFarAway, kFarAway) * 8));
    };
    const int32_t x1 = eighths(left);
    const int32_t x2 = eighths(right);
    if (x2 < x1 + 7) return {(x1 + x2) >> 4, (x1 + x2) >> 4};
    const int32_t first = (x1 + 3) >> 3;
    return {first, std::max(first, (x2 - 4) >> 3)};
}

// An edge, from its upper end to its lower one.
struct Edge {
    GlyphVertex top;
    GlyphVertex bottom;

    Edge(GlyphVertex a, GlyphVertex b) : top(a.y <= b.y ? a : b), bottom(a.y <= b.y ? b : a) {}

    // Above and below the edge, its ends.
    double XAt(double y) const {
        if (y <= top.y) return top.x;
        if (y >= bottom.y) return bottom.x;
        return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
    }

    // Leftmost and rightmost within a row of pixels.
    std::pair<double, double> ExtentInRow(int32_t row) const {
        return std::minmax({XAt(row), row + 1 > bottom.y ? bottom.x : XAt(row + 1)});
    }
};

template <class Visit>
void ForEachEdge(Contours contours, Visit visit) {
    for (const GlyphContour& contour : contours) {
        for (size_t index = 1; index < contour.size(); ++index) visit(contour[index - 1], contour[index]);
    }
}

// ---- The pen

// The columns that a round pen covers in its row `row`, both counted from its centre.
RowSpan PenChord(int32_t diameter, int32_t row) {
    const double fromTop = row + (diameter >> 1);
    const int32_t chord = Floor(std::sqrt((2 * (diameter - fromTop) - 1) * (2 * fromTop + 1)) + 0.5);
    return {-(chord >> 1), (chord - 1) >> 1};
}

// As if the pen were stamped on every pixel of the edge. In each row only the stamps that reach farthest
// to either side are worked out: those whose rim runs parallel to the edge there.
void vctPenStamp(MonoImage& image, const Edge& edge, int32_t diameter, bool on) {
    const RowSpan edgeRows{Floor(edge.top.y), Floor(edge.bottom.y)};
    const RowSpan penRows{-(diameter >> 1), (diameter - 1) >> 1};
    const double length = std::hypot(edge.bottom.x - edge.top.x, edge.bottom.y - edge.top.y);
    const int32_t rimRow =
        length == 0 ? 0 : Floor(diameter / 2.0 * (edge.bottom.x - edge.top.x) / length + 0.5);

    const RowSpan rows =
        RowSpan{edgeRows.x1 + penRows.x1, edgeRows.x2 + penRows.x2}.Intersected({0, image.Height() - 1});
    for (int32_t y = rows.x1; y <= rows.x2; ++y) {
        const RowSpan stamps = edgeRows.Intersected({y - penRows.x2, y - penRows.x1});
        RowSpan covered{INT32_MAX, INT32_MIN};
        for (int32_t best : {y - rimRow, y + rimRow}) {
            best = std::clamp(best, stamps.x1, stamps.x2);
            for (int32_t stamp = std::max(best - 1, stamps.x1); stamp <= std::min(best + 1, stamps.x2);
                 ++stamp) {
                const auto [left, right] = edge.ExtentInRow(stamp);
                const RowSpan centres = PixelsBetween(left, right);
                const RowSpan chord = PenChord(diameter, y - stamp);
                covered = covered.United({centres.x1 + chord.x1, centres.x2 + chord.x2});
            }
        }
        image.SetSpan(y, covered, on);
    }
}

void TraceWithPen(MonoImage& image, Contours contours, int32_t diameter, bool on) {
    const GlyphVertex first = contours.front().front();
    const int32_t radius = diameter / 2;
    const bool oneStampCoversAll =
        std::hypot(std::abs(first.x) + image.Width(), std::abs(first.y) + image.Height()) < radius - 1;
    if (oneStampCoversAll) return image.Fill(on);
    ForEachEdge(contours, [&](GlyphVertex from, GlyphVertex to) {
        vctPenStamp(image, {from, to}, diameter, on);
    });
}

// ---- The fill

// Where an edge passes the centre line of a row.
struct Crossing {
    int32_t row = 0;
    double left = 0;
    double right = 0;
    int direction = 0;

    bool operator<(const Crossing& other) const {
        return row != other.row ? row < other.row : left + right < other.left + other.right;
    }
};

// The first row whose centre line is not above y.
int32_t RowBelow(double y) {
    return -Floor(0.5 - y);
}

// With `wide`, an edge that is nearer level than upright crosses along all its way through the row.
std::vector<Crossing> SortedCrossings(Contours contours, int32_t rowCount, bool wide) {
    std::vector<Crossing> crossings;
    ForEachEdge(contours, [&](GlyphVertex from, GlyphVertex to) {
        const Edge edge(from, to);
        const bool shallow = wide && std::abs(to.x - from.x) > std::abs(to.y - from.y);
        const int32_t end = std::min(RowBelow(edge.bottom.y), rowCount);
        for (int32_t row = std::max(RowBelow(edge.top.y), 0); row < end; ++row) {
            const double x = edge.XAt(row + 0.5);
            const auto [left, right] = shallow ? edge.ExtentInRow(row) : std::pair(x, x);
            crossings.push_back({row, left, right, to.y > from.y ? 1 : -1});
        }
    });
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

// Every row has as many crossings downwards as upwards, so the count is back at 0 when the next begins.
void vctFillBandSpans(MonoImage& image, std::span<const Crossing> crossings, FillRule rule, bool on) {
    int count = 0;
    double start = 0;
    for (const Crossing& crossing : crossings) {
        if (count == 0) start = crossing.left;
        count = rule == FillRule::Winding ? count + crossing.direction : 1 - count;
        if (count == 0) image.SetSpan(crossing.row, PixelsBetween(start, crossing.right), on);
    }
}

// ---- Hairlines, which lie between the centre lines of two rows and so cross neither

// Draws the pixels that have none above or below them, and all of a long span when that is most of them.
void vctSetThinSpan(MonoImage& image, int32_t y, RowSpan span, bool on) {
    constexpr int32_t kLongestShortSpan = 3;
    span = span.Intersected({0, image.Width() - 1});
    int32_t drawn = 0;
    for (int32_t x = span.x1; x <= span.x2; ++x) {
        if (image.At({x, y - 1}) != on && image.At({x, y + 1}) != on) image.SetSpan(y, {x, x}, on);
        drawn += image.At({x, y}) == on;
    }
    const int32_t length = span.x2 - span.x1 + 1;
    if (length > kLongestShortSpan && 2 * drawn > length) image.SetSpan(y, span, on);
}

// Cuts the contour at the centre lines, and draws the pieces that go sideways by a pixel or more.
void GuardHairlines(MonoImage& image, const GlyphContour& contour, bool on) {
    GlyphVertex first = contour.front();
    double left = first.x, right = first.x, top = first.y, bottom = first.y;
    const auto reach = [&](GlyphVertex vertex) {
        left = std::min(left, vertex.x), right = std::max(right, vertex.x);
        top = std::min(top, vertex.y), bottom = std::max(bottom, vertex.y);
    };
    const auto cutAt = [&](GlyphVertex vertex) {
        reach(vertex);
        if (right - left >= 1)
            vctSetThinSpan(image, Floor((top + bottom) / 2), PixelsBetween(left, right), on);
        left = right = vertex.x, top = bottom = vertex.y;
    };
    ForEachEdge({&contour, 1}, [&](GlyphVertex from, GlyphVertex to) {
        const Edge edge(from, to);
        const int32_t firstRow = std::max(RowBelow(edge.top.y), -1);
        const int32_t lastRow = std::min(RowBelow(edge.bottom.y) - 1, image.Height());
        for (int32_t step = 0; step <= lastRow - firstRow; ++step) {
            const double y = (to.y > from.y ? firstRow + step : lastRow - step) + 0.5;
            cutAt({edge.XAt(y), y});
        }
        reach(to);
    });
    cutAt(contour.back());
}

// ---- Records

// 0 when the record has no pen.
int32_t PenDiameter(const EffectRecord& record) {
    const bool hasPen = record.flags.Has(EffectPass::Pen) && !record.pen.Empty();
    return hasPen ? Floor(record.pen.height) : 0;
}

Box PixelsReached(PathView path, int32_t penDiameter) {
    const Box box = grPointsBoundingBox(path.points);
    return Box::Between(PixelOf(box.First()), PixelOf(box.Last())).Inflated(penDiameter / 2, penDiameter / 2);
}

// The pen goes first, so that a fill which clears leaves the outer half of its line.
void vctFillOutline(MonoImage& image, const Box& window, PathView path, Flags<GlyphFlag> flags,
                    const EffectRecord& record) {
    const int32_t pen = PenDiameter(record);
    if (path.Size() == 0 || !gkRectsIntersect(PixelsReached(path, pen), window)) return;
    const std::vector<GlyphContour> contours = vctFlattenOutline(path, window, pen / 2 + 1);
    const bool edgesOn = !record.flags.Has(EffectPass::PenClears);
    if (pen > 0) TraceWithPen(image, contours, pen, edgesOn);
    if (!record.flags.Has(EffectPass::Fill)) return;

    const bool guarded = pen > 0 || flags.Has(GlyphFlag::GuardHairlines);
    const FillRule rule = flags.Has(GlyphFlag::Winding) ? FillRule::Winding : FillRule::Alternate;
    vctFillBandSpans(image, SortedCrossings(contours, image.Height(), guarded && rule == FillRule::Alternate),
                     rule, !record.flags.Has(EffectPass::FillClears));
    // Under a pen no hairline can have dropped out.
    if (guarded && pen == 0) {
        for (const GlyphContour& contour : contours) GuardHairlines(image, contour, edgesOn);
    }
}

}  // namespace

Box vctEffectBounds(const GlyphOutline& outline, std::span<const EffectRecord> records) {
    Box bounds = PixelsReached(outline.path, 0);
    for (const EffectRecord& record : records) {
        const Box traced = PixelsReached(outline.path, PenDiameter(record));
        const Box moved =
            traced.Moved(PixelOf(record.offset)).Inflated(record.offset.x != 0, record.offset.y != 0);
        for (const Box& box : {traced, moved}) bounds = bounds.Including(box.First()).Including(box.Last());
    }
    return bounds;
}

MonoImage vctOutlineEffects(const GlyphOutline& outline, std::span<const EffectRecord> records,
                            const Box& window) {
    MonoImage image({window.Width(), window.Height()});
    for (const EffectRecord& record : records) {
        if (!record.flags.Has(EffectPass::Sweep)) {
            vctFillOutline(image, window, outline.path, outline.flags, record);
            continue;
        }
        for (const PointPath& swept : vctSweptOutlines(outline.path, record.offset)) {
            vctFillOutline(image, window, swept, GlyphFlag::Winding, record);
        }
    }
    return image;
}
