// The two operands of a raster operation, as runs of the target's values at the target's coordinates.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/brush.h"
#include "platform/graphics/pixel_rows.h"

namespace platform {

class Canvas;

class PatternRows {
public:
    PatternRows(const Brush& brush, const Canvas& canvas);

    void Read(Point at, Values values) const;

private:
    uint32_t solid_ = 0;
    std::optional<ValueReader> tile_;
    Size tileSize_;
    Point origin_;
};

class SourceRows {
public:
    // `area` of the canvas shows `from` of the image. Either may be mirrored.
    SourceRows(const Canvas& canvas, const Rect& area, const ImageView& image, const Rect& from);

    // The part of the area that is on the canvas and has pixels of the image.
    Rect Covered() const { return covered_; }

    // Gives `scratch`, the image's memory, or the run that it gave last, which must still be intact.
    ConstValues Read(Point at, Values scratch) {
        const Point wanted{at.x, rows_[at.y]};
        if (wanted != lastAt_ || scratch.size() != last_.size()) {
            lastAt_ = wanted;
            last_ = columns_.IsShift() ? reader_.Read(columns_[at.x], wanted.y, scratch)
                                       : Gather(at.x, wanted.y, scratch);
        }
        return last_;
    }
    // Whether ReadBits serves: an image of one bit a pixel, not stretched across.
    bool GivesBits() const { return columns_.IsShift() && reader_.GivesBits(); }
    BitRun ReadBits(Point at) const { return reader_.ReadBits(columns_[at.x], rows_[at.y]); }
    // Of the run that Read will give at the same place.
    void Prefetch(Point at, size_t count) const;

private:
    // For each target position along one axis, the source position.
    class AxisMap {
    public:
        struct Range {
            int32_t first, end;
        };
        AxisMap(Range target, Range source, Range visible, int32_t imageLength);

        bool IsShift() const { return table_.empty(); }
        int32_t operator[](int32_t position) const {
            return IsShift() ? static_cast<int32_t>(position + shift_) : table_[position - covered.first];
        }
        std::span<const int32_t> Run(int32_t position, size_t count) const {
            return std::span(table_).subspan(position - covered.first, count);
        }

        Range covered{};

    private:
        int64_t shift_ = 0;
        std::vector<int32_t> table_;
    };

    struct Columns {
        int32_t first;
        size_t count;
    };
    // The columns of the image that a run of a stretch reads.
    Columns ColumnsOf(int32_t x, size_t count) const;
    ConstValues Gather(int32_t x, int32_t sourceY, Values into);

    ValueReader reader_;
    AxisMap columns_, rows_;
    Rect covered_;
    std::vector<uint32_t> sourceRun_;

    // An enlarged picture repeats its rows.
    Point lastAt_;
    ConstValues last_;
};

}  // namespace platform
