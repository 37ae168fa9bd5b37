/*
 * Turns a fill's stops into the two tables that colour a gradient. Stops are first brought into
 * range, then spread over a chosen number of steps as shades, and a separate ramp gives each shade
 * its colour. The tables meet only in the shade, so stops and colours can be handled
 * independently.
 */
#include "draw/paint/gradient_ramp.h"

#include <algorithm>

#include "draw/fill/fill.h"

namespace {

constexpr int kLastShade = 255;
constexpr uint8_t kMiddleShade = 128;
constexpr int64_t kStepsPerBlend = 256;
constexpr int64_t kMaxSteps = 2048;

constexpr GradientStop kEvenBlend[] = {{0, 0}, {kGradientUnit, kGradientUnit}};

int ShadeOf(const GradientStop& stop) {
    return stop.mix * kLastShade / kGradientUnit;
}

}  // namespace

std::vector<GradientStop> fillStopsOf(const FillSTRUCT& fill) {
    std::vector<GradientStop> stops;
    int32_t position = 0;
    for (const CustomColorStruct& stop : fill.customColor) {
        // The first stop's position is not used, so it holds back no other.
        if (!stops.empty()) position = std::clamp(stop.pos, position, kGradientUnit);
        stops.push_back({position, std::min<int32_t>(static_cast<uint16_t>(stop.color), kGradientUnit)});
    }
    return stops;
}

int32_t fillRampSteps(size_t stopCount, int64_t wanted) {
    const int64_t innerStops = static_cast<int64_t>(stopCount) - 2;
    // The count is signed so that fewer than two stops give a negative number, which the inner
    // clamp raises to 256. Five stops allow up to 768 steps, and ten or more reach the limit of
    // 2048.
    return std::clamp<int64_t>(wanted, 1, std::clamp(innerStops * kStepsPerBlend, kStepsPerBlend, kMaxSteps));
}

std::vector<uint8_t> fillRampFromStops(std::span<const GradientStop> stops, int32_t steps) {
    if (steps < 2) return {kMiddleShade};
    if (stops.empty()) stops = kEvenBlend;

    // Filling with the last shade first covers the steps after the last stop, which the loop does
    // not reach.
    std::vector<uint8_t> table(steps, ShadeOf(stops.back()));
    int start = 0;
    for (size_t i = 1; i < stops.size(); ++i) {
        const int end = stops[i].position * (steps - 1) / kGradientUnit;
        const int from = ShadeOf(stops[i - 1]), to = ShadeOf(stops[i]);
        // Two stops on the same step leave this loop empty, which makes a hard edge and avoids a
        // division by zero.
        for (int step = start; step < end; ++step)
            table[step] = from + (to - from) * (step - start) / (end - start);
        start = end;
    }
    return table;
}

ColorWords fillColorRamp(uint32_t color1, uint32_t color2) {
    const Channels from = Channels::OfWord(color1), to = Channels::OfWord(color2);
    ColorWords ramp;
    for (int shade = 0; shade <= kLastShade; ++shade) {
        const auto blend = [&](int a, int b) -> uint8_t {
            // Shade 0 gives exactly the first colour and 255 exactly the second. From 0 to 200,
            // shade 128 gives 25600 / 255 = 100.
            return (a * kLastShade + (b - a) * shade) / kLastShade;
        };
        ramp[shade] =
            Channels{blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue)}.Word();
    }
    return ramp;
}
