/*
 * Serializes texts and their sections, splits a section's width into columns, and looks up
 * paragraphs and texts. Serializing goes down the nesting from text to sections to paragraphs.
 * Columns are either equal or follow a table of shares, and a split that leaves a column without
 * room gives way to a single column. The lookups return pointers into the containers, or null for
 * no match.
 */
#include "typeset/text/stored_text.h"

#include <algorithm>

#include "typeset/lengths.h"

namespace {

constexpr size_t kStoredColumnBytes = 8;

std::vector<LineInterval> EqualColumns(LineInterval whole, int32_t count, int32_t gap) {
    // With a width of 320, 3 columns and a gap of 10, 300 is shared out: 0 to 100, 110 to 210, 220
    // to 320. Edges come from the running fraction, so rounding does not add up.
    const int32_t shared = txtClampPosition(whole.Width() - int64_t{count - 1} * gap);
    std::vector<LineInterval> columns;
    for (int32_t index = 0; index < count; ++index) {
        const int32_t origin = whole.x0 + index * gap;
        columns.push_back(
            {origin + gkMulDiv(shared, index, count), origin + gkMulDiv(shared, index + 1, count)});
    }
    return columns;
}

std::vector<LineInterval> SharedColumns(LineInterval whole, const std::vector<ParaSECTION::Column>& table) {
    int32_t shared = whole.Width();
    for (const auto& column : table) shared -= txtClampLength(column.gapAfter);

    std::vector<LineInterval> columns;
    int32_t origin = whole.x0;
    int32_t share = 0;
    // Reads `origin` and `share` as they stand, so the same call gives a column's left edge before
    // its share is added and its right edge after. Shares are fractions of 1 << 24: half of a
    // shared 200 is 100.
    const auto edge = [&] { return origin + gkMulShift(shared, share, 24); };
    for (const auto& column : table) {
        const int32_t x0 = edge();
        share = static_cast<int32_t>(std::clamp<int64_t>(int64_t{share} + column.share, 0, kSizeScaleOne));
        columns.push_back({x0, edge()});
        origin += txtClampLength(column.gapAfter);
    }
    // The table has no entry for the last column, which takes what is left up to the exact right
    // edge.
    columns.push_back({edge(), whole.x1});
    return columns;
}

}  // namespace

void ParaSECTION::Serialize(ScriptARCHIVE& archive) {
    uint32_t reserved = 0;
    archive.Transfer(flags);
    archive.Transfer(columnCount);
    archive.Transfer(columnGap);
    archive.Transfer(reserved);

    // The table is one shorter than the columns. Raising a count of 0 to 1 first keeps the
    // unsigned subtraction from wrapping.
    const size_t tableSize = flags & kEqualColumns ? 0 : std::max(columnCount, 1u) - 1;
    if (archive.IsStoring()) {
        columns.resize(tableSize);
        for (Column& column : columns) {
            archive.StoreLong(column.share);
            archive.StoreLong(column.gapAfter);
        }
    } else {
        columns.clear();
        ByteReader table(archive.LoadBytes(tableSize * kStoredColumnBytes));
        while (!table.AtEnd()) columns.push_back({table.I32(), table.I32()});
    }
    paragraphs.Serialize(archive);
}

Balancing ParaSECTION::GetBalancing() const {
    // Values past the last known one count as FullHeight.
    return std::min(static_cast<Balancing>(flags & kBalancingMask), Balancing::FullHeight);
}

std::vector<LineInterval> ParaSECTION::GetColumnExtent(LineInterval whole) const {
    if (columnCount <= 1 || columnCount > kMaxColumns) return {whole};
    const auto split = flags & kEqualColumns
                           ? EqualColumns(whole, static_cast<int32_t>(columnCount), txtClampLength(columnGap))
                           : SharedColumns(whole, columns);
    // One column without width rejects the whole split, for example when the gaps use up the
    // width.
    const bool allHaveRoom =
        std::ranges::all_of(split, [](LineInterval column) { return column.x0 < column.x1; });
    return allHaveRoom ? split : std::vector{whole};
}

void StringINFO::Serialize(ScriptARCHIVE& archive) {
    for (char16_t& code : name) archive.Transfer(code);
    sections.Serialize(archive);
}

CodeView StringINFO::Name() const {
    // A name that fills the array has no terminator; the search then ends at the array's end.
    return {name.begin(), std::ranges::find(name, u'\0')};
}

const ParaGRAPH* StringINFO::FindParagraph(const TextPosition& position) const {
    // Sections count from 1 and paragraphs from 0, so section 1, paragraph 0 is the first of the
    // text.
    if (position.section < 1 || position.section > std::ssize(sections)) return nullptr;
    const auto& paragraphs = sections[position.section - 1].paragraphs;
    const bool exists = position.paragraph >= 0 && position.paragraph < std::ssize(paragraphs);
    return exists ? &paragraphs[position.paragraph] : nullptr;
}

const StringINFO* StringLIST::FindByName(CodeView name) const {
    // Of several texts with the same name, the first is found.
    const auto found = std::ranges::find(*this, name, &StringINFO::Name);
    return found != end() ? &*found : nullptr;
}
