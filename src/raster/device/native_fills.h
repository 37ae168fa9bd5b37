// What a device that paints fills by itself, one without DeviceFlag::Raster, is told about them.
#pragma once

#include <cstdint>
#include <span>

#include "raster/device/bitmaps.h"
#include "raster/device/ink.h"
#include "raster/math/matrix.h"

struct NativeGradient {
    enum class Kind : uint8_t { Linear, Radial, Conical, Square };
    struct Stop {
        uint32_t length = 0;  // To the next stop, as an 8.24 fraction of the gradient.
        uint16_t mix = 0;     // 14-bit fraction.
    };

    Kind kind = Kind::Linear;
    DeviceColor color1 = 0;
    DeviceColor color2 = 0;
    DeviceMatrix geometry;  // From the unit square of the gradient to device pixels.
    int32_t size = 0;
    std::span<const Stop> stops;
};

struct NativePattern {
    Box area;
    Size cell;
    MonoBitmap bitmap;
    WriteMode mode = WriteMode::Copy;
    DeviceColor color2 = 0;
    DeviceColor color1 = 0;
};
