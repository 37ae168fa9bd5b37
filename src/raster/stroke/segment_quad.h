// The quadrilateral of one straight segment of a wide stroke, in 24.8 device points:
//
//   0 outer start +-------------------+ 3 outer end
//                 |  path  ------>    |
//   1 inner start +-------------------+ 2 inner end
#pragma once

#include <span>

#include "raster/device/device_context.h"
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

// Where a run of that many pixels across an upright line is centred when the line's middle lies at
// `middle` (24.8): on the nearest pixel centre when the run is odd, else on the nearest edge between two.
// An even run whose middle lies on a pixel centre takes the pixel before it, as the boxes of upright wide
// lines do; an odd one half-way between two takes the next.
int64_t NearestRunMiddle(int64_t middle, int64_t pixels);

// Moves an upright segment by at most half a pixel so that it covers as many pixels wherever it lies, and
// its ends so that they meet neighbours which were moved in the same way.
void gkSnapQuad(Quadrilateral& corners, SnapFlags flags);

// Moves the corners that a slanting segment shares with an upright neighbour, where they meet on a
// miter line, as the neighbour's snapping moves them, so that the two still meet.
void gkSnapSharedEnd(Point& outer, Point& inner, Alignment neighbour);

// The miters of a short segment can cross. Returns what is left to fill: four points, three or none.
std::span<const Point> grFixQuad(Quadrilateral& corners);

// Fills the pixels whose centres lie inside a convex polygon of 24.8 device points, those on its top and
// left edges included. A wide stroke's segments are filled so, at their full width: the convex-polygon
// fill also sets the pixels of a one-pixel line along each edge, and those wander by a pixel along edges
// near 45 degrees, where the walk cannot catch up with the line.
void FillInsideQuad(DeviceCONTEXT& device, std::span<const Point> corners, Ink ink);
