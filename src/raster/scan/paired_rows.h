// The alternate rule's crossings of an outline that crosses each row of a band at most twice, as every convex
// one does. A row keeps only how many crossings it has and the columns that they cover together: the
// alternate rule pairs the first crossing of a row with the second, and so the row's one span runs from the
// leftmost column of the two to the rightmost. No crossing is stored or sorted.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "raster/scan/crossing_table.h"

class PairedRows {
public:
    // Left as it is until the table sets it. Sixteen bytes, so that a row's place is its index shifted.
    struct alignas(16) Row {
        int32_t x1;
        int32_t x2;
        uint32_t crossings;
    };

    explicit PairedRows(RowRange rows) : firstRow_(rows.first) {
        const auto count = static_cast<size_t>(int64_t{rows.last} - rows.first + 1);
        if (count > fewRows_.size()) manyRows_.resize(count);
        rows_ = count > fewRows_.size() ? std::span(manyRows_) : std::span(fewRows_).first(count);
        std::ranges::fill(rows_,
                          Row{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 0});
    }
    PairedRows(const PairedRows&) = delete;
    PairedRows& operator=(const PairedRows&) = delete;

    // The row is one of the band. A third crossing on a row makes the whole table useless. A crossing is
    // the run of columns that an edge covers on the row, which the alternate rule counts whole.
    void Add(int32_t row, RowSpan crossing) { Add(rows_[IndexOf(row)], crossing); }

    // Adds one crossing to each of a run of rows, going up or down. The first row need not be one of the
    // band when no crossing is added.
    class Column {
    public:
        Column(PairedRows& table, int32_t row, int direction)
            : table_(table), index_(table.IndexOf(row)), step_(direction) {}

        void Add(RowSpan crossing) {
            table_.Add(table_.rows_[index_], crossing);
            index_ += step_;
        }

    private:
        PairedRows& table_;
        size_t index_;
        ptrdiff_t step_;
    };

    Column ColumnFrom(int32_t row, int direction) { return {*this, row, direction}; }

    // For a walk that steps from row to row itself: the place of a row of the band, whose neighbours are the
    // places next to it.
    Row* PlaceOf(int32_t row) { return &rows_[IndexOf(row)]; }

    static void Add(Row& row, RowSpan crossing) {
        row.x1 = std::min(row.x1, crossing.x1);
        row.x2 = std::max(row.x2, crossing.x2);
        ++row.crossings;
    }

    // Whether some row was crossed more than twice. Asked of every row without stopping at the first, which
    // leaves one branch for the whole band. A count of at most two, plus one, is at most 3, and any more
    // sets a higher bit: so the counts plus one, ORed together, are above 3 exactly when one is, which
    // takes fewer instructions for each row than the greatest of them.
    bool Overflowed() const {
        uint32_t counts = 0;
        for (const Row& row : rows_) counts |= row.crossings + 1;
        return counts > 3;
    }

    size_t Rows() const { return rows_.size(); }

    // The places in the band of the first row that was crossed and of the row after the last; equal when
    // none was. Rows of a band that the outline does not reach come before and after it, and are few.
    struct Places {
        size_t first;
        size_t end;
    };
    Places CrossedRows() const {
        size_t first = 0, end = rows_.size();
        while (first < end && rows_[first].crossings == 0) ++first;
        while (end > first && rows_[end - 1].crossings == 0) --end;
        return {first, end};
    }

    // The row at a place in the band, and its span if it was crossed twice, else an empty one.
    int32_t RowAt(size_t place) const { return Wrap32(firstRow_ + static_cast<int64_t>(place)); }
    RowSpan SpanAt(size_t place) const {
        const Row& r = rows_[place];
        return r.crossings == 2 ? RowSpan{r.x1, r.x2} : RowSpan{0, -1};
    }

    // Calls visit(row, RowSpan) for `count` rows from the band's place `first` on, each of which the caller
    // knows to have been crossed twice, with the columns that its two crossings cover.
    template <class Visit>
    void ForEachRow(size_t first, size_t count, Visit visit) const {
        int64_t row = firstRow_ + static_cast<int64_t>(first);
        for (const Row& r : rows_.subspan(first, count)) visit(Wrap32(row++), RowSpan{r.x1, r.x2});
    }

private:
    size_t IndexOf(int32_t row) const { return static_cast<size_t>(row - firstRow_); }

    // The rows of most bands fit in the table itself, and so take no allocation.
    static constexpr size_t kFewRows = 512;

    int32_t firstRow_;
    std::array<Row, kFewRows> fewRows_;
    std::vector<Row> manyRows_;
    std::span<Row> rows_;
};
