#include "media/gif/gif_decoder.h"

#include <algorithm>
#include <cstring>

namespace {

// Codes then start at 12 bits, the longest there are.
constexpr int kLargestMinimumSize = 11;

// Strings are copied in pieces of this size, and codes are read as words; both may overshoot.
constexpr size_t kPiece = 16;
constexpr size_t kLongestString = 4096;

struct Pass {
    int32_t firstRow;
    int32_t step;
};
constexpr Pass kPlainPasses[] = {{0, 1}};
constexpr Pass kInterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

// `from` and its `length` bytes lie before `to`.
void CopyString(uint8_t* to, const uint8_t* from, size_t length) {
    for (size_t done = 0; done < length; done += kPiece) std::memmove(to + done, from + done, kPiece);
}

// An 8-bit picture takes the indices as they are; a true-colour one their colours.
template <class Pixel>
void PaintRow(ByteSpan indices, const GifImage& image, Pixel* pixels, uint8_t* mask) {
    const auto color = [&](uint8_t index) -> Pixel {
        if constexpr (sizeof(Pixel) == 1) {
            return index;
        } else {
            return image.colors[index];
        }
    };
    if (const std::optional<uint8_t> skipped = image.skippedIndex) {
        std::transform(
            indices.begin(), indices.end(), pixels, pixels,
            [&, skip = *skipped](uint8_t index, Pixel old) { return index == skip ? old : color(index); });
    } else if constexpr (sizeof(Pixel) == 1) {
        std::ranges::copy(indices, pixels);
    } else {
        std::ranges::transform(indices, pixels, color);
    }
    if (!mask) return;
    std::transform(pixels, pixels + indices.size(), mask, [key = image.maskKey](Pixel value) {
        return key && value == *key ? IndexedFrame::kTransparent : IndexedFrame::kOpaque;
    });
}

template <class Pixel>
Pixel* RowOf(platform::Bitmap& pixels, int32_t y) {
    if constexpr (sizeof(Pixel) == 1) {
        return pixels.Row(y).data();
    } else {
        return pixels.Words(y).data();
    }
}

}  // namespace

GifResult GifDECODER::Decode(BufferedFile& file, const GifImage& image, IndexedFrame& frame) {
    const ByteSpan sizeByte = file.Take(1);
    if (sizeByte.empty()) return kGifEndOfData;
    const int minimumSize = sizeByte[0];
    const int64_t pixelCount = int64_t{image.area.Width()} * image.area.Height();
    // An image may be as large as the screen, or as the frame of an animation.
    const int64_t mostPixels =
        std::max(IndexedFrame::kMostPixels, int64_t{frame.pixels.Width()} * frame.pixels.Height());
    if (minimumSize < 1 || minimumSize > kLargestMinimumSize) return kGifBadCode;
    if (pixelCount > mostPixels) return kGifBadFormat;

    const bool terminated = GatherSubBlocks(file);
    const GifResult result = Expand(minimumSize, pixelCount);
    frame.IsTrueColor() ? Paint<uint32_t>(image, frame) : Paint<uint8_t>(image, frame);
    return result == kGifOk && !terminated ? kGifEndOfData : result;
}

// False when the file ends first.
bool GifDECODER::GatherSubBlocks(BufferedFile& file) {
    codes_.clear();
    lastSubBlock_ = 0;
    ByteSpan size = file.Take(1);
    for (; !size.empty() && size[0] != 0; size = file.Take(1)) {
        const ByteSpan block = file.Take(size[0]);
        lastSubBlock_ = codes_.size();
        codes_.insert(codes_.end(), block.begin(), block.end());
    }
    codeBytes_ = codes_.size();
    codes_.resize(codeBytes_ + sizeof(uint32_t));
    return !size.empty();
}

GifResult GifDECODER::Expand(int minimumSize, size_t pixelCount) {
    output_.resize(std::max(output_.size(), pixelCount + kLongestString + kPiece));
    uint8_t* const output = output_.data();
    const uint8_t* const codes = codes_.data();
    const size_t bitCount = 8 * codeBytes_;
    const uint32_t clearCode = 1u << minimumSize;
    const uint32_t endCode = clearCode + 1;

    GifResult result = kGifOk;
    size_t bit = 0;
    uint32_t written = 0;
    uint32_t codeSize = minimumSize + 1;
    uint32_t nextCode = endCode + 1;
    String previous;  // empty after a clear code

    while (bit + codeSize <= bitCount) {
        uint32_t word;
        std::memcpy(&word, codes + bit / 8, sizeof word);
        const uint32_t code = word >> bit % 8 & ((1u << codeSize) - 1);
        bit += codeSize;

        if (code == clearCode) {
            codeSize = minimumSize + 1;
            nextCode = endCode + 1;
            previous = {};
            continue;
        }
        if (code == endCode) {
            if (bit <= 8 * lastSubBlock_) result = kGifBadFormat;  // the terminator does not follow
            break;
        }
        if (written >= pixelCount) break;

        // The new entry is the previous string and the first character of this one, which follows it.
        if (previous.length > 0 && nextCode < table_.size()) {
            table_[nextCode++] = {previous.start, previous.length + 1};
            if (nextCode >= 1u << codeSize && codeSize < kLongestCode) ++codeSize;
        }
        if (code >= nextCode) {
            result = kGifBadCode;
            break;
        }

        previous = {written, 1};
        if (code < clearCode) {
            // A character beyond 8 bits names no colour of any table; only its low byte is kept.
            output[written] = static_cast<uint8_t>(code);
        } else {
            // The last character goes separately: for the newest entry it is the first one just written.
            const String string = table_[code];
            CopyString(output + written, output + string.start, string.length - 1);
            output[written + string.length - 1] = output[string.start + string.length - 1];
            previous.length = string.length;
        }
        written += previous.length;
    }
    outputSize_ = std::min<size_t>(written, pixelCount);
    return result;
}

template <class Pixel>
void GifDECODER::Paint(const GifImage& image, IndexedFrame& frame) const {
    const Rect visible = image.area.Intersected(frame.Bounds());
    if (visible.Empty()) return;
    ByteSpan rest = ByteSpan(output_).first(outputSize_);
    for (const Pass pass : image.interlaced ? std::span<const Pass>(kInterlacedPasses) : kPlainPasses) {
        for (int32_t y = image.area.top + pass.firstRow; y < image.area.bottom && !rest.empty();
             y += pass.step) {
            const ByteSpan row = rest.first(std::min<size_t>(image.area.Width(), rest.size()));
            rest = rest.subspan(row.size());
            if (y >= visible.bottom) continue;
            PaintRow(row.first(std::min<size_t>(visible.Width(), row.size())), image,
                     RowOf<Pixel>(frame.pixels, y) + visible.left,
                     frame.HasMask() ? &frame.mask.Row(y)[visible.left] : nullptr);
        }
    }
}
