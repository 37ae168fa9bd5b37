// The alternate rule's crossings of an outline that crosses each row of a band at most twice, as every convex
// one does. A row keeps only how many crossings it has and the columns that they cover together: the
// alternate rule pairs the first crossing of a row with the second, and so the row's one span runs from the
// leftmost column of the two to the rightmost. No crossing is stored or sorted.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "raster/scan/crossing_table.h"

class PairedRows {
    struct Row {
        RowSpan columns;
        uint32_t crossings;
    };

public:
    explicit PairedRows(RowRange rows)
        : firstRow_(rows.first),
          rows_(static_cast<size_t>(int64_t{rows.last} - rows.first + 1),
                {{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}, 0}) {}

    // The row is one of the band. A third crossing on a row makes the whole table useless.
    void Add(int32_t row, Crossing crossing) { Add(rows_[IndexOf(row)], crossing); }

    // Adds one crossing to each of a run of rows, going up or down. The first row need not be one of the
    // band when no crossing is added.
    class Column {
    public:
        Column(PairedRows& table, int32_t row, int direction)
            : table_(table), index_(table.IndexOf(row)), step_(direction) {}

        void Add(Crossing crossing) {
            table_.Add(table_.rows_[index_], crossing);
            index_ += step_;
        }

    private:
        PairedRows& table_;
        size_t index_;
        ptrdiff_t step_;
    };

    Column ColumnFrom(int32_t row, int direction) { return {*this, row, direction}; }

    // Whether some row was crossed more than twice.
    bool Overflowed() const {
        return std::ranges::any_of(rows_, [](const Row& row) { return row.crossings > 2; });
    }

    // The span of a row that was crossed twice, else an empty one.
    RowSpan SpanOf(int32_t row) const {
        const Row& r = rows_[IndexOf(row)];
        return r.crossings == 2 ? r.columns : RowSpan{0, -1};
    }

private:
    size_t IndexOf(int32_t row) const { return static_cast<size_t>(row - firstRow_); }

    void Add(Row& row, Crossing crossing) {
        const int32_t x1 = crossing.Column();
        const RowSpan run{x1, Wrap32(int64_t{x1} + crossing.Detail())};
        row.columns = row.columns.United(run);
        ++row.crossings;
    }

    int32_t firstRow_;
    std::vector<Row> rows_;
};
