/*
 * Draws into a row-major array of pixels and reads the result back for tests. Points, spans,
 * boxes, bitmaps and images all reach the array through ForEachPixel, which cuts them to the
 * surface and the clip. The queries compare pixels with kDeviceWhite exactly, so the drawing paths
 * keep the top byte of each pixel clear.
 */
#include "memory_device.h"

#include <algorithm>

namespace {

constexpr uint32_t kColorBits = 0xFFFFFF;

// A mode that complements its operands sets the top byte as well. Without the mask, white reached
// by inversion would not equal kDeviceWhite and would count as ink.
void Write(uint32_t& pixel, WriteMode mode, DeviceColor color) {
    pixel = ApplyWriteMode(mode, pixel, color) & kColorBits;
}

DeviceColor ImageColor(const ImageRecord& image, ByteSpan row, size_t x, DeviceColor monoColor) {
    // Bytes are stored blue first: 10 20 30 in hexadecimal give 0x302010.
    const auto bgr = [&](size_t at) -> DeviceColor { return row[at] | row[at + 1] << 8 | row[at + 2] << 16; };
    switch (image.format) {
        case ImageFormat::Mono: return BitAt(row, x) ? kDeviceWhite : monoColor;
        // The left pixel of a pair is in the high half of the byte: from 0xA3, an even x takes
        // entry 10 and an odd x entry 3.
        case ImageFormat::Indexed4: return image.colorTable[row[x / 2] >> (x % 2 ? 0 : 4) & 0x0F];
        case ImageFormat::Indexed8: return image.colorTable[row[x]];
        case ImageFormat::Rgb24: return bgr(x * 3);
        case ImageFormat::Quad32: return bgr(x * 4);
    }
    return 0;
}

}  // namespace

MemoryDevice::MemoryDevice(Size size) : pixels_(static_cast<size_t>(size.width) * size.height, kDeviceWhite) {
    bitsPerPixel = 32;
    deviceFlags = {DeviceFlag::Raster, DeviceFlag::CopiesBitmaps, DeviceFlag::Windows};
    width = size.width;
    height = size.height;
    ResetState();
    mappingOn = true;
}

template <class Paint>
void MemoryDevice::ForEachPixel(RowSpan span, int32_t y, Paint paint) {
    if (y < 0 || y >= height) return;
    uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width;
    // Pieces index the row without a bounds check, so the span is cut to the surface first: on a
    // device 120 wide, -5 to 200 becomes 0 to 119, both ends included.
    ForEachClipSpan(span.Intersected({0, width - 1}), y, [&](RowSpan piece) {
        for (int32_t x = piece.x1; x <= piece.x2; ++x) paint(row[x], x);
    });
}

void MemoryDevice::PutPixel(Point at, Ink ink) {
    FillSpan(at.x, at.x, at.y, ink);
}

void MemoryDevice::FillSpan(int32_t x1, int32_t x2, int32_t y, Ink ink) {
    if (ink.mode == WriteMode::Copy) {
        ForEachPixel({x1, x2}, y,
                     [color = ink.color & kColorBits](uint32_t& pixel, int32_t) { pixel = color; });
    } else {
        ForEachPixel({x1, x2}, y, [ink](uint32_t& pixel, int32_t) { Write(pixel, ink.mode, ink.color); });
    }
}

void MemoryDevice::FillBox(const Box& box, Ink ink) {
    // The rows are cut before the loop, so a huge box costs no more than the surface's height. The
    // columns are left to ForEachPixel.
    for (int32_t y = std::max(box.y1, 0); y <= std::min(box.y2, height - 1); ++y)
        FillSpan(box.x1, box.x2, y, ink);
}

void MemoryDevice::PutMonoBitmap(Point at, const MonoBitmap& bitmap, Ink ink) {
    // Cutting the box first keeps y - at.y within the bitmap: with at.y = -3 the loop starts at
    // surface row 0 and reads bitmap row 3.
    const Box box = Box::Covering(Rect::At(at, {bitmap.width, bitmap.rows})).Intersected(SurfaceBox());
    for (int32_t y = box.y1; y <= box.y2; ++y) {
        const ByteSpan row = bitmap.Row(y - at.y);
        ForEachPixel(box.Columns(), y, [&](uint32_t& pixel, int32_t x) {
            if (BitAt(row, x - at.x)) Write(pixel, ink.mode, ink.color);
        });
    }
}

void MemoryDevice::PutImage(Point at, const ImageRecord& image, Ink ink) {
    const Box box = Box::Covering(Rect::At(at, {image.width, image.rows})).Intersected(SurfaceBox());
    for (int32_t y = box.y1; y <= box.y2; ++y) {
        const ByteSpan row = image.Row(y - at.y);
        // Unlike in PutMonoBitmap, clear bits are written too, in the ink's colour.
        ForEachPixel(box.Columns(), y, [&](uint32_t& pixel, int32_t x) {
            Write(pixel, ink.mode, ImageColor(image, row, x - at.x, ink.color));
        });
    }
}

void MemoryDevice::Clear(DeviceColor color) {
    std::ranges::fill(pixels_, color);
}

int MemoryDevice::InkedCount() const {
    return static_cast<int>(std::ssize(pixels_) - std::ranges::count(pixels_, kDeviceWhite));
}

std::optional<Box> MemoryDevice::InkedBox() const {
    std::optional<Box> box;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The first inked pixel starts the box and later ones widen it; a white surface leaves
            // it empty.
            if (IsInked(x, y)) box = box.value_or(Box{x, y, x, y}).Including({x, y});
        }
    }
    return box;
}

std::vector<std::string> MemoryDevice::Picture() const {
    std::vector<std::string> rows(height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x)
            rows[y] += !IsInked(x, y) ? '.' : At(x, y) == kDeviceBlack ? '#' : 'o';
    }
    return rows;
}
