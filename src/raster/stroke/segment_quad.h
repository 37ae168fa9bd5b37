// The quadrilateral of one straight segment of a wide stroke, in 24.8 device points:
//
//   0 outer start +-------------------+ 3 outer end
//                 |  path  ------>    |
//   1 inner start +-------------------+ 2 inner end
#pragma once

#include <span>

#include "raster/scan/convex_fill.h"

// Whether a segment keeps one x (it is vertical) or one y (it is horizontal).
struct Alignment {
    bool sameX = false;
    bool sameY = false;

    static constexpr Alignment Of(Point from, Point to) { return {from.x == to.x, from.y == to.y}; }
};

struct SnapFlags {
    Alignment previous;
    Alignment segment;
    Alignment next;
};

// Moves an upright segment by at most half a pixel so that it covers as many pixels wherever it lies, and
// its ends so that they meet neighbours which were moved in the same way.
void gkSnapQuad(Quadrilateral& corners, SnapFlags flags);

// The miters of a short segment can cross. Returns what is left to fill: four points, three or none.
std::span<const Point> grFixQuad(Quadrilateral& corners);
