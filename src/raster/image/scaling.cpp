/*
 * Maps pixels between a source and its scaled image, one axis at a time, and renders target rows
 * from source rows. Every mapping rests on the same integer rule for where a source pixel starts,
 * so bands scaled separately meet without gaps. Mirroring is applied on the source side of an
 * axis, and transposition swaps the source's x and y before or after the axes are used.
 */
#include "raster/image/scaling.h"

#include <algorithm>
#include <vector>

namespace {

RowSpan Mirrored(const ScaledAxis& axis, RowSpan source) {
    if (!axis.mirrored) return source;
    return {axis.sourceLength - 1 - source.x2, axis.sourceLength - 1 - source.x1};
}

Box Transposed(const Box& box, bool transposed) {
    return transposed ? Box{box.y1, box.x1, box.y2, box.x2} : box;
}

Box BoxOf(RowSpan columns, RowSpan rows) {
    return {columns.x1, rows.x1, columns.x2, rows.x2};
}

}  // namespace

int32_t ScaledAxis::SourceAt(int32_t target) const {
    // This is the last source pixel that starts at or before the target pixel. From 10 pixels to
    // 4, the targets 0-3 show the sources 2, 4, 7 and 9.
    const int32_t source = Wrap32(((int64_t{target} + 1) * sourceLength - 1) / targetLength);
    return mirrored ? sourceLength - 1 - source : source;
}

RowSpan ScaledAxis::TargetOf(RowSpan source) const {
    // From 10 pixels to 4, sources 3-4 give 1-1, while sources 0-1 give 0 to -1, which is empty.
    const auto [first, last] = Mirrored(*this, source);
    return {Wrap32(int64_t{first} * targetLength / sourceLength),
            Wrap32((int64_t{last} + 1) * targetLength / sourceLength - 1)};
}

RowSpan ScaledAxis::SourceOf(RowSpan target) const {
    const ScaledAxis forwards{sourceLength, targetLength};
    // The span starts just after the pixel shown by the previous target: from 10 to 4, target 1
    // covers sources 3-4. In enlarging, neighbours can show the same pixel, and the minimum keeps
    // the start from passing the end.
    const int32_t afterPrevious = target.x1 == 0 ? 0 : forwards.SourceAt(target.x1 - 1) + 1;
    return Mirrored(*this,
                    {std::min(afterPrevious, forwards.SourceAt(target.x1)), forwards.SourceAt(target.x2)});
}

Scaling Scaling::Between(Size source, Size target, bool transposed, bool mirrorX, bool mirrorY) {
    if (transposed) std::swap(source.width, source.height);
    return {{source.width, target.width, mirrorX}, {source.height, target.height, mirrorY}, transposed};
}

bool Scaling::IsIdentity() const {
    const auto unchanged = [](const ScaledAxis& axis) {
        return !axis.mirrored && axis.sourceLength == axis.targetLength;
    };
    return !transposed && unchanged(across) && unchanged(down);
}

Box Scaling::TargetOf(const Box& source) const {
    const Box box = Transposed(source, transposed);
    return BoxOf(across.TargetOf({box.x1, box.x2}), down.TargetOf({box.y1, box.y2}));
}

Box Scaling::SourceOf(const Box& target) const {
    return Transposed(BoxOf(across.SourceOf({target.x1, target.x2}), down.SourceOf({target.y1, target.y2})),
                      transposed);
}

void Scaling::Render(const SourcePixels& pixels, const Box& target, std::span<uint8_t> rows) const {
    // The bit offsets of the columns are the same for every line, so they are worked out once. In
    // a transposed image a target column picks a source row.
    std::vector<size_t> columnBits(target.Width());
    for (int32_t i = 0; i < target.Width(); ++i) {
        const int32_t column = across.SourceAt(target.x1 + i);
        columnBits[i] = transposed ? pixels.BitOfRow(column) : pixels.BitOfColumn(column);
    }
    const auto scaleLine = [&](int32_t line, uint8_t* row) {
        const size_t lineBit = transposed ? pixels.BitOfColumn(line) : pixels.BitOfRow(line);
        WithPixelBits(pixels.format, [row, lineBit, source = pixels.band.pixels.data(),
                                      bits = std::span(columnBits)](auto size) {
            for (size_t x = 0; x < bits.size(); ++x) CopyPixel<size()>(row, x, source, lineBit + bits[x]);
        });
    };

    // The dropped rows of a 1-bit image are merged in, so that thin black lines survive shrinking.
    const Box available = Transposed(pixels.box, transposed);
    const auto linesOf = [&](int32_t y) {
        // Merged rows can reach back before this band. From 10 rows to 4, target row 1 wants
        // sources 3-4, but a band that starts at row 4 can give only the latter.
        if (pixels.format == ImageFormat::Mono)
            return down.SourceOf({y, y}).Intersected({available.y1, available.y2});
        return RowSpan{down.SourceAt(y), down.SourceAt(y)};
    };

    const size_t bytesPerRow = ImageRowBytes(pixels.format, target.Width());
    // An empty span, so that the first row is scaled and not copied from in front of the buffer.
    RowSpan previous{0, -1};
    for (int32_t i = 0; i < target.Height(); ++i) {
        uint8_t* row = rows.subspan(i * bytesPerRow, bytesPerRow).data();
        const RowSpan lines = linesOf(target.y1 + i);
        if (lines == previous) {
            std::memcpy(row, row - bytesPerRow, bytesPerRow);
        } else {
            for (int32_t line = lines.x1; line <= lines.x2; ++line) scaleLine(line, row);
        }
        previous = lines;
    }
}
