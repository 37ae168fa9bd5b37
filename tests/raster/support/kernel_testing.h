// Small things that the tests of the raster kernel share.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "memory_device.h"

using Rows = std::vector<std::string>;
using Points = std::vector<Point>;

inline constexpr Ink kBlack;
inline constexpr Ink kRed{WriteMode::Copy, 0xFF0000};
inline constexpr Ink kInvert{WriteMode::NotXor, kDeviceBlack};

inline PointPath PolygonOf(const Points& points) {
    return PointPath::CopyOf({points});
}

inline PointPath RectanglePath(const Box& box) {
    return gkRoundRectPath(box, 0);
}

// That many logical units to the pixel.
inline void SetUnitsPerPixel(DeviceCONTEXT& device, int32_t units) {
    device.windowExtX = device.windowExtY = units;
}

// Reads one character from each row of the picture, top to bottom, so the string is as long as the
// device is high. at() throws std::out_of_range for a column outside the surface.
inline std::string ColumnOf(const MemoryDevice& device, int32_t x) {
    std::string column;
    for (const std::string& row : device.Picture()) column += row.at(x);
    return column;
}

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints corners such
// as (18, 34)-(25, 34).
inline void PrintTo(const Box& box, std::ostream* out) {
    *out << '(' << box.x1 << ", " << box.y1 << ")-(" << box.x2 << ", " << box.y2 << ')';
}
