// Matrices: every term of the body is a cell, and the whole is centred on the axis.

#include "typeset/formula/layout.h"

namespace {

constexpr double kDefaultGap = 0.5;  // Of the character cell.

// Filled by MeasureCells before anything is placed. Placing moves the cells out, so one filling
// serves for one drawing.
struct TechMatrixINFO {
    struct Row {
        std::vector<FmlBOX> cells;
        int32_t ascent = 0;
        int32_t depth = 0;
        int32_t gap = 0;  // After it.
        int32_t cellsWidth = 0;
    };
    struct Column {
        FmlColumnAlign align = FmlColumnAlign::Centre;
        int32_t width = 0;
        int32_t gap = 0;  // After it.
    };

    std::vector<Row> rows;
    std::vector<Column> columns;
    bool justified = false;
};

int32_t GapOf(double cells, int32_t cell) {
    return txtClampLength(Truncate32(cells * cell));
}

TechMatrixINFO::Column NewColumn(const FmlNode& matrix, size_t index, const FmlStyle& style) {
    const FmlColumn given = index < matrix.columns.size() ? matrix.columns[index] : FmlColumn{};
    const bool cases = matrix.token.variant == FmlVariant::Cases;
    return {.align = given.align.value_or(cases ? FmlColumnAlign::Left : FmlColumnAlign::Centre),
            .gap = GapOf(given.gap.value_or(kDefaultGap), style.unit)};
}

TechMatrixINFO MeasureCells(const FmlNode& matrix, const FmlStyle& style) {
    TechMatrixINFO info{.justified = matrix.token.variant == FmlVariant::Justified};
    for (const FmlNode& terms : matrix.parts) {
        TechMatrixINFO::Row& row = info.rows.emplace_back();
        row.gap = GapOf(terms.numbers.empty() ? kDefaultGap : terms.numbers.front(), style.size);
        for (size_t index = 0; index < terms.parts.size(); ++index) {
            const FmlBOX& cell = row.cells.emplace_back(fmlMeasure(terms.parts[index], style));
            // Rows may differ in length. A column is added when the first row reaches it, and
            // since the index climbs by one from 0 it cannot skip past the end of the list.
            if (index == info.columns.size()) info.columns.push_back(NewColumn(matrix, index, style));
            info.columns[index].width = std::max(info.columns[index].width, cell.width);
            row.ascent = std::max(row.ascent, cell.ascent);
            row.depth = std::max(row.depth, cell.depth);
            row.cellsWidth = txtClampLength(row.cellsWidth + cell.width);
        }
    }
    // Nothing follows the last row or column; a gap there would count in the size and push the
    // content off centre.
    if (!info.rows.empty()) info.rows.back().gap = 0;
    if (!info.columns.empty()) info.columns.back().gap = 0;
    return info;
}

// A justified matrix ignores column widths and gaps: its widest row, cells edge to edge, sets the
// width. Otherwise columns of 30 and 20 with a gap of 10 between them give 60.
int64_t WidthOf(const TechMatrixINFO& info) {
    int64_t width = 0;
    if (info.justified) {
        for (const auto& row : info.rows) width = std::max<int64_t>(width, row.cellsWidth);
    } else {
        for (const auto& column : info.columns) width += column.width + column.gap;
    }
    return width;
}

// Columns marked "r" are centred too: titles count on that.
void PlaceInColumns(FmlBOX& box, TechMatrixINFO::Row& row, const TechMatrixINFO& info, int32_t y) {
    int32_t x = 0;
    for (size_t index = 0; index < row.cells.size(); ++index) {
        const TechMatrixINFO::Column& column = info.columns[index];
        // Worked out before the cell is moved from. A centred cell 20 wide in a column of 30 has a
        // slack of 10 and starts 5 in.
        const int32_t slack =
            column.align == FmlColumnAlign::Left ? 0 : column.width - row.cells[index].width;
        box.Place(std::move(row.cells[index]), {x + slack / 2, y});
        x = txtClampLength(x + column.width + column.gap);
    }
}

void PlaceJustified(FmlBOX& box, TechMatrixINFO::Row& row, int32_t y) {
    SharePool slack{box.width - row.cellsWidth, static_cast<int32_t>(row.cells.size()) - 1};
    // A single cell has no gap that could take the spare width, so it is centred: 40 wide in a box
    // of 100, it starts at 30.
    int32_t x = slack.count == 0 ? slack.total / 2 : 0;
    for (FmlBOX& cell : row.cells) {
        const int32_t next = txtClampLength(x + cell.width + gkTakeShare(slack, 1));
        box.Place(std::move(cell), {std::exchange(x, next), y});
    }
}

void fmlDrawMatrix(FmlBOX& box, TechMatrixINFO& info) {
    int32_t top = -box.ascent;
    for (TechMatrixINFO::Row& row : info.rows) {
        const int32_t y = top + row.ascent;
        if (info.justified) {
            PlaceJustified(box, row, y);
        } else {
            PlaceInColumns(box, row, info, y);
        }
        top = txtClampLength(y + box.size + row.depth + row.gap);
    }
}

}  // namespace

FmlBOX fmlMeasureMatrix(const FmlNode& matrix, const FmlStyle& style) {
    TechMatrixINFO info = MeasureCells(matrix, style);
    int64_t height = 0;
    for (const auto& row : info.rows) height += row.ascent + style.size + row.depth + row.gap;
    // What exceeds one character cell is split above and below it. Two plain rows of 20 with a gap
    // of 10 make 50, so each side gets 15 and the rows start at -15 and 15. Without rows the
    // difference is negative and counts as 0.
    const int64_t extent = std::max<int64_t>(height - style.size, 0) / 2;

    FmlBOX box(style);
    // Has to precede the drawing, which starts the first row from the box's ascent and justifies
    // to its width.
    box.SetExtents(WidthOf(info), extent, extent);
    box.SetClass(CharClass::Symbol);
    fmlDrawMatrix(box, info);
    return box;
}
