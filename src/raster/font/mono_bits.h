// 1-bit pictures that own their pixels, and scaling and turning them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "raster/device/bitmaps.h"
#include "raster/math/box.h"

class MonoImage {
public:
    MonoImage() = default;
    explicit MonoImage(Size size);  // All clear.

    int32_t Width() const { return size_.width; }
    int32_t Height() const { return size_.height; }
    size_t Bytes() const { return bits_.size(); }
    operator MonoBitmap() const { return {size_.width, size_.height, bits_}; }

    // These take any coordinates: outside the picture nothing is set, and nothing can be.
    bool At(Point p) const { return Rect::Of(size_).Contains(p) && BitAt(MonoBitmap(*this).Row(p.y), p.x); }
    void SetSpan(int32_t y, RowSpan span, bool on = true);

    void Fill(bool on) { bits_.assign(bits_.size(), on ? 0xFF : 0); }

    std::span<uint8_t> Row(int32_t y) { return std::span(bits_).subspan(y * rowBytes_, rowBytes_); }

private:
    Size size_;
    size_t rowBytes_ = 0;
    std::vector<uint8_t> bits_;
};

// Adds the set bits of the source's first `columns` columns, with its top left at `at`.
void gkOrBits1(MonoImage& target, Point at, const MonoBitmap& source, int32_t columns);

struct BitStretch {
    Size size;             // Of the result, after turning.
    int quarterTurns = 0;  // Anticlockwise.
    // A row or column that shrinks to nothing is added to the next one instead of being dropped.
    bool keepThinLines = false;
};

// The whole result, or the part of it that lies in `window`.
MonoImage gkStretchBits1(const MonoBitmap& source, const BitStretch& stretch);
MonoImage gkStretchBits1(const MonoBitmap& source, const BitStretch& stretch, const Rect& window);
