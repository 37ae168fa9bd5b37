// A glyph's outline as straight edges, for the scan converter of the outline effects.
#pragma once

#include <vector>

#include "raster/path/point_path.h"

// In pixels from the top left corner of the picture being drawn: pixel (0, 0) spans 0 to 1.
struct GlyphVertex {
    double x = 0;
    double y = 0;
};

// Closed: the last vertex repeats the first.
using GlyphContour = std::vector<GlyphVertex>;

// `path` is in 24.8 and `window` in pixels, from the same origin. Curves are followed closely only where
// they come within `reach` pixels of the window.
std::vector<GlyphContour> vctFlattenOutline(PathView path, const Box& window, int32_t reach);

// The closed outlines that together cover what the path passes over when it is moved by `offset`.
std::vector<PointPath> vctSweptOutlines(PathView path, Point offset);
