/*
 * Creates, draws and converts the picture that the decoders paint, and finds its commonest colour.
 * A picture starts with 8-bit pixels and a palette; MakeTrueColor replaces the pixels by 32-bit
 * ones and leaves the mask alone, so Draw serves both kinds.
 */
#include "media/frames/indexed_frame.h"

#include <algorithm>
#include <array>
#include <unordered_map>

using platform::Bitmap;
using platform::RasterOp;

std::optional<IndexedFrame> IndexedFrame::Create(Size size, bool masked, int64_t mostPixels) {
    // Multiplied in 64 bits, as 65535 by 65535 would overflow 32.
    if (int64_t{size.width} * size.height > mostPixels) return std::nullopt;
    std::optional<Bitmap> pixels = Bitmap::Create(size, 8, platform::Palette(kColors));
    // Without a mask this holds an empty bitmap, so that no value still means a failure.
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
    // The mask is black where opaque and white where transparent. With 0x55 on the canvas and a
    // pixel of 0x0F, the first pass gives 0x5A; white keeps that and the last pass restores 0x55,
    // while black clears it and the last pass leaves 0x0F.
    pass(pixels, RasterOp::SrcInvert);
    pass(mask, RasterOp::SrcAnd);
    pass(pixels, RasterOp::SrcInvert);
}

bool IndexedFrame::MakeTrueColor() {
    if (IsTrueColor()) return true;
    std::optional<Bitmap> colored = Bitmap::Create(pixels.Extent(), kTrueColorDepth);
    if (!colored) return false;
    std::array<uint32_t, kColors> words{};
    // A table of fewer than 256 colours leaves the other words 0, which is black.
    std::ranges::transform(pixels.Colors().first(std::min(kColors, pixels.Colors().size())), words.begin(),
                           &platform::Color::Rgb);
    for (int32_t y = 0; y < pixels.Height(); ++y) {
        std::ranges::transform(pixels.Row(y).first(pixels.Width()), colored->Words(y).begin(),
                               [&](uint8_t index) { return words[index]; });
    }
    // Replaced only when all rows are converted, so a failure above leaves the picture as it was.
    pixels = std::move(*colored);
    return true;
}

platform::Color IndexedFrame::MostFrequentColor() const {
    if (IsTrueColor()) {
        std::unordered_map<uint32_t, uint32_t> counts;
        std::pair<uint32_t, uint32_t> most{0, 0};  // colour, count
        for (int32_t y = 0; y < pixels.Height(); ++y) {
            for (const uint32_t color : pixels.Words(y).first(pixels.Width())) {
                const uint32_t count = ++counts[color];
                if (count > most.second) most = {color, count};
            }
        }
        return platform::Color::FromRgb(most.first);
    }
    std::array<uint32_t, kColors> counts{};
    for (uint8_t index : pixels.Bytes()) ++counts[index];
    return pixels.Colors()[std::ranges::max_element(counts) - counts.begin()];
}
