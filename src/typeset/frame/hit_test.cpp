// From a point to the text under it, and the hot texts that the text marks.
#include <algorithm>

#include "typeset/format/doc_info.h"
#include "typeset/frame/text_frame.h"
#include "typeset/output/line_walk.h"

namespace {

// Across the lines first, then along them.
using Distance = std::pair<int64_t, int64_t>;

// The distance starts at the largest value, so the first line measured replaces it.
struct NearestLine {
    const LineRecord* record = nullptr;
    TextPosition paragraph;
    Distance distance = {INT64_MAX, INT64_MAX};
};

// The range excludes its end. From 10 to 20, a value of 19 gives 0, 20 gives 1 and 7 gives 3.
int64_t DistanceTo(int32_t value, int32_t from, int32_t to) {
    return std::max({int64_t{from} - value, int64_t{value} - to + 1, int64_t{0}});
}

// The box of the next text line in that direction which is no piece of the same line.
std::optional<Rect> Neighbour(std::span<const LineRecord> records, size_t index, int direction) {
    constexpr int kMostPieces = 256;
    // The caller must pass a record that has a rectangle, since the result is dereferenced
    // unchecked. The index is unsigned: a step back from 0 wraps to a huge number, fails the size
    // test and ends the loop.
    const int32_t top = txtGetLineRect(records[index])->top;
    for (int step = 0; step < kMostPieces && (index += direction) < records.size(); ++step) {
        const auto* line = std::get_if<TxtLINE>(&records[index]);
        if (line && line->top != top) return txtGetLineRect(records[index]);
    }
    return std::nullopt;
}

// A line's text, with half of the space to the lines above and below it.
Rect BandOf(std::span<const LineRecord> records, size_t index) {
    Rect band = *txtGetLineRect(records[index]);
    if (const auto* line = std::get_if<TxtLINE>(&records[index])) {
        band.left = txtRunAnchor(*line).x0;
        band.right = txtRunAnchor(*line).x1;
    }
    const auto above = Neighbour(records, index, -1);
    const auto below = Neighbour(records, index, 1);
    // With the line above ending at 40 and this one beginning at 46, the band begins at 43, so
    // neighbouring bands meet without a gap. The min and the max keep a band from shrinking below
    // its own line where lines overlap.
    if (above) band.top = std::min(band.top, (band.top + above->bottom) / 2);
    if (below) band.bottom = std::max(band.bottom, (band.bottom + below->top) / 2);
    return band;
}

// Pairs compare by their first member, so a line level with the point beats one that is closer
// sideways but above or below it. On a tie the earlier record stays, and a distance of zero both
// ways ends the search.
NearestLine FindNearestLine(std::span<const LineRecord> records, Point point) {
    NearestLine nearest;
    TextPosition paragraph;
    for (size_t index = 0; index < records.size() && nearest.distance != Distance{}; ++index) {
        // Lines do not name their paragraph; it is that of the last ParagraphStart before them.
        if (const auto* start = std::get_if<ParagraphStart>(&records[index])) paragraph = start->position;
        if (!txtGetLineRect(records[index])) continue;
        const Rect band = BandOf(records, index);
        const Distance distance = {DistanceTo(point.y, band.top, band.bottom),
                                   DistanceTo(point.x, band.left, band.right)};
        if (distance < nearest.distance) nearest = {&records[index], paragraph, distance};
    }
    return nearest;
}

// Each element visited that does not begin beyond x overwrites the result, so the last of them
// stands. For a cell from 10 to 20, an x of 13 gives the offset before the element and 17 the one
// after it. Left of the first element the hit is the start of the line, without hot text.
TextHit HitInLine(const LineText& text, TextPosition paragraph, int32_t x) {
    TextHit hit{paragraph};
    size_t offset = text.line.codeStart;
    txtWalkLine(text, [&](const TypeOutSTATE& walk) {
        if (x < walk.x) return false;
        hit.hotTextId = walk.state.Current().InHotText() ? walk.state.Current().hotTextId : kNoHotText;
        offset = x < walk.Cell().Center().x ? walk.element.start : walk.element.next;
        return true;
    });
    hit.position.offset = static_cast<int32_t>(offset);
    return hit;
}

std::vector<int32_t> MarkedIds(const StringINFO* text) {
    std::vector<int32_t> ids;
    if (!text) return ids;
    for (const ParaSECTION& section : text->sections) {
        for (const ParaGRAPH& paragraph : section.paragraphs) txtCollectHotTextIds(paragraph.Text(), ids);
    }
    return ids;
}

}  // namespace

// Finds the nearest line in the coordinates of the text plane, then rebuilds the typesetting state
// at that line to learn which hot text is open there.
std::optional<TextHit> ShapeTxtFRAME::HitTestHotText(Point point, bool nearest) {
    const LineBlock* lines = Lines();
    // Lines that are scrolled out of the frame are not there to be clicked.
    if (!lines || (!nearest && !GetTextRect().Contains(point))) return std::nullopt;
    const Point at = Plane().FromDevice(point);
    const NearestLine found = FindNearestLine(lines->Records(), at);
    if (!found.record || (!nearest && found.distance != Distance{})) return std::nullopt;

    const ParaGRAPH* paragraph = frameInfo.Text()->FindParagraph(found.paragraph);
    if (!paragraph) return std::nullopt;
    const auto* line = std::get_if<TxtLINE>(found.record);
    const size_t offset = line ? line->codeStart : std::get<ObjectLine>(*found.record).itemOffset;
    TypesetSTATUS state(*paragraph, txtDocumentFormats(), frameInfo.Vertical());
    // A hot text may have begun on an earlier line, so the codes from the start of the paragraph
    // up to this line are applied first.
    state.ApplyCodesInRange(txtSlice(paragraph->Text(), 0, offset));
    if (line) return HitInLine({*paragraph, *line, state}, found.paragraph, at.x);

    return TextHit{{found.paragraph.section, found.paragraph.paragraph, static_cast<int32_t>(offset)},
                   state.Current().hotTextId};
}

HotTXT* ShapeTxtFRAME::GetHitHotText(Point point) {
    const auto hit = HitTestHotText(point);
    // Entries that were not given an id hold -1, so a hit without hot text must be turned away
    // here or it could match one of them.
    if (!hit || hit->hotTextId < 0) return nullptr;
    HotTXT* found = nullptr;
    for (HotTXT& hotText : hotTxtArray) {
        // A match without feedback is replaced by the next match; one with feedback stays. If none
        // of the matches has feedback, the last one is returned.
        if (hotText.id == hit->hotTextId && (!found || !found->feedback)) found = &hotText;
    }
    return found;
}

bool ShapeTxtFRAME::HasHotText() const {
    return !MarkedIds(frameInfo.Text()).empty();
}

// A frame without text marks no ids and so loses its whole array.
void ShapeTxtFRAME::PruneHotTexts() {
    const std::vector<int32_t> ids = MarkedIds(frameInfo.Text());
    // Runs from the back, because a removal shifts the entries behind it, which have been checked
    // by then.
    for (size_t index = hotTxtArray.size(); index-- > 0;) {
        if (std::ranges::find(ids, hotTxtArray[index].id) == ids.end()) hotTxtArray.RemoveAt(index);
    }
}
