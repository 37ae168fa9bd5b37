// One-pixel curves of 24.8 device points. The first pixel is left out, as the path before drew it.
#pragma once

#include <span>

#include "raster/device/device_context.h"

// The start point, the control points of one quadratic spline run, and the end point.
void gkScanQuadPath(DeviceCONTEXT& device, std::span<const Point> points, Ink ink);

// The start point, then three points for each cubic.
void gkScanBezierPath(DeviceCONTEXT& device, std::span<const Point> points, Ink ink);
