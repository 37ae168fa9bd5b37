/*
 * Sets, merges and stretches 1-bit pixels, packed with the leftmost pixel in the top bit of a
 * byte. Stretching walks the source line by line, draws each set pixel as a run through SetSpan,
 * which clips it across, and then repeats the finished row downwards. Source lines that land on
 * the same result row merge, because clear pixels are skipped.
 */
#include "raster/font/mono_bits.h"

#include <algorithm>

namespace {

// The source as it looks after some quarter turns.
class TurnedBitmap {
public:
    TurnedBitmap(const MonoBitmap& source, int quarterTurns) : source_(source), turns_(quarterTurns & 3) {}

    Size Extent() const {
        return turns_ % 2 ? Size{source_.rows, source_.width} : Size{source_.width, source_.rows};
    }

    bool At(int32_t x, int32_t y) const {
        const int32_t right = source_.width - 1;
        const int32_t bottom = source_.rows - 1;
        // Indexed by the number of turns. After one turn the pixel at 0, 0 comes from the source's
        // top right, so the turns are anticlockwise.
        const Point places[] = {{x, y}, {right - y, x}, {right - x, bottom - y}, {y, bottom - x}};
        return BitAt(source_.Row(places[turns_].y), places[turns_].x);
    }

private:
    MonoBitmap source_;
    int turns_;
};

// The pixels that line `index` of `from` covers among `to`, counted from `origin`.
RowSpan RunOf(int32_t index, int32_t from, int32_t to, int32_t origin, bool keepThin) {
    const int64_t first = int64_t{index} * to / from;
    const int64_t end = (int64_t{index} + 1) * to / from;
    return {Saturate32(first - origin), Saturate32(std::max(end, first + keepThin) - 1 - origin)};
}

}  // namespace

MonoImage::MonoImage(Size size)
    : size_(size.Empty() ? Size{} : size),
      rowBytes_(ImageRowBytes(ImageFormat::Mono, size_.width)),
      bits_(rowBytes_ * size_.height) {}

void MonoImage::SetSpan(int32_t y, RowSpan span, bool on) {
    span = span.Intersected({0, size_.width - 1});
    if (span.Empty() || y < 0 || y >= size_.height) return;

    const std::span<uint8_t> bytes = Row(y).subspan(span.x1 / 8, span.x2 / 8 - span.x1 / 8 + 1);
    const auto put = [on](uint8_t& byte, int mask) {
        byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
    };
    const int firstMask = 0xFF >> span.x1 % 8;
    // The cast in `put` cuts off the bits above the low byte. A span from 3 to 12 has the masks
    // 0x1F and 0xF8.
    const int lastMask = 0xFF << (7 - span.x2 % 8);
    // A lone byte needs both masks at once, and has to leave before the fill, whose range would
    // run backwards.
    if (bytes.size() == 1) return put(bytes.front(), firstMask & lastMask);
    put(bytes.front(), firstMask);
    std::fill(bytes.begin() + 1, bytes.end() - 1, on ? 0xFF : 0);
    put(bytes.back(), lastMask);
}

void gkOrBits1(MonoImage& target, Point at, const MonoBitmap& source, int32_t columns) {
    const Rect placed = Rect::At(at, {std::min(columns, source.width), source.rows});
    const Rect area = placed.Intersected(Rect::Of({target.Width(), target.Height()}));
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const ByteSpan from = source.Row(y - at.y);
        const std::span<uint8_t> to = target.Row(y);
        for (int32_t x = area.left; x < area.right; ++x) {
            to[x / 8] |= static_cast<uint8_t>(BitAt(from, x - at.x) << (7 - x % 8));
        }
    }
}

MonoImage gkStretchBits1(const MonoBitmap& source, const BitStretch& stretch) {
    return gkStretchBits1(source, stretch, Rect::Of(stretch.size));
}

MonoImage gkStretchBits1(const MonoBitmap& source, const BitStretch& stretch, const Rect& window) {
    MonoImage result(window.Extent());
    if (stretch.size.Empty() || window.Empty()) return result;

    const TurnedBitmap turned(source, stretch.quarterTurns);
    const Size from = turned.Extent();
    for (int32_t y = 0; y < from.height; ++y) {
        const RowSpan rows = RunOf(y, from.height, stretch.size.height, window.top, stretch.keepThinLines)
                                 .Intersected({0, result.Height() - 1});
        if (rows.Empty()) continue;
        for (int32_t x = 0; x < from.width; ++x) {
            if (!turned.At(x, y)) continue;
            result.SetSpan(rows.x1,
                           RunOf(x, from.width, stretch.size.width, window.left, stretch.keepThinLines));
        }
        // Only enlarging gives a line several rows, and then no two lines share a row, so copying
        // whole rows overwrites nothing.
        for (int32_t row = rows.x1 + 1; row <= rows.x2; ++row) {
            std::ranges::copy(result.Row(rows.x1), result.Row(row).begin());
        }
    }
    return result;
}
