// Carries out HP-GL/2 instructions and keeps what the pen would draw: lines, arcs, circles, rectangles
// and polygons, in the eight standard pens. Other instructions are ignored.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "raster/device/ink.h"
#include "raster/path/point_path.h"

// Plotter units, with y upwards.
constexpr int32_t kPlotterUnitsPerInch = 1016;

struct PlottedFigure {
    PointPath path;
    DeviceColor color = kDeviceBlack;
    std::optional<FillRule> fill;  // Otherwise the path is drawn as lines.
};

// Throws DamagedData for a file of more points than any real one.
std::vector<PlottedFigure> PlotHpgl(std::string_view text);
