// Fitting a glyph's upright and level strokes to whole pixels, so that equal strokes come out equal. All
// coordinates are 24.8 device units, and the glyph's axes are those of the device.
#pragma once

#include <span>

#include "raster/path/point_path.h"

// Finds the stems among the long straight edges of the outline. `cell` is the size of the glyph's grid.
void vctHintStraightRuns(PointPath& path, Size cell);

// With the stems given, one box for each point: see DesignGlyph::stems.
void vctHintGivenStems(std::span<Point> points, std::span<const Box> stems);

// The larger the glyph, the coarser the fractions of a pixel that its points keep.
void vctQuantizePoints(std::span<Point> points, Size cell);
