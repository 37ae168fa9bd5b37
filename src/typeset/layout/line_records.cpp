/*
 * Packs the reach of a line's ink into one byte, and works out from a record where its text, ink
 * and box lie. An InkReach has meaning only together with a line height, so txtGetInkRect hands
 * each code the height of the same line. LineBlock derives its rows once from the boxes; scrolling
 * then moves the records but not the row tops, and keeps the total shift to translate between the
 * two.
 */
#include "typeset/layout/line_records.h"

#include <algorithm>

namespace {

// Ink is counted in 32nds of the line's height: exactly up to 64 of them, then ever more coarsely.
struct InkBand {
    int32_t firstCode;  // The codes above this one
    int32_t firstUnits;
    int32_t unitsPerCode;
};
// Sorted from the highest band down, because both searches take the first match. The bands join
// without a gap: 64 + 64 * 4 = 320, and 320 + 64 * 16 = 1344.
constexpr InkBand kInkBands[] = {{192, 1344, 64}, {128, 320, 16}, {64, 64, 4}, {0, 0, 1}};
constexpr uint8_t kUnboundedInk = 255;
constexpr int32_t kInkUnitsPerLine = 32;

int32_t DivideUp(int32_t value, int32_t divisor) {
    return static_cast<int32_t>(-FloorDiv(-int64_t{value}, divisor));
}

int32_t InkUnit(int32_t lineHeight) {
    return DivideUp(lineHeight, kInkUnitsPerLine);
}

}  // namespace

InkReach::InkReach(int32_t distance, int32_t lineHeight) {
    if (lineHeight < 1) {
        code_ = kUnboundedInk;
        return;
    }
    // At a line height of 100 the unit is 4, so a distance of 10 becomes 3 units and reads back as
    // 12. In the next band 101 units become code 64 + 10 = 74, which stands for 104.
    const int32_t units = DivideUp(distance, InkUnit(lineHeight));
    const auto band =
        std::ranges::find_if(kInkBands, [units](InkBand each) { return units > each.firstUnits; });
    // No reach, or a negative one, keeps code 0.
    if (band == std::end(kInkBands)) return;
    const int32_t code = band->firstCode + DivideUp(units - band->firstUnits, band->unitsPerCode);
    code_ = static_cast<uint8_t>(std::min<int32_t>(code, kUnboundedInk));
}

int32_t InkReach::Distance(int32_t lineHeight) const {
    if (code_ == kUnboundedInk) return kMaxTextPosition;
    const auto band =
        std::ranges::find_if(kInkBands, [this](InkBand each) { return code_ >= each.firstCode; });
    const int64_t units = band->firstUnits + (code_ - band->firstCode) * band->unitsPerCode;
    return txtClampPosition(units * InkUnit(lineHeight));
}

LineInterval txtRunAnchor(const TxtLINE& line) {
    // A piece that ends at a tab fills its box whatever its alignment.
    if (line.end == LineEnding::Tab) return {line.x0, line.x1};
    switch (line.alignment) {
        case LineAlignment::Centred: return {line.x0 + line.slack / 2, line.x1 - line.slack / 2};
        case LineAlignment::Right: return {line.x0 + line.slack, line.x1};
        case LineAlignment::Left: return {line.x0, line.x1 - line.slack};
        default: return {line.x0, line.x1};
    }
}

Rect txtGetInkRect(const TxtLINE& line) {
    const LineInterval text = txtRunAnchor(line);
    const int32_t height = line.bottom - line.top;
    return {text.x0 - line.inkLeft.Distance(height), line.top - line.inkTop.Distance(height),
            text.x1 + line.inkRight.Distance(height), line.bottom + line.inkBottom.Distance(height)};
}

SlackSpreader txtSpreaderOf(const TxtLINE& line) {
    if (line.alignment != LineAlignment::Justified) return {};
    return {line.level, {line.slack, line.levelTotal}};
}

std::optional<Rect> txtGetLineRect(const LineRecord& record) {
    if (const auto* line = std::get_if<TxtLINE>(&record))
        return Rect{line->x0, line->top, line->x1, line->bottom};
    if (const auto* object = std::get_if<ObjectLine>(&record)) return object->box;
    return std::nullopt;
}

void txtMoveLine(LineRecord& record, int32_t dy) {
    if (auto* line = std::get_if<TxtLINE>(&record)) {
        line->top += dy;
        line->baseline += dy;
        line->bottom += dy;
    } else if (auto* object = std::get_if<ObjectLine>(&record)) {
        object->box = object->box.Moved({0, dy});
    } else if (auto* section = std::get_if<SectionStart>(&record)) {
        section->box = section->box.Moved({0, dy});
    }
}

LineBlock::LineBlock(std::vector<LineRecord> records) : records_(std::move(records)) {
    int32_t bottom = -kMaxTextPosition;
    for (const LineRecord& record : records_) {
        const auto box = txtGetLineRect(record);
        // Boxes from 0 to 10, 0 to 10 and 12 to 22 give the rows 0 and 12. Tops are thus stored in
        // ascending order, which the binary search in RowBelow needs.
        if (!box || box->top < bottom) continue;
        rowTops_.push_back(box->top);
        bottom = box->bottom;
    }
}

std::optional<int32_t> LineBlock::RowBelow(int32_t y) const {
    const auto row = std::ranges::upper_bound(rowTops_, int64_t{y} - shift_);
    if (row == rowTops_.end()) return std::nullopt;
    return static_cast<int32_t>(row - rowTops_.begin());
}

void LineBlock::ScrollTo(int32_t row, int32_t inset) {
    if (row < 0 || row >= RowCount()) return;
    // Measured from the layout, not from the last scroll. With tops 0, 12 and 24, row 2 gives -24;
    // row 1 after it gives -12, so the records move by 12.
    const int32_t shift = rowTops_.front() - rowTops_[row] + inset;
    for (LineRecord& record : records_) txtMoveLine(record, shift - shift_);
    shift_ = shift;
}
