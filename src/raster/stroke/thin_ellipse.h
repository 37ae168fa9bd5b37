// Small whole ellipses one pixel wide, which come out rounder and more even from the midpoint walk than
// from a spline.
#pragma once

#include "raster/device/device_info.h"
#include "raster/path/shapes.h"

// In device pixels. The radii are not negative.
void gkThinEllipse(DeviceINFO& device, const EllipseAxes& ellipse, Ink ink);
