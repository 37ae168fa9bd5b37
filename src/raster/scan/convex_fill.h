// Fills of convex polygons, which need no table of crossings. The points are 24.8 device points and run
// counter-clockwise as seen on the screen: from the top, down the left side first.
#pragma once

#include <array>
#include <span>

#include "raster/device/device_context.h"

using Quadrilateral = std::array<Point, 4>;

void gkFillConvexPolygon(DeviceCONTEXT& device, std::span<const Point> points, Ink ink);

// `halfOpen` leaves out the two lower edges, so that neighbours which share them do not overlap.
void gkFillQuad(DeviceCONTEXT& device, const Quadrilateral& corners, bool halfOpen, Ink ink);

// Maps a counter-clockwise polygon to 24.8 device points so that it stays counter-clockwise.
void MapConvexPolygon(const DeviceCONTEXT& device, std::span<Point> points);
