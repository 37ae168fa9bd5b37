/*
 * Decodes the chunks of an FLC file into one indexed picture that lasts from frame to frame. Apply
 * picks a reader by chunk type and returns the rectangle whose pixels changed, which is empty for
 * palette chunks. Pixel readers write through Line, which clips to the picture and keeps the mask
 * in step. Deltas change only some pixels, so chunks must be applied in file order.
 */
#include "media/flc/flc_chunks.h"

#include <algorithm>
#include <cstring>

#include "core/util/palette.h"

using platform::Color;

namespace {

// The top two bits of a word that opens a line of a word delta.
constexpr uint16_t kOpcodeBits = 0xC000;
// Includes the bit of kLastPixel, so testing that bit alone finds both kinds of opcode word.
constexpr uint16_t kSkipLines = 0xC000;
constexpr uint16_t kLastPixel = 0x8000;

// The standard colours lie half at each end.
platform::Palette StartingPalette() {
    platform::Palette palette(IndexedFrame::kColors);
    const std::span<const Color> standard = utilStdColors();
    const size_t half = standard.size() / 2;
    std::ranges::copy(standard.first(half), palette.begin());
    // With 20 standard colours, ten fill entries 0 to 9 and ten fill 246 to 255.
    std::ranges::copy_backward(standard.last(half), palette.end());
    return palette;
}

}  // namespace

// Writes one line from left to right, with its mask. A line outside the picture has no pixels.
class FlcPicture::Line {
public:
    // Has no pixels, so Full() is true at once and writes do nothing, though callers still read
    // the line's data.
    Line() = default;
    Line(std::span<uint8_t> pixels, uint8_t* mask, const uint8_t* maskOfIndex)
        : pixels_(pixels), mask_(mask), maskOfIndex_(maskOfIndex) {}

    bool Full() const { return x_ >= pixels_.size(); }
    void Skip(size_t count) { x_ += count; }

    void Copy(ByteSpan bytes) {
        Write(bytes.size(),
              [&](std::span<uint8_t> run) { std::memcpy(run.data(), bytes.data(), run.size()); });
    }
    void Repeat(uint8_t index, size_t count) {
        Write(count, [&](std::span<uint8_t> run) { std::memset(run.data(), index, run.size()); });
    }
    void RepeatPair(ByteSpan pair, size_t count) {
        Write(2 * count, [first = pair[0], second = pair[1]](std::span<uint8_t> run) {
            for (size_t i = 0; i + 1 < run.size(); i += 2) {
                run[i] = first;
                run[i + 1] = second;
            }
            // A run cut off at the right edge can have an odd length; three pixels of the pair A,
            // B become A, B, A.
            if (run.size() % 2) run.back() = first;
        });
    }

    // What has been written, as a part of row `y`.
    Rect Touched(int32_t y) const { return {Saturate32(left_), y, Saturate32(right_), y + 1}; }

private:
    // Moves x_ by the full count even when the run is clipped, so later packets can't land inside
    // the line. At width 320, five pixels from x 318 fill 318 and 319 and leave x_ at 323.
    template <class Fill>
    void Write(size_t count, Fill fill) {
        const size_t start = std::exchange(x_, x_ + count);
        const size_t end = std::min(x_, pixels_.size());
        if (start >= end) return;
        fill(pixels_.subspan(start, end - start));
        if (mask_) {
            // Must follow fill, because the mask is looked up from the new indices.
            for (size_t x = start; x < end; ++x) mask_[x] = maskOfIndex_[pixels_[x]];
        }
        left_ = std::min(left_, start);
        right_ = end;
    }

    std::span<uint8_t> pixels_;
    uint8_t* mask_ = nullptr;
    const uint8_t* maskOfIndex_ = nullptr;
    size_t x_ = 0;
    // Larger than any real start, so the first write sets it.
    size_t left_ = INT32_MAX;
    size_t right_ = 0;
};

// Compares squared distances in RGB. Of equally near entries the lowest index wins. The palette
// may have at most 256 entries, or the index wouldn't fit the result.
uint8_t flcNearestColor(std::span<const Color> palette, Color color) {
    const auto distance = [&](Color entry) {
        const int red = entry.Red() - color.Red();
        const int green = entry.Green() - color.Green();
        const int blue = entry.Blue() - color.Blue();
        return red * red + green * green + blue * blue;
    };
    return static_cast<uint8_t>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

// The starting palette must be set first, so that transparency has colours to match before the
// file brings its own.
FlcPicture::FlcPicture(IndexedFrame frame, std::optional<Color> transparent)
    : frame_(std::move(frame)), transparent_(transparent) {
    frame_.pixels.SetColors(StartingPalette());
    FindTransparentIndices();
}

Rect FlcPicture::Apply(FlcChunk type, ByteReader& data) {
    switch (type) {
        case FlcChunk::Color256: ReadColors(data, 1); return {};
        // These components run from 0 to 63, so the factor 4 spreads them to 0 to 252.
        case FlcChunk::Color64: ReadColors(data, 4); return {};
        case FlcChunk::DeltaFlc: return ReadWordDelta(data);
        case FlcChunk::DeltaFli: return ReadByteDelta(data);
        case FlcChunk::Black: Blacken(); return frame_.Bounds();
        case FlcChunk::ByteRun: ReadByteRuns(data); return frame_.Bounds();
        case FlcChunk::Copy: ReadCopy(data); return frame_.Bounds();
        case FlcChunk::PostageStamp: return {};
    }
    throw DamagedData("unknown FLC chunk");
}

FlcPicture::Line FlcPicture::LineAt(int32_t y) {
    // Out-of-range rows get an empty line, so a delta that runs off the picture is read but not
    // drawn.
    if (y < 0 || y >= frame_.pixels.Height()) return {};
    return {frame_.pixels.Row(y).first(frame_.pixels.Width()),
            frame_.HasMask() ? frame_.mask.Row(y).data() : nullptr, maskOfIndex_.data()};
}

// colours = u16 packets { u8 skip, u8 count (0 is 256), count * (red, green, blue) }
void FlcPicture::ReadColors(ByteReader& data, int scale) {
    // Starts from the present colours, because packets may change only some of them.
    platform::Palette palette(frame_.pixels.Colors().begin(), frame_.pixels.Colors().end());
    size_t index = 0;
    for (int packets = data.U16(); packets > 0; --packets) {
        index += data.U8();
        const size_t count = data.U8();
        // The index runs on between packets: skip 2, count 3 sets entries 2 to 4, and a following
        // skip of 1 starts at 6. Triples past the end are still read, to keep the reader in step.
        for (const size_t end = index + (count ? count : palette.size()); index < end; ++index) {
            const ByteSpan rgb = data.Bytes(3);
            if (index < palette.size())
                palette[index] = Color(rgb[0] * scale, rgb[1] * scale, rgb[2] * scale);
        }
    }
    frame_.pixels.SetColors(std::move(palette));
    // Must be set before FindTransparentIndices, which looks for duplicates only once paletteSeen_
    // is true. Mask pixels already written aren't recomputed.
    paletteSeen_ = paletteDirty_ = true;
    FindTransparentIndices();
}

// The entry nearest to the transparent colour and, once the file has given a palette, its duplicates.
void FlcPicture::FindTransparentIndices() {
    if (!transparent_) return;
    const std::span<const Color> palette = frame_.pixels.Colors();
    const size_t nearest = flcNearestColor(palette, *transparent_);
    for (size_t index = 0; index < palette.size(); ++index) {
        const bool transparent = index == nearest || (paletteSeen_ && palette[index] == palette[nearest]);
        maskOfIndex_[index] = transparent ? IndexedFrame::kTransparent : IndexedFrame::kOpaque;
    }
}

// word delta = u16 lines { { skip-lines | last-pixel } u16 packets { u8 skip, i8 count, words } }
Rect FlcPicture::ReadWordDelta(ByteReader& data) {
    Rect touched;
    int32_t y = 0;
    for (int lines = data.U16(); lines > 0; --lines, ++y) {
        std::optional<uint8_t> lastPixel;
        uint16_t word = data.U16();
        for (; word & kLastPixel; word = data.U16()) {
            if ((word & kOpcodeBits) == kSkipLines) {
                // The word is a negative line count: 0xFFFD is -3, so y moves down 3. Clamping to
                // the height keeps repeated skips from overflowing y.
                y = std::min(y - static_cast<int16_t>(word), frame_.pixels.Height());
            } else {
                lastPixel = static_cast<uint8_t>(word);
            }
        }
        Line line = LineAt(y);
        for (int packets = word; packets > 0; --packets) {
            line.Skip(data.U8());
            const int count = int{data.I8()};
            // Counts are in words: 3 copies six bytes, while -3 reads one pair and writes it three
            // times.
            count >= 0 ? line.Copy(data.Bytes(2 * count)) : line.RepeatPair(data.Bytes(2), -count);
        }
        touched = touched.United(line.Touched(y));
        if (lastPixel) {
            // Needs a fresh Line, since the first has moved on. Words cover pixels in pairs, so an
            // odd width, say 321, needs this for pixel 320.
            Line end = LineAt(y);
            end.Skip(frame_.pixels.Width() - 1);
            end.Repeat(*lastPixel, 1);
            touched = touched.United(end.Touched(y));
        }
    }
    return touched;
}

// byte delta = i16 first line, u16 lines { u8 packets { u8 skip, i8 count, bytes } }
Rect FlcPicture::ReadByteDelta(ByteReader& data) {
    Rect touched;
    int32_t y = data.I16();
    for (int lines = data.U16(); lines > 0; --lines, ++y) {
        Line line = LineAt(y);
        for (int packets = data.U8(); packets > 0; --packets) {
            line.Skip(data.U8());
            const int count = int{data.I8()};
            // Here a negative count repeats one byte; in ReadByteRuns the signs mean the opposite.
            count >= 0 ? line.Copy(data.Bytes(count)) : line.Repeat(data.U8(), -count);
        }
        touched = touched.United(line.Touched(y));
    }
    return touched;
}

// byte runs = height * ( u8 packets { i8 count, bytes } ). A wide line has more packets than a byte can
// count.
void FlcPicture::ReadByteRuns(ByteReader& data) {
    for (int32_t y = 0; y < frame_.pixels.Height(); ++y) {
        Line line = LineAt(y);
        // Goes on until the line is full, even after the packet count has run out; max keeps the
        // count from going below 0.
        for (int packets = data.U8(); packets > 0 || !line.Full(); packets = std::max(packets - 1, 0)) {
            const int count = int{data.I8()};
            count < 0 ? line.Copy(data.Bytes(-count)) : line.Repeat(data.U8(), count);
        }
    }
}

void FlcPicture::ReadCopy(ByteReader& data) {
    // The data holds exactly width bytes for each row, with no padding.
    for (int32_t y = 0; y < frame_.pixels.Height(); ++y) LineAt(y).Copy(data.Bytes(frame_.pixels.Width()));
}

// Also makes everything transparent, whatever colour index 0 has.
void FlcPicture::Blacken() {
    std::ranges::fill(frame_.pixels.Bytes(), 0);
    // Bypasses maskOfIndex_; a later write to a pixel sets its mask from that table again.
    std::ranges::fill(frame_.mask.Bytes(), IndexedFrame::kTransparent);
}
