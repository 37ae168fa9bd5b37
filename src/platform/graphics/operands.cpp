/*
 * Supplies the pattern and source operands of a raster operation as runs of target values.
 * PatternRows repeats a brush's tile from the brush origin, or fills with one value. SourceRows
 * maps each axis by a plain shift or by a table of source positions, then reads straight through
 * its ValueReader or, for a stretch across, through Gather. Callers must stay within Covered(),
 * since the tables are indexed without a check.
 */
#include "platform/graphics/operands.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/canvas.h"

namespace platform {

PatternRows::PatternRows(const Brush& brush, const Canvas& canvas) : origin_(canvas.brushOrigin) {
    if (const Bitmap* tile = brush.Tile()) {
        tile_.emplace(*tile, *canvas.Selected(), canvas.textColor, canvas.backgroundColor);
        tileSize_ = tile->Extent();
    } else {
        solid_ = ValueOf(brush.SolidColor(), *canvas.Selected());
    }
}

void PatternRows::Read(Point at, Values values) const {
    if (!tile_) {
        std::ranges::fill(values, solid_);
        return;
    }
    // In 64 bits, because the difference of two coordinates may not fit in 32.
    const auto y = static_cast<int32_t>(FloorMod(int64_t{at.y} - origin_.y, tileSize_.height));
    auto x = static_cast<int32_t>(FloorMod(int64_t{at.x} - origin_.x, tileSize_.width));

    // One period, in at most two pieces, and then that doubled until the run is full.
    const size_t period = std::min<size_t>(tileSize_.width, values.size());
    size_t done = 0;
    for (; done < period; x = 0) {
        // With a tile 8 wide, x = 5 and a run of 20, the pieces are columns 5-7 and then 0-4. The
        // doubling below then copies 8 values and the last 4.
        const Values piece = values.subspan(done, std::min<size_t>(period - done, tileSize_.width - x));
        const ConstValues read = tile_->Read(x, y, piece);
        // The reader may answer with the tile's own memory and leave the piece unwritten.
        if (read.data() != piece.data()) std::ranges::copy(read, piece.begin());
        done += piece.size();
    }
    for (; done < values.size(); done *= 2) {
        std::copy_n(values.begin(), std::min(done, values.size() - done), &values[done]);
    }
}

SourceRows::AxisMap::AxisMap(Range target, Range source, Range visible, int32_t imageLength) {
    // Mirroring both sides cancels out; only opposite directions reverse the steps.
    const bool mirrored = (target.end < target.first) != (source.end < source.first);
    const int64_t targetStart = std::min(target.first, target.end);
    const int64_t sourceStart = std::min(source.first, source.end);
    const int64_t targetLength = std::abs(int64_t{target.end} - target.first);
    const int64_t sourceLength = std::abs(int64_t{source.end} - source.first);
    const int64_t first = std::max<int64_t>(targetStart, visible.first);
    const int64_t end = std::min<int64_t>(targetStart + targetLength, visible.end);

    if (!mirrored && targetLength == sourceLength) {
        shift_ = sourceStart - targetStart;
        // For a target start of 10 and a source start of 3 the shift is -7, so an image 20 long
        // covers positions 7 to 26 at most.
        covered = {Saturate32(std::max(first, -shift_)), Saturate32(std::min(end, imageLength - shift_))};
        return;
    }
    // A target length of 0 also ends here, which keeps the division below from a zero divisor.
    if (first >= end || sourceLength == 0) return;
    table_.reserve(end - first);
    for (int64_t position = first; position < end; ++position) {
        const int64_t step = mirrored ? targetStart + targetLength - 1 - position : position - targetStart;
        // Samples at the middle of each target pixel: 2 source pixels over 4 give 0, 0, 1, 1, and
        // 4 over 2 give 1, 3. The product can pass 64 bits.
        const auto offset = static_cast<int64_t>(__int128{2 * step + 1} * sourceLength / (2 * targetLength));
        if (sourceStart + offset < 0 || sourceStart + offset >= imageLength) continue;
        // The map is monotonic, so the positions that have a pixel are consecutive.
        if (table_.empty()) covered.first = static_cast<int32_t>(position);
        covered.end = static_cast<int32_t>(position + 1);
        table_.push_back(static_cast<int32_t>(sourceStart + offset));
    }
}

SourceRows::SourceRows(const Canvas& canvas, const Rect& area, const ImageView& image, const Rect& from)
    : reader_(image, *canvas.Selected(), canvas.textColor, canvas.backgroundColor),
      columns_({area.left, area.right}, {from.left, from.right},
               {canvas.ClipBox().left, canvas.ClipBox().right}, image.Extent().width),
      rows_({area.top, area.bottom}, {from.top, from.bottom}, {canvas.ClipBox().top, canvas.ClipBox().bottom},
            image.Extent().height),
      covered_{columns_.covered.first, rows_.covered.first, columns_.covered.end, rows_.covered.end} {}

void SourceRows::Prefetch(Point at, size_t count) const {
    const Columns columns = columns_.IsShift() ? Columns{columns_[at.x], count} : ColumnsOf(at.x, count);
    reader_.Prefetch(columns.first, rows_[at.y], columns.count);
}

SourceRows::Columns SourceRows::ColumnsOf(int32_t x, size_t count) const {
    const std::span<const int32_t> columns = columns_.Run(x, count);
    // Columns fall in a mirrored run, so either end may be the least: 9, 8, 8, 7 gives first 7 and
    // count 3. The run must not be empty.
    return {std::min(columns.front(), columns.back()),
            static_cast<size_t>(std::abs(columns.back() - columns.front())) + 1};
}

ConstValues SourceRows::Gather(int32_t x, int32_t sourceY, Values into) {
    const std::span<const int32_t> columns = columns_.Run(x, into.size());
    const Columns read = ColumnsOf(x, into.size());
    sourceRun_.resize(read.count);
    // Converts the whole stretch of source columns once, including those that shrinking skips, so
    // that the loop only has to pick values relative to read.first.
    const uint32_t* run = reader_.Read(read.first, sourceY, sourceRun_).data();
    uint32_t* __restrict out = into.data();
#pragma GCC unroll 4
    for (size_t i = 0; i < columns.size(); ++i) out[i] = run[columns[i] - int64_t{read.first}];
    return into;
}

}  // namespace platform
