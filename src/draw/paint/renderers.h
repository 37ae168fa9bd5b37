// One renderer for each kind of fill. Devices that rasterise get pixels; the others get the fill
// described, through their native hooks.
#pragma once

#include "draw/fill/fill.h"
#include "raster/device/device_context.h"

// Boxes are in device pixels. The area's shape is the device's clip.
struct FillJob {
    DeviceCONTEXT& device;
    const FillSTRUCT& fill;
    DeviceColor color1;
    DeviceColor color2;
    Box bounds;  // Of the whole area.
    Box clip;    // The part of it to paint; never empty.

    WriteMode Mode() const { return WriteModeFrom(fill.writeMode); }
};

void fillSolid(const FillJob& job);
void fillPicture(const FillJob& job);

void fillPatternRaster(const FillJob& job);
void gradLinearRaster(const FillJob& job);
void gradRadialRaster(const FillJob& job);
void gradConicalRaster(const FillJob& job);
void gradSquareRaster(const FillJob& job);

void fillPatternDevice(const FillJob& job);
void gradLinearDevice(const FillJob& job);
void gradRadialDevice(const FillJob& job);
void gradConicalDevice(const FillJob& job);
void gradSquareDevice(const FillJob& job);
