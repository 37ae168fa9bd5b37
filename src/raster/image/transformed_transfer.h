// An image that is turned or skewed into a parallelogram.
//
//   origin +---__  u          Each scaled row is laid along the pixels of a thin line in direction u.
//         /      --+          The rows start on a staircase along v that never steps diagonally, so
//      v /        /           that neighbouring rows leave no gap between them.
//       +---__   /
//             --+
//
// The parallelogram is painted white and the rows are ANDed onto it, with white around them, so a device
// needs no mask to leave the rest of their bounding box alone.
#pragma once

#include <memory>

#include "raster/image/image_transfer.h"

struct Parallelogram {
    Point origin;
    Point u;
    Point v;
};

// Paints the background. Null when the sides are too long to be laid out.
std::unique_ptr<ImageTransfer> BeginTransformedTransfer(DeviceINFO& device, const Box& visible,
                                                        const Parallelogram& place,
                                                        const SourceImage& source);
