/*
 * Works out where a gradient's centre, axes and outer edge fall on the device. The fill's centre
 * and angle are first turned with the page and stored in a GradientFrame as fractions and angle
 * units. The frame's methods then turn the fractions into pixels, and the radius and extent
 * functions build on those. Positions are 64-bit integers; floating point comes in for directions
 * and final lengths.
 */
#include "draw/paint/gradient_geometry.h"

#include <cmath>

#include "draw/fill/fill.h"
#include "draw/paint/gradient_ramp.h"

namespace {

constexpr int32_t kQuarterTurn = 900000;
constexpr int32_t kFullTurn = 4 * kQuarterTurn;
constexpr double kRadiansPerUnit = 1.7453292519943296e-6;

// These keep every later product inside 64 bits, and lie far beyond anything that could be seen.
constexpr int64_t kFarthestFraction = int64_t{kGradientUnit} << 10;
constexpr int64_t kFarthestCenter = int64_t{1} << 32;
constexpr int64_t kMaxAspect = 4;

int64_t FractionOf(int64_t length, int64_t fraction) {
    fraction = std::clamp(fraction, -kFarthestFraction, kFarthestFraction);
    // Rounds down on both sides of zero: half of 101 gives 50, and minus half gives -51.
    return std::clamp(FloorDiv(length * fraction, kGradientUnit), -kFarthestCenter, kFarthestCenter);
}

}  // namespace

SineCosine gradAngleToVector(int32_t angle) {
    static constexpr SineCosine kQuarters[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const int64_t reduced = FloorMod(angle, kFullTurn);
    // Computed sines and cosines leave tiny remainders at quarter turns, so these come from the
    // table. An angle of -900000 is first reduced to 2700000 and takes the last entry.
    if (reduced % kQuarterTurn == 0) return kQuarters[reduced / kQuarterTurn];
    return {std::sin(reduced * kRadiansPerUnit), std::cos(reduced * kRadiansPerUnit)};
}

GradientOffset gradCenter(const FillSTRUCT& fill, int quarterTurns) {
    constexpr int64_t kMiddle = kGradientUnit / 2;
    const int64_t x = fill.ox, y = fill.oy;
    // The fill's y offset counts upwards but the result counts downwards, hence -y on an unturned
    // page. Offsets of 4096 and 4096 put the centre at 12288, 4096 there, and at 12288, 12288
    // after one turn.
    const GradientOffset byTurn[] = {{x, -y}, {y, x}, {-x, y}, {-y, -x}};
    const GradientOffset offset = byTurn[FloorMod(quarterTurns, std::ssize(byTurn))];
    return {kMiddle + offset.x, kMiddle + offset.y};
}

int32_t gradEffectiveAngle(const FillSTRUCT& fill, int quarterTurns) {
    return FloorMod(fill.angle - int64_t{kQuarterTurn} * quarterTurns, kFullTurn);
}

GradientOffset GradientFrame::Center() const {
    return {FractionOf(span.x, centerFraction.x), FractionOf(span.y, centerFraction.y)};
}

GradientOffset GradientFrame::Reach() const {
    const GradientOffset center = Center();
    // The centre may lie outside the box: at -50 in a span of 100 the reach is 150.
    return {std::max(center.x, span.x - center.x), std::max(center.y, span.y - center.y)};
}

int64_t GradientFrame::Aspect() const {
    // The ratio is rounded to the nearest whole number, so 600 by 300 dpi gives 2.
    return std::clamp<int64_t>((2 * dpi.x + dpi.y) / (2 * dpi.y), 1, kMaxAspect);
}

GradientFrame GradientFrame::Squared() const {
    GradientFrame square = *this;
    // Sizes are compared as pixel counts, hence the + 1. With an aspect of 1, 100 by 50 pixels
    // grow to 100 by 100 and the corner moves up 25 rows.
    if ((span.y + 1) * Aspect() < span.x + 1) {
        square.span.y = (span.x + 1) / Aspect() - 1;
    } else {
        square.span.x = (span.y + 1) * Aspect() - 1;
    }
    square.corner -= {Saturate32((square.span.x - span.x) / 2), Saturate32((square.span.y - span.y) / 2)};
    return square;
}

double gradRadius(const GradientFrame& frame) {
    const GradientOffset reach = frame.Reach();
    return std::hypot(reach.x, reach.y * frame.Aspect());
}

double gradSquareExtent(const GradientFrame& frame, double yScale) {
    const auto [sine, cosine] = gradAngleToVector(frame.angle);
    const GradientOffset center = frame.Center();
    double extent = 0;
    for (const double x : {-center.x, frame.span.x - center.x}) {
        for (const double y : {center.y * yScale, (center.y - frame.span.y) * yScale}) {
            extent = std::max({extent, std::abs(x * cosine + y * sine), std::abs(x * sine - y * cosine)});
        }
    }
    return extent;
}
