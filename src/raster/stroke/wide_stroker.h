// Draws a path with a wide or compound pen, as one filled shape for each stroke of each segment. The pen's
// geometry is worked out on the device, after mapping, so that a stroke is as wide in pixels as the pen
// at any angle and scale.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "raster/stroke/joins.h"

class WideStroker {
public:
    WideStroker(DeviceCONTEXT& device, const Pen& pen);

    // The points are logical and already transformed.
    void Stroke(PathView subPath, bool closed);

private:
    // The points are 24.8 device points.
    void StrokeOnDevice(PathView subPath, bool closed);

    // The nearest points beyond a segment that differ from its ends; none at the ends of an open path.
    // Whether the segments that reach them are drawn straight, and so snapped to pixels when upright.
    struct Neighbours {
        std::optional<Point> previous;
        std::optional<Point> next;
        bool previousStraight = false;
        bool nextStraight = false;
    };

    void StrokeSegment(const PathSegment& segment, const Neighbours& neighbours);
    void StrokeLine(Point from, Point to, const Neighbours& neighbours);
    void StrokeCubic(const CubicCurve& curve, const Neighbours& neighbours);
    void StrokeQuadraticRun(std::span<const Point> run, const Neighbours& neighbours);

    // Fills each stroke of a curve. `guides` are its control points but the ends, each with the vector
    // that moves it one unit away from the curve and the curve's direction there.
    struct Guide {
        Point point;
        Vector2D miter;
        Vector2D along;

        static Guide At(Point point, Vector2D in, Vector2D out);
    };
    void FillCurve(std::span<const Point> curve, std::span<const Guide> guides, uint8_t flag,
                   const Neighbours& neighbours);
    static std::array<Guide, 8> grOffsetCubic(const CubicCurve& curve);

    DeviceCONTEXT& device_;
    const Pen& pen_;
    std::vector<DeviceStroke> strokes_;
};
