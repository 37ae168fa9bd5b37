// Pixels in memory: Bitmap owns them, ImageView looks at anyone's.
//
//   depth 1, 4   the leftmost pixel in a byte's high bits      depth 24   bytes blue, green, red
//   depth 8      one palette index a byte                      depth 32   words 0x00RRGGBB
//
// One bit without a palette is a *mask*. Drawn onto colour, its 0 bits take the canvas's text colour
// and its 1 bits the background colour. Colour drawn onto a mask gives 1 exactly where it equals the
// source's background colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/geometry.h"
#include "platform/base/live_count.h"
#include "platform/graphics/color.h"

namespace platform {

enum class RowOrder { TopDown, BottomUp };

class ImageView {
public:
    ImageView() = default;
    // Empty when the bytes do not hold that many rows or the depth is none of the five. An index
    // beyond the palette is black.
    ImageView(ByteSpan bytes, Size size, int depth, size_t stride, std::span<const Color> palette = {},
              RowOrder order = RowOrder::TopDown);

    bool Empty() const { return size_.Empty(); }
    Size Extent() const { return size_; }
    Rect Bounds() const { return Rect::Of(size_); }
    int Depth() const { return depth_; }
    bool IsMask() const { return depth_ == 1 && palette_.empty(); }
    std::span<const Color> Colors() const { return palette_; }

    // Rows count from the top of the picture, whatever their order in memory.
    ByteSpan Row(int32_t y) const { return {top_ + y * stride_, RowBytes(size_.width, depth_)}; }

    // Black outside. A mask is black and white.
    Color Pixel(Point at) const;

    // What colour is compared with when this is drawn onto a mask.
    Color background = kWhite;

    static constexpr size_t RowBytes(int32_t width, int depth) {
        return (static_cast<size_t>(width) * depth + 7) / 8;
    }
    // Rows of device-independent bitmaps, and of Bitmap, are padded to four bytes.
    static constexpr size_t DibStride(int32_t width, int depth) {
        return (RowBytes(width, depth) + 3) / 4 * 4;
    }

private:
    const uint8_t* top_ = nullptr;
    ptrdiff_t stride_ = 0;
    Size size_;
    int depth_ = 32;
    std::span<const Color> palette_;
};

class Bitmap {
public:
    static constexpr int32_t kMaxSide = 65535;  // as picture formats count
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;

    // No pixels.
    Bitmap() = default;

    // All bits 0. Nothing when the size is empty or beyond the limits. Depths 4 and 8 without a palette
    // get the screen's palette of that depth.
    static std::optional<Bitmap> Create(Size size, int depth = 32, Palette palette = {});
    static std::optional<Bitmap> CreateMask(Size size) { return Create(size, 1); }
    // In the format of the screen (true colour while there is no display).
    static std::optional<Bitmap> CreateForScreen(Size size);
    // The same pixels in the same format.
    static std::optional<Bitmap> CopyOf(const ImageView& image);

    bool Empty() const { return size_.Empty(); }
    Size Extent() const { return size_; }
    int32_t Width() const { return size_.width; }
    int32_t Height() const { return size_.height; }
    Rect Bounds() const { return Rect::Of(size_); }
    int Depth() const { return depth_; }
    size_t Stride() const { return wordsPerRow_ * sizeof(uint32_t); }
    bool IsMask() const { return depth_ == 1 && palette_.empty(); }

    std::span<const Color> Colors() const { return palette_; }
    void SetColors(Palette palette) { palette_ = std::move(palette); }

    // All rows, top first, Stride() bytes each.
    std::span<uint8_t> Bytes() {
        return {reinterpret_cast<uint8_t*>(words_.data()), words_.size() * sizeof(uint32_t)};
    }
    ByteSpan Bytes() const {
        return {reinterpret_cast<const uint8_t*>(words_.data()), words_.size() * sizeof(uint32_t)};
    }
    std::span<uint8_t> Row(int32_t y) { return Bytes().subspan(y * Stride(), Stride()); }
    ByteSpan Row(int32_t y) const { return Bytes().subspan(y * Stride(), Stride()); }
    // At depth 32, one word a pixel.
    std::span<uint32_t> Words(int32_t y) { return {words_.data() + y * wordsPerRow_, wordsPerRow_}; }
    std::span<const uint32_t> Words(int32_t y) const {
        return {words_.data() + y * wordsPerRow_, wordsPerRow_};
    }

    ImageView View() const { return {Bytes(), size_, depth_, Stride(), palette_}; }
    operator ImageView() const { return View(); }
    Color Pixel(Point at) const { return View().Pixel(at); }

    bool operator==(const Bitmap&) const = default;

private:
    Size size_;
    int depth_ = 32;
    size_t wordsPerRow_ = 0;
    std::vector<uint32_t> words_;
    Palette palette_;
    LiveCount<Bitmap> counted_;
};

// The depth that CreateForScreen uses. The display sets it.
int ScreenDepth();
void SetScreenDepth(int depth);

}  // namespace platform
