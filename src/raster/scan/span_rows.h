// A shape as lists of spans, one list for each of a band of rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "raster/math/box.h"

class SpanRows {
public:
    SpanRows() = default;
    explicit SpanRows(int32_t firstRow) : firstRow_(firstRow) {}

    int32_t FirstRow() const { return firstRow_; }
    int32_t EndRow() const { return Saturate32(firstRow_ + std::ssize(rowEnds_)); }
    bool Holds(int32_t y) const { return y >= firstRow_ && y < EndRow(); }

    // From left to right; none for a row outside the band.
    std::span<const RowSpan> Row(int32_t y) const {
        if (!Holds(y)) return {};
        const auto index = static_cast<size_t>(y - firstRow_);
        const size_t begin = index == 0 ? 0 : rowEnds_[index - 1];
        return std::span(spans_).subspan(begin, rowEnds_[index] - begin);
    }

    // Rows are built in order: the spans of one, then FinishRow.
    void Add(RowSpan span) { spans_.push_back(span); }
    void FinishRow() { rowEnds_.push_back(spans_.size()); }

    // Cuts every span to these columns, and joins those of a row that touch.
    void JoinWithin(RowSpan columns) {
        size_t next = 0, kept = 0;
        for (size_t& rowEnd : rowEnds_) {
            for (const size_t rowStart = kept; next < rowEnd; ++next) {
                const RowSpan span = spans_[next].Intersected(columns);
                if (span.Empty()) continue;
                if (kept > rowStart && int64_t{span.x1} - 1 <= spans_[kept - 1].x2) {
                    spans_[kept - 1] = spans_[kept - 1].United(span);
                } else {
                    spans_[kept++] = span;
                }
            }
            rowEnd = kept;
        }
        spans_.resize(kept);
    }

private:
    int32_t firstRow_ = 0;
    std::vector<RowSpan> spans_;
    std::vector<size_t> rowEnds_;
};
