// The dots and arrowheads at the ends of lines. Points are logical and already transformed.
#pragma once

#include <span>

#include "raster/device/device_context.h"
#include "raster/math/direction.h"

// One mark, in the size that goes with the pen. `inwards` is the unit vector from the end into the line.
void gkLineEnd(DeviceCONTEXT& device, Point end, Vector2D inwards, LineEndKind kind, const Pen& pen);

// Both marks of an open sub-path.
void gkDrawLineEnds(DeviceCONTEXT& device, std::span<const Point> points, const Pen& pen);
