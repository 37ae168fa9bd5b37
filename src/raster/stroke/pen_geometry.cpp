#include "raster/stroke/pen_geometry.h"

#include <algorithm>
#include <cmath>

#include "raster/device/mapping.h"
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

double ReachBeyond(Vector2D along) {
    return kHalfPixel * std::max(std::abs(along.x), std::abs(along.y));
}

DeviceStroke DeviceStroke::Narrowed(Vector2D along) const {
    if (IsHairline()) return MiddleLine();
    return {outer - ReachBeyond(along), inner + ReachBeyond(along)};
}

std::vector<DeviceStroke> gkPenOffsets(const DeviceCONTEXT& device, int32_t width,
                                       const CompoundPen& compound) {
    // 24.8 units for one logical unit. A mapping that stretches one axis more than the other gets a round
    // pen of the mean of the two scales.
    double scale = kOnePixel;
    if (device.mappingOn) {
        scale *= std::sqrt(std::abs(static_cast<double>(device.viewportExtX) / device.windowExtX *
                                    device.viewportExtY / device.windowExtY));
    }
    if (MappingMirrors(device)) scale = -scale;

    std::vector<DeviceStroke> strokes;
    for (const auto [a, b] : compound.Strokes()) {
        const double unit = scale * width / compound.denominator;
        const double edge1 = a * unit, edge2 = b * unit;
        strokes.push_back({std::max(edge1, edge2), std::min(edge1, edge2)});
    }
    return strokes;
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
