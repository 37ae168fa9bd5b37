/*
 * Views check their geometry once, on construction, and afterwards find rows by pointer and signed
 * stride alone. Bitmaps are made through Create, which enforces the limits on size and depth;
 * copies and screen bitmaps go through it too. The screen depth is one value shared by the
 * process.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>

#include "platform/graphics/pixel_rows.h"

namespace platform {
namespace {

int screenDepth = 32;

bool IsKnownDepth(int depth) {
    return depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32;
}

}  // namespace

ImageView::ImageView(ByteSpan bytes, Size size, int depth, size_t stride, std::span<const Color> palette,
                     RowOrder order) {
    // Returning early leaves the members at their defaults, which is an empty view.
    if (size.Empty() || !IsKnownDepth(depth)) return;
    const size_t rowBytes = RowBytes(size.width, depth);
    const size_t lastRow = size.height - 1;
    // The last row needs no padding: two rows of 9 bytes with stride 12 fit in 21 bytes, as (21 -
    // 9) / 12 = 1. Dividing avoids an overflowing product, and the first test keeps the stride
    // above zero.
    if (stride < rowBytes || bytes.size() < rowBytes || (bytes.size() - rowBytes) / stride < lastRow) return;

    const bool topDown = order == RowOrder::TopDown;
    // Bottom-up images start at the last stored row and step backwards, so row 0 is the top either
    // way.
    top_ = bytes.data() + (topDown ? 0 : lastRow * stride);
    stride_ = topDown ? static_cast<ptrdiff_t>(stride) : -static_cast<ptrdiff_t>(stride);
    size_ = size;
    depth_ = depth;
    palette_ = palette;
}

Color ImageView::Pixel(Point at) const {
    if (!Bounds().Contains(at)) return kBlack;
    uint32_t value = 0;
    UnpackValues(Row(at.y), depth_, at.x, {&value, 1});
    if (depth_ > 8) return Color::FromRgb(value);
    if (IsMask()) return value ? kWhite : kBlack;
    return value < palette_.size() ? palette_[value] : kBlack;
}

std::optional<Bitmap> Bitmap::Create(Size size, int depth, Palette palette) {
    if (size.Empty() || !IsKnownDepth(depth) || std::max(size.width, size.height) > kMaxSide ||
        int64_t{size.width} * size.height > kMaxPixels) {
        return std::nullopt;
    }
    if (palette.empty()) palette.assign(ScreenPalette(depth).begin(), ScreenPalette(depth).end());

    Bitmap bitmap;
    bitmap.size_ = size;
    bitmap.depth_ = depth;
    bitmap.wordsPerRow_ = ImageView::DibStride(size.width, depth) / sizeof(uint32_t);
    bitmap.words_.resize(bitmap.wordsPerRow_ * size.height);
    bitmap.palette_ = std::move(palette);
    return bitmap;
}

std::optional<Bitmap> Bitmap::CreateForScreen(Size size) {
    return Create(size, screenDepth);
}

std::optional<Bitmap> Bitmap::CopyOf(const ImageView& image) {
    auto copy = Create(image.Extent(), image.Depth(), Palette(image.Colors().begin(), image.Colors().end()));
    // Source rows come without padding, so the copy's padding bytes stay 0 whatever the source's
    // stride.
    for (int32_t y = 0; copy && y < copy->Height(); ++y)
        std::ranges::copy(image.Row(y), copy->Row(y).begin());
    return copy;
}

int ScreenDepth() {
    return screenDepth;
}

void SetScreenDepth(int depth) {
    if (IsKnownDepth(depth)) screenDepth = depth;
}

}  // namespace platform
