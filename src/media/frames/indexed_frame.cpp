#include "media/frames/indexed_frame.h"

#include <algorithm>
#include <array>

using platform::Bitmap;
using platform::RasterOp;

std::optional<IndexedFrame> IndexedFrame::Create(Size size, bool masked) {
    if (int64_t{size.width} * size.height > kMostPixels) return std::nullopt;
    std::optional<Bitmap> pixels = Bitmap::Create(size, 8, platform::Palette(kColors));
    std::optional<Bitmap> mask =
        masked ? Bitmap::Create(size, 8, {platform::kBlack, platform::kWhite}) : Bitmap();
    if (!pixels || !mask) return std::nullopt;
    std::ranges::fill(mask->Bytes(), kTransparent);
    return IndexedFrame{std::move(*pixels), std::move(*mask)};
}

void IndexedFrame::Draw(platform::Canvas& canvas, const Rect& to, const Rect& from, bool useMask) const {
    const auto pass = [&](const Bitmap& source, RasterOp op) {
        if (to.Extent() == from.Extent()) {
            canvas.Blit(to, source, from.TopLeft(), op);
        } else {
            canvas.Stretch(to, source, from, op);
        }
    };
    if (!useMask || !HasMask()) return pass(pixels, RasterOp::SrcCopy);
    pass(pixels, RasterOp::SrcInvert);
    pass(mask, RasterOp::SrcAnd);
    pass(pixels, RasterOp::SrcInvert);
}

platform::Color IndexedFrame::MostFrequentColor() const {
    std::array<uint32_t, kColors> counts{};
    for (uint8_t index : pixels.Bytes()) ++counts[index];
    return pixels.Colors()[std::ranges::max_element(counts) - counts.begin()];
}
