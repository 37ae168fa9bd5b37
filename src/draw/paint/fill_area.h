// Paints the inside of a rectangle or a closed path with a fill: solid, pattern, picture or gradient.
#pragma once

#include "raster/device/device_context.h"

class FillSTRUCT;

// A fill with its owner's two brush colours. No fill, or one of no known kind, paints nothing.
struct FillPaint {
    const FillSTRUCT* fill = nullptr;
    DeviceColor color1 = kDeviceBlack;
    DeviceColor color2 = kDeviceBlack;
};

// Coordinates are logical; the rectangle's corners may come in any order.
void fillDrawArea(DeviceCONTEXT& device, const FillPaint& paint, const Box& rectangle);
void fillDrawArea(DeviceCONTEXT& device, const FillPaint& paint, PathView path, FillRule rule,
                  const MatrixRecord* matrixRecord = nullptr);

// While this is set every fill is solid. Objects set it to draw their masks.
inline bool fillForceSolid = false;
