// The current picture of an FLC or GIF: a byte a pixel, 256 colours, and a mask of the same size when one
// colour is to be transparent. A GIF whose images have colour tables of their own may need more colours
// than one table holds; its picture then turns to true colour.
#pragma once

#include <optional>

#include "platform/graphics/canvas.h"

class IndexedFrame {
public:
    static constexpr size_t kColors = 256;

    // Larger pictures are taken for damage.
    static constexpr int64_t kMostPixels = 4096 * 4096;

    // The bytes of the mask.
    static constexpr uint8_t kOpaque = 0;
    static constexpr uint8_t kTransparent = 1;

    static constexpr int kTrueColorDepth = 32;

    // All black, and all transparent. Nothing for a size that is empty or too large.
    static std::optional<IndexedFrame> Create(Size size, bool masked, int64_t mostPixels = kMostPixels);

    Rect Bounds() const { return pixels.Bounds(); }
    bool HasMask() const { return !mask.Empty(); }
    bool IsTrueColor() const { return pixels.Depth() == kTrueColorDepth; }

    // Each pixel takes the colour that it has. False when there is no room for it.
    bool MakeTrueColor();

    // The part `from` goes to the rectangle `to`. Transparent pixels keep what the canvas has.
    void Draw(platform::Canvas& canvas, const Rect& to, const Rect& from, bool useMask = true) const;

    // The padding of the rows counts too; of equals, the lowest index wins. In true colour, of equals the
    // one that reaches the count first, reading from the top.
    platform::Color MostFrequentColor() const;

    platform::Bitmap pixels;
    platform::Bitmap mask;
};
