// Where the strokes of a wide pen start and end at the corners of a path, and what joins them there. All
// points here are 24.8 device points.
#pragma once

#include <optional>

#include "raster/device/device_context.h"
#include "raster/math/direction.h"
#include "raster/stroke/pen_geometry.h"

// The direction between two others. A point moved by o * Miter() is at distance o from both.
struct Bisector {
    Vector2D sum;       // Of the two unit vectors.
    double factor = 1;  // 1 + the cosine of the turn.

    static Bisector Between(Vector2D in, Vector2D out) { return {in + out, (in + out).Dot(in + out) / 2}; }

    // A turn of more than about 157 degrees, whose miter would be longer than five half-widths.
    bool IsSharp() const { return factor < 0.08; }
    Vector2D Miter() const { return sum.Normal() / factor; }
};

// The bisector of two unit vectors, either of which may be zero. A sharp turn's miter is cut short.
Bisector grBisector(Vector2D in, Vector2D out);

// The two points across one stroke.
struct StrokeCorners {
    Point outer;
    Point inner;

    static StrokeCorners Across(Vector2D centre, Vector2D normal, DeviceStroke stroke) {
        return {(centre + normal * stroke.outer).NearestSubpixel(),
                (centre + normal * stroke.inner).NearestSubpixel()};
    }
};

// A point of a path with the nearest different points before and after it, where it has them.
struct PathCorner {
    std::optional<Point> previous;
    Point at;
    std::optional<Point> next;
};

// Which end of which kind of segment meets the corner.
struct SegmentEnd {
    bool isStart = false;
    bool curved = false;
};

// Whether the straight segments on either side of the corner end on one miter line, at the same corners.
bool MeetOnMiterLine(const PathCorner& corner, const Pen& pen);

// Returns where the segment's stroke ends, narrowed for the fill, and draws that segment's share of the
// join.
StrokeCorners grJoinCorners(DeviceCONTEXT& device, const PathCorner& corner, SegmentEnd end,
                            DeviceStroke stroke, const Pen& pen);

// Fills a shape of 24.8 device points that may have curves.
void FillOnDevice(DeviceCONTEXT& device, PathView path, Ink ink);
