// Carries out HP-GL/2 instructions and keeps what the pen would draw: lines, encoded polylines, arcs,
// circles, wedges, Bezier curves, rectangles and polygons, in the eight standard pens with their widths
// and in the line type, and labels. Other instructions are ignored.
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "drivers/vectors/hpgl_labels.h"
#include "raster/device/ink.h"
#include "raster/path/point_path.h"

// Plotter units, with y upwards.
constexpr int32_t kPlotterUnitsPerInch = 1016;
constexpr int32_t kPlotterUnitsPerMillimetre = 40;

struct PlottedFigure {
    PointPath path;  // In plotter units.
    DeviceColor color = kDeviceBlack;
    std::optional<FillRule> fill;  // Otherwise the path is drawn as lines.
    double penWidth = 0;           // In plotter units; 0 for the thinnest line that the output draws.
    bool closed = false;           // Each sub-path ends where it began, and is joined there.
    std::vector<Point> dots;       // Where the line type only touches the paper with the pen.
};

using PlottedItem = std::variant<PlottedFigure, PlottedLabel>;

// In the order drawn. Throws DamagedData for a file of more points than any real one.
std::vector<PlottedItem> PlotHpgl(std::string_view text);
