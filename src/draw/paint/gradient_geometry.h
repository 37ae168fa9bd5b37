// Where a gradient lies on a device. Angles are in 1/10000 degree and run anticlockwise from the
// positive x axis.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"

class FillSTRUCT;

struct SineCosine {
    double sine;
    double cosine;
};

// Exact at the quarter turns.
SineCosine gradAngleToVector(int32_t angle);

// Pixels, wide enough for any sum or difference of coordinates.
struct GradientOffset {
    int64_t x = 0;
    int64_t y = 0;
};

// The fill's centre from the box's left and top, in 1/16384 of its width and height, on a page turned
// by `quarterTurns`.
GradientOffset gradCenter(const FillSTRUCT& fill, int quarterTurns);

// The fill's angle on such a page, less than a full turn.
int32_t gradEffectiveAngle(const FillSTRUCT& fill, int quarterTurns);

struct GradientFrame {
    Point corner;         // The first pixel of the bounding box.
    GradientOffset span;  // From there to its last.
    int32_t angle = 0;
    GradientOffset centerFraction;
    Point dpi{1, 1};

    bool IsPoint() const { return span.x == 0 && span.y == 0; }

    // Relative to `corner`.
    GradientOffset Center() const;
    // From the centre to the farthest edges.
    GradientOffset Reach() const;

    // How many pixels across are as long as one down, in whole numbers.
    int64_t Aspect() const;

    // The same frame over the smallest square, as it looks on the device, that holds this box.
    [[nodiscard]] GradientFrame Squared() const;
};

// From the centre to the farthest corner.
double gradRadius(const GradientFrame& frame);

// How far the box reaches from the centre along either of the axes turned by the angle. Lengths down
// count `yScale` times.
double gradSquareExtent(const GradientFrame& frame, double yScale);
