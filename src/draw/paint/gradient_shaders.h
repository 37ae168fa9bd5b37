// The four gradient shapes, each as a function that gives the shades of a row of pixels. Only setting
// up a gradient or a row uses floating point; pixels are stepped in integers.
#pragma once

#include <functional>
#include <span>

#include "draw/paint/gradient_geometry.h"
#include "draw/paint/gradient_ramp.h"

// Fills `shades` for the pixels from `start` to the right.
using GradientShader = std::function<void(Point start, std::span<uint8_t> shades)>;

// Each gives an empty function when the frame is too small to have a direction.

// Position 0 at the corner that the angle points away from.
GradientShader gradLinearShader(const GradientFrame& frame, std::span<const GradientStop> stops);

// The end at the centre, position 0 on the circle through the farthest corner.
GradientShader gradRadialShader(const GradientFrame& frame, std::span<const GradientStop> stops);

// The end where the angle points from the centre, position 0 opposite.
GradientShader gradConicalShader(const GradientFrame& frame, std::span<const GradientStop> stops);

// The end at the centre, position 0 on the turned square through the farthest corner.
GradientShader gradSquareShader(const GradientFrame& frame, std::span<const GradientStop> stops);
