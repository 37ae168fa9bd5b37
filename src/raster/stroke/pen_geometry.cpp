#include "raster/stroke/pen_geometry.h"

#include <algorithm>

#include "raster/math/fixed.h"

namespace {

constexpr CompoundPen kCompoundPens[] = {
    {2, 1, {{{1, -1}}}},                    // Plain.
    {5, 2, {{{5, 4}, {0, -5}}}},            // Thin and thick.
    {3, 2, {{{3, 1}, {-1, -3}}}},           // Two equal.
    {5, 2, {{{5, 0}, {-4, -5}}}},           // Thick and thin.
    {5, 3, {{{5, 3}, {1, -1}, {-3, -5}}}},  // Three equal.
    {4, 2, {{{4, 3}, {-3, -4}}}},           // Two thin.
    {6, 3, {{{6, 5}, {2, -2}, {-5, -6}}}},  // Thin, thick, thin.
    {9, 3, {{{9, 7}, {1, -1}, {-7, -9}}}},  // Three with wide gaps.
    {2, 1, {{{5, 3}}}},                     // Displaced to the left.
    {2, 1, {{{-3, -5}}}},                   // Displaced to the right.
};

constexpr int kDashShift = 10;
constexpr int kCompoundDashShift = 9;

}  // namespace

const CompoundPen& CompoundPen::OfKind(uint32_t kind) {
    return kCompoundPens[kind < std::size(kCompoundPens) ? kind : 0];
}

std::vector<StrokeOffsets> gkPenOffsets(const Pen& pen, int32_t unitsPerPixel) {
    const CompoundPen& compound = CompoundPen::OfKind(pen.style.CompoundKind());
    std::vector<StrokeOffsets> offsets;
    for (const auto [a, b] : compound.Strokes()) {
        const int64_t centre = gkMulDiv(a + b, pen.width, compound.denominator) >> 1;
        const int64_t thickness = gkMulDiv(a - b, pen.width, compound.denominator);
        const int64_t half = std::max<int64_t>(thickness - unitsPerPixel, 0) >> 1;
        offsets.push_back({Saturate32(centre + half), Saturate32(centre - half)});
    }
    return offsets;
}

DashPattern DashPattern::Of(const Pen& pen, size_t mostDashes, int32_t unitsPerPixel) {
    const int shift = pen.style.IsCompound() ? kCompoundDashShift : kDashShift;
    DashPattern pattern;
    for (Dash dash : pen.dashes.first(std::min(pen.dashes.size(), mostDashes))) {
        const int64_t end = pattern.period + gkMulShift(pen.width, dash.length, shift);
        pattern.pieces.push_back({pattern.period, end});
        pattern.period = end + gkMulShift(pen.width, dash.gap, shift) + unitsPerPixel;
    }
    return pattern.period < std::max(unitsPerPixel, 1) ? DashPattern{} : pattern;
}
