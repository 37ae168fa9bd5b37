#include "draw/paint/gradient_shaders.h"

#include <cmath>
#include <numbers>

namespace {

using StepTable = std::vector<uint8_t>;

// Positions along a gradient are steps with 19 fraction bits.
constexpr int kFractionBits = 19;
constexpr int64_t kHalfStep = 1 << (kFractionBits - 1);

int64_t ToFixed(double steps) {
    return std::llround(std::ldexp(steps, kFractionBits));
}

size_t NearestStep(int64_t position, const StepTable& table) {
    return std::clamp<int64_t>((position + kHalfStep) >> kFractionBits, 0, table.size() - 1);
}

// The step table from its end, for shapes that count from their centre.
StepTable Reversed(const StepTable& table) {
    return {table.rbegin(), table.rend()};
}

// A position that changes evenly over the plane.
struct Axis {
    double perX;  // Steps for one pixel to the right,
    double perY;  // and for one upwards.

    double At(double x, double y) const { return x * perX + y * perY; }
};

// Where a pixel lies from a point given relative to the frame's corner, y downwards.
GradientOffset OffsetFrom(GradientOffset origin, Point corner, Point pixel) {
    return {int64_t{pixel.x} - corner.x - origin.x, int64_t{pixel.y} - corner.y - origin.y};
}

// Ascending bounds between steps. Neighbouring pixels lie on nearly the same step, so it is found by
// walking from the last one.
class StepBounds {
public:
    explicit StepBounds(const std::vector<int64_t>& inner) : bounds_{kBelowAll} {
        bounds_.insert(bounds_.end(), inner.begin(), inner.end());
        bounds_.push_back(kAboveAll);
    }

    // The number of bounds that `value` has reached.
    size_t Walk(size_t step, int64_t value) const {
        while (value >= bounds_[step + 1]) ++step;
        while (value < bounds_[step]) --step;
        return step;
    }

private:
    static constexpr int64_t kBelowAll = std::numeric_limits<int64_t>::min();
    static constexpr int64_t kAboveAll = std::numeric_limits<int64_t>::max();

    std::vector<int64_t> bounds_;
};

// The squared distance at which each further step of a radial gradient begins.
StepBounds RingBounds(int64_t radiusSquared, int64_t steps) {
    std::vector<int64_t> bounds;
    const int64_t lastSquared = (steps - 1) * (steps - 1);
    for (int64_t k = 1; k < steps; ++k)
        bounds.push_back((k * k * radiusSquared + lastSquared - 1) / lastSquared);
    return StepBounds(bounds);
}

// Slopes against the vertical carry 16 fraction bits.
constexpr int kSlopeBits = 16;

// The slope at which each further step of a quarter turn begins.
StepBounds SectorBounds(int stepsPerQuarter) {
    std::vector<int64_t> bounds;
    for (int i = 0; i < stepsPerQuarter; ++i) {
        const double angle = (2 * i + 1) * std::numbers::pi / (4 * stepsPerQuarter);
        bounds.push_back(std::llround(std::ldexp(std::tan(angle), kSlopeBits)));
    }
    return StepBounds(bounds);
}

// The shade of every sector, clockwise from the positive x axis and back to it.
StepTable ShadesAroundCenter(std::span<const GradientStop> stops, int quarter, int32_t angle) {
    constexpr int kUnitsPerHundredth = 100, kHundredthsPerQuarter = 9000;
    const int start =
        (angle / kUnitsPerHundredth * quarter + kHundredthsPerQuarter / 2) / kHundredthsPerQuarter;
    const int half = 2 * quarter, full = 4 * quarter;
    const StepTable blend = fillRampFromStops(stops, half + 1);
    StepTable shades;
    for (int sector = 0; sector <= full; ++sector) {
        const int step = (sector + half + start) % full;
        shades.push_back(blend[std::min(step, full - step)]);
    }
    return shades;
}

}  // namespace

GradientShader gradLinearShader(const GradientFrame& frame, std::span<const GradientStop> stops) {
    if (frame.IsPoint()) return {};
    const auto [sine, cosine] = gradAngleToVector(frame.angle);
    const double dx = frame.dpi.y * cosine, dy = frame.dpi.x * sine;
    const double length = std::abs(frame.span.x * dx) + std::abs(frame.span.y * dy);
    const int32_t steps = fillRampSteps(stops.size(), std::llround(length / std::hypot(dx, dy)) + 1);
    const double scale = steps > 1 ? (steps - 1) / length : 0;
    const Axis axis{dx * scale, dy * scale};
    const GradientOffset origin{dx < 0 ? frame.span.x : 0, dy < 0 ? 0 : frame.span.y};

    return [=, table = fillRampFromStops(stops, steps)](Point start, std::span<uint8_t> shades) {
        const auto [x, y] = OffsetFrom(origin, frame.corner, start);
        const int64_t advance = ToFixed(axis.perX);
        int64_t position = ToFixed(axis.At(x, -y));
        for (uint8_t& shade : shades) {
            shade = table[NearestStep(position, table)];
            position += advance;
        }
    };
}

GradientShader gradRadialShader(const GradientFrame& frame, std::span<const GradientStop> stops) {
    constexpr int64_t kLongestReach = 0x7000;
    const GradientFrame square = frame.Squared();
    const int64_t aspect = square.Aspect();
    const GradientOffset reach{square.Reach().x, square.Reach().y * aspect};
    const int64_t longer = std::max(reach.x, reach.y);
    if (longer == 0) return {};

    int shift = 0;
    while (longer >> shift > kLongestReach) ++shift;
    const auto squared = [shift](int64_t length) { return (length >> shift) * (length >> shift); };
    const int32_t steps = fillRampSteps(stops.size(), longer);

    return [=, table = Reversed(fillRampFromStops(stops, steps)),
            rings = RingBounds(squared(reach.x) + squared(reach.y), steps)](Point start,
                                                                            std::span<uint8_t> shades) {
        auto [x, y] = OffsetFrom(square.Center(), square.corner, start);
        const int64_t ySquared = squared(y * aspect);
        size_t ring = 0;
        for (uint8_t& shade : shades) {
            ring = rings.Walk(ring, squared(x++) + ySquared);
            shade = table[ring];
        }
    };
}

GradientShader gradConicalShader(const GradientFrame& frame, std::span<const GradientStop> stops) {
    const int64_t halfCircle = std::llround(std::numbers::pi * gradRadius(frame));
    const int quarter = std::max(1, fillRampSteps(stops.size(), halfCircle + 1) / 2);

    return [=, table = ShadesAroundCenter(stops, quarter, frame.angle), sectors = SectorBounds(quarter)](
               Point start, std::span<uint8_t> shades) {
        constexpr int kGuardBits = 12;  // Of the slope of one pixel, which is multiplied by the distance.
        auto [x, y] = OffsetFrom(frame.Center(), frame.corner, start);
        if (y == 0) {
            for (uint8_t& shade : shades) shade = table[x++ > 0 ? 0 : 2 * quarter];
            return;
        }
        const int64_t slopePerPixel =
            (int64_t{1} << (kSlopeBits + kGuardBits)) / (std::abs(y) * frame.Aspect());
        const int vertical = y > 0 ? quarter : 3 * quarter;
        int sector = 0;
        for (uint8_t& shade : shades) {
            sector = sectors.Walk(sector, std::abs(x) * slopePerPixel >> kGuardBits);
            shade = table[(x++ > 0) == (y > 0) ? vertical - sector : vertical + sector];
        }
    };
}

GradientShader gradSquareShader(const GradientFrame& frame, std::span<const GradientStop> stops) {
    if (frame.IsPoint()) return {};
    const double yScale = static_cast<double>(frame.dpi.x) / frame.dpi.y;
    const double extent = gradSquareExtent(frame, yScale);
    const int32_t steps = fillRampSteps(stops.size(), std::llround(extent) + 1);
    const double scale = (steps - 1) / extent;
    const auto [sine, cosine] = gradAngleToVector(frame.angle);
    const Axis along{cosine * scale, sine * scale * yScale}, across{sine * scale, -cosine * scale * yScale};

    return
        [=, table = Reversed(fillRampFromStops(stops, steps + 1))](Point start, std::span<uint8_t> shades) {
            const auto [x, y] = OffsetFrom(frame.Center(), frame.corner, start);
            const int64_t advanceU = ToFixed(along.perX), advanceV = ToFixed(across.perX);
            int64_t u = ToFixed(along.At(x, -y)), v = ToFixed(across.At(x, -y));
            for (uint8_t& shade : shades) {
                shade = table[NearestStep(std::max(std::abs(u), std::abs(v)), table)];
                u += advanceU;
                v += advanceV;
            }
        };
}
