// How images and tiles are described to a device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "raster/device/bitmaps.h"
#include "raster/math/box.h"

struct SourceImage {
    Size size;
    ImageFormat format = ImageFormat::Rgb24;
    std::span<const uint32_t> palette;  // Indexed8: up to 256 entries of 0x00RRGGBB.
};

// Some rows of a source image, in the caller's memory. The first byte starts with pixel (box.x1, box.y1).
struct ImageBand {
    Box box;
    size_t bytesPerRow = 0;
    ByteSpan pixels;
};

// A grid of tiles. Fractions are of a tile's size in 14 bits, and count as 0 outside one tile.
struct TilePlacement {
    Box area;                  // Device pixels. Anchors the grid; the caller clips to it.
    Point origin;              // Fractions: where the first tile starts inside the area.
    Size tile;                 // Logical units.
    int32_t rowOffset = 0;     // Fraction: how far each row lies to the right of the one above.
    int32_t columnOffset = 0;  // Fraction: the same for columns, downwards. Overrides rowOffset.
};

// Clockwise quarter turns of the page; tiles turn with it.
enum class PageOrientation : uint8_t { Upright, QuarterTurn, HalfTurn, ThreeQuarterTurn };
