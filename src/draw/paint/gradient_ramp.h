// The blend of a gradient, whatever its shape. A pixel's position along the gradient is a step; the
// step table turns steps into shades 0..255; the colour ramp turns shades into colours.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "draw/color/pixel.h"

class FillSTRUCT;

// The end of the gradient as a position, and all of colour 2 as a mix.
constexpr int32_t kGradientUnit = 16384;

struct GradientStop {
    int32_t position = 0;
    int32_t mix = 0;
};

// The fill's stops, brought into range. One that lies before the stop before it is moved up to that.
std::vector<GradientStop> fillStopsOf(const FillSTRUCT& fill);

// How many steps are worth having for a gradient that could show `wanted`.
int32_t fillRampSteps(size_t stopCount, int64_t wanted);

// The step table. The first stop stands at the start and the last one lasts to the end.
std::vector<uint8_t> fillRampFromStops(std::span<const GradientStop> stops, int32_t steps);

ColorWords fillColorRamp(uint32_t color1, uint32_t color2);
