// Between logical coordinates and device pixels. None of this looks at the device matrix.
#pragma once

#include <cstdint>
#include <span>

#include "raster/device/device_context.h"

// To 24.8 device coordinates, the device origin included.
Point gkLPtoDPFixed(const DeviceCONTEXT& device, Point point);
void gkLPtoDPFixed(const DeviceCONTEXT& device, std::span<Point> points);
// The same from one span of points into another as large, which may be the same, and the bounding box of
// the mapped points (all zero for none).
Box gkLPtoDPFixed(const DeviceCONTEXT& device, std::span<const Point> from, std::span<Point> to);

// To the nearest pixel, the device origin included.
Point gkLPtoDP(const DeviceCONTEXT& device, Point point);
void gkLPtoDP(const DeviceCONTEXT& device, std::span<Point> points);
Box gkLPtoDP(const DeviceCONTEXT& device, const Box& corners);  // Not put in order.

// To the nearest pixel counted from the device origin, and back.
Point gkLPtoDPNoOrigin(const DeviceCONTEXT& device, Point point);
Point gkDPtoLP(const DeviceCONTEXT& device, Point pixel);

// A logical length in pixels, rounded.
int32_t gkScaleWidth(const DeviceCONTEXT& device, int32_t width);
int32_t gkScaleHeight(const DeviceCONTEXT& device, int32_t height);

// Whole logical units per pixel along each axis, and the mean of the two.
Point UnitsPerPixel(const DeviceCONTEXT& device);
int32_t gkAverageScale(const DeviceCONTEXT& device);

// Whether the mapping turns clockwise into counter-clockwise.
bool MappingMirrors(const DeviceCONTEXT& device);

// Device pixels as a box of logical points, one pixel wider on every side.
Box LogicalBoxAround(const DeviceCONTEXT& device, const Box& pixels);

enum class ClipBoxUnits : uint8_t { DevicePixels = 0, FromDeviceOrigin = 1, Logical = 2 };

Box gkGetClipBox(const DeviceCONTEXT& device, ClipBoxUnits units = ClipBoxUnits::DevicePixels);
