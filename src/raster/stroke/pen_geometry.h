// What a pen's style and dash list come to in logical units.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "raster/device/device_context.h"
#include "raster/math/direction.h"

// One of a pen's parallel strokes, as its distances from the path. Positive is to the left as seen on
// the screen, which is the outside of a clockwise shape.
struct StrokeOffsets {
    int32_t outer = 0;
    int32_t inner = 0;
};

// One stroke of a pen across a line on the device, in 24.8 units. `outer` is never below `inner`.
//
// A pixel belongs to the stroke when its centre lies between the two. The path fills also set the pixels
// nearest each edge, which reach half a pixel beyond it along rows where the edge is steep and along
// columns where it is shallow; Narrowed() moves both edges in by that much for them.
struct DeviceStroke {
    double outer = 0;
    double inner = 0;

    double Middle() const { return (outer + inner) / 2; }

    // A stroke no more than a pixel thick is drawn as a one-pixel line along its middle.
    bool IsHairline() const { return outer - inner <= kOnePixel; }
    DeviceStroke MiddleLine() const { return {Middle(), Middle()}; }

    // For a fill that sets the pixels along its edges, which run in the unit direction `along`. A
    // hairline becomes its middle line.
    DeviceStroke Narrowed(Vector2D along) const;
};

// The strokes of a compound pen, in units of width / denominator.
struct CompoundPen {
    int32_t denominator = 1;
    size_t count = 0;
    std::array<StrokeOffsets, 3> strokes;

    // A kind that does not exist is the plain pen.
    static const CompoundPen& OfKind(uint32_t kind);

    std::span<const StrokeOffsets> Strokes() const { return std::span(strokes).first(count); }
};

// How far, in 24.8 units, the pixels that a fill sets along an edge in the unit direction `along` reach
// beyond it, measured across it.
double ReachBeyond(Vector2D along);

// The strokes of a pen of a logical width on the device, as wide as they are meant to look. Under a
// mapping that mirrors, a stroke stays on its side of the logical path.
std::vector<DeviceStroke> gkPenOffsets(const DeviceCONTEXT& device, int32_t width,
                                       const CompoundPen& compound);

// Whether a pen is drawn as filled shapes rather than as one-pixel lines.
constexpr bool IsWidePen(const Pen& pen, int32_t unitsPerPixel) {
    return pen.width > unitsPerPixel || pen.style.IsCompound();
}

// One period of a pen's dashes, as distances along the line.
struct DashPattern {
    struct Piece {
        int64_t start = 0;
        int64_t end = 0;
    };

    // Solid when there is no dash, or when a period would not advance by a pixel.
    static DashPattern Of(const Pen& pen, size_t mostDashes, int32_t unitsPerPixel);

    bool IsSolid() const { return pieces.empty(); }

    std::vector<Piece> pieces;
    int64_t period = 0;
};
