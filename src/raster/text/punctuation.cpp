/*
 * Decides how a character is turned and moved within its cell. vctCjkPunctAdjust settles western
 * characters first, then the centred stops of punctuation style 1, and leaves the rest to the
 * horizontal or the vertical rules. Those combine the classes found by vctPunctClass with tables
 * of moves for single characters.
 */
#include "raster/text/punctuation.h"

#include <span>
#include <string_view>
#include "raster/codes/unicode_blocks.h"

namespace {

using enum PunctClass;

struct ClassRow {
    std::u16string_view codes;
    Flags<PunctClass> bits;
};

// The first row that holds a code decides, and its bits steer the placement below, so a mark
// listed here may also need a row in the move tables.
constexpr ClassRow kClasses[] = {
    {u"‐‑‒–—―‥…〜＜＝＞", TurnsVertical},
    {u"‘‚“„〝", {Opening, CornerPlaced}},
    {u"’‛”‟′″‴‵‶‷〟＂＇", {Closing, CornerPlaced}},
    {u"、。﹐﹑﹒\uFE53﹔﹕，．", {Closing, Stop, CornerPlaced}},
    {u"〈《「『【〔〖〘〚﹙﹛﹝（［｛", {Opening, TurnsVertical}},
    {u"〉》」』】〕〗〙〛﹚﹜﹞）］｝", {Closing, TurnsVertical}},
    {u"〞", Closing},
    {u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ﹖﹗", CornerPlaced},
    {u"・", {Closing, MiddleDot}},
    {u"！？", {Stop, CornerPlaced}},
    {u"：；", {Closing, Stop, CornerPlaced, ColonLike}},
};

// Marks that move by a fixed vector.
struct MoveRow {
    std::u16string_view codes;
    Point vector;
};

// Positive y is downwards, so these go right and up: 。 moves by 0.3 of the width and 0.32 of the
// height.
constexpr MoveRow kCenteredStops[] = {
    {u"，", {20165, -17644}},      {u"．", {24702, -19661}},
    {u"：；﹔﹕", {21173, -7309}}, {u"？", {15880, 0}},
    {u"！", {20236, 0}},           {u"、", {17644, -17644}},
    {u"。", {19661, -21173}},      {u"﹒\uFE53", {22528, -22528}},
    {u"﹐﹑", {20669, -20669}},
};

// The stops go twice as far as in kCenteredStops, to rounding, except for ！: 。 has 39322 against
// 19661.
constexpr MoveRow kVerticalCorners[] = {
    {u"．", {49404, -39322}}, {u"：；", {42346, -14619}}, {u"？", {31760, 0}},
    {u"，", {40330, -35289}}, {u"﹐﹑", {41338, -41338}}, {u"﹒\uFE53", {45056, -45056}},
    {u"！", {33272, 0}},      {u"、", {35289, -35289}},   {u"。", {39322, -42346}},
    {u"〝", {0, 32768}},      {u"〟", {0, -32768}},       {u"”", {32768, 0}},
    {u"‘", {-39321, 39321}},  {u"’", {39321, 0}},         {u"“", {-32768, 39321}},
};
constexpr Point kVerticalSmallKana = {6553, -13107};

// Brackets that are drawn into the first half of their cell.
constexpr MoveRow kHalfWidthBrackets[] = {
    {u"「『", {-22528, 0}},
    {u"」』", {-10240, 0}},
    {u"〉》】〕〗〙〛）］｝", {-4608, 0}},
};
constexpr int32_t kHalfWidthOpening = -28160;

constexpr int32_t kHalfCell = 0x8000;
constexpr int32_t kQuarterCell = 0x4000;
constexpr char16_t kFirstCjkMark = 0x3000;
constexpr char16_t kProlongedSound = u'ー';

bool IsAmong(char16_t code, std::u16string_view codes) {
    return codes.find(code) != std::u16string_view::npos;
}

const Point* MoveOf(char16_t code, std::span<const MoveRow> rows) {
    for (const MoveRow& row : rows) {
        if (IsAmong(code, row.codes)) return &row.vector;
    }
    return nullptr;
}

// Such characters lie on their side in vertical writing.
bool IsWestern(char16_t code) {
    return code < kGeneralPunctuation || (code >= kLetterlikeSymbols && code <= kControlPictures) ||
           IsHalfWidthForm(code);
}

// The table comes first, as its marks may be Opening too: 「 gets -22528, while 〈 falls through to
// -28160, “ gets half a cell because it is below kFirstCjkMark, and ・ gets a quarter.
int32_t HalfWidthShift(char16_t code, Flags<PunctClass> kind) {
    if (const Point* move = MoveOf(code, kHalfWidthBrackets)) return move->x;
    if (kind.Has(Opening)) return code < kFirstCjkMark ? -kHalfCell : kHalfWidthOpening;
    return kind.Has(MiddleDot) ? -kQuarterCell : 0;
}

PunctPlacement PlaceHorizontally(char16_t code, Flags<PunctClass> kind, const TextState& state,
                                 Point vector) {
    // Half width wins over the alternative colon, which then gets a shift of 0 as it is neither
    // Opening nor MiddleDot.
    if (state.HalfWidthPunctuation()) {
        vector.x = HalfWidthShift(code, kind);
    } else if (kind.Has(ColonLike) && state.glyphStyle.Has(GlyphStyle::AlternativePunctuation)) {
        vector.x = kQuarterCell;
    }
    return {GlyphTurn::None, vector};
}

PunctPlacement PlaceVertically(char16_t code, Flags<PunctClass> kind, const TextState& state, Point vector) {
    const bool halfWidth = state.HalfWidthPunctuation();
    if (kind.Has(ColonLike) && state.glyphStyle.Has(GlyphStyle::AlternativePunctuation)) {
        return {GlyphTurn::Quarter, {halfWidth ? 0 : kQuarterCell, 0}};
    }
    // Needs its own test, since vctPunctClass gives this character no class.
    if (code == kProlongedSound) return {GlyphTurn::Transposed};
    // The move is in the glyph's frame, so after the clockwise turn a negative x shifts the mark
    // up the column.
    if (kind.Has(TurnsVertical)) return {GlyphTurn::Quarter, {halfWidth ? HalfWidthShift(code, kind) : 0, 0}};

    if (const Point* move = MoveOf(code, kVerticalCorners)) {
        // Replaces the centred move with which ﹐﹑ may arrive.
        vector = *move;
    } else if (kind.Has(CornerPlaced) && code >= u'ぁ' && code <= u'ヶ') {
        vector = kVerticalSmallKana;
    }
    // These marks are not turned, so the half width shift goes along y: ・ ends at (0, -16384).
    if (halfWidth) vector.y -= kind.Has(Opening) ? kHalfCell : kind.Has(MiddleDot) ? kQuarterCell : 0;
    return {GlyphTurn::None, vector};
}

}  // namespace

Flags<PunctClass> vctPunctClass(char16_t code) {
    // No table row has codes outside these bounds, so kana after ・ and ideographs skip the search.
    if (code < u'‐' || (code > u'・' && code < u'﹐')) return {};
    if (code >= u'⁰' && code < u'₠') return TurnsVertical;
    for (const ClassRow& row : kClasses) {
        if (IsAmong(code, row.codes)) return row.bits;
    }
    return {};
}

PunctPlacement vctCjkPunctAdjust(char16_t code, const TextState& state) {
    const bool vertical = state.glyphStyle.Has(GlyphStyle::Vertical);
    if (IsWestern(code)) return {vertical ? GlyphTurn::Quarter : GlyphTurn::None};

    const Flags<PunctClass> kind = vctPunctClass(code);
    Point vector;
    if (const Point* move = state.punctStyle == 1 ? MoveOf(code, kCenteredStops) : nullptr) {
        // Centred stops stay so in vertical writing, except for the small commas.
        if (!IsAmong(code, u"﹐﹑")) return {GlyphTurn::None, *move};
        // Kept in full-width horizontal writing; in vertical writing kVerticalCorners has its own
        // move for them.
        vector = *move;
    }
    return (vertical ? PlaceVertically : PlaceHorizontally)(code, kind, state, vector);
}
