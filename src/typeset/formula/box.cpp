/*
 * Builds the boxes that formulas are put together from, and moves, turns and stretches what is
 * drawn in them. fmlCharacterBox makes the smallest box; fmlAppendBox joins boxes into a row, with
 * the spacing that fmlPairSpacing finds from the two edges that meet. Place moves a part's marks
 * into the parent's coordinates and hands them over, so a finished box is one flat list of marks.
 * Extents are kept apart from the marks, and whoever places a part has to set them.
 */
#include "typeset/formula/box.h"

#include "typeset/layout/glue.h"
#include "typeset/layout/glyph_metrics.h"

namespace {

// `map` gives an area's new place. A point goes where its pixel does.
void MapMarks(std::vector<FmlMark>& marks, auto map) {
    for (FmlMark& mark : marks) {
        if (auto* glyph = std::get_if<FmlGlyph>(&mark)) {
            glyph->cell = map(glyph->cell);
        } else if (auto* dot = std::get_if<FmlDot>(&mark)) {
            dot->area = map(dot->area);
        } else {
            // Mapped as an area of one pixel, because a turn swaps edges: the pixel at 0, 0 lands
            // at -1, 0, where a bare point would stay at 0, 0.
            for (Point& point : std::get<FmlStroke>(mark).points)
                point = map(Rect::At(point, {1, 1})).TopLeft();
        }
    }
}

int32_t fmlCharWidth(char16_t code, const FmlStyle& style) {
    if (style.unit == 0) return 0;
    return txtCharWidth(code, fmlCharFont(code, style.fonts, {style.unit, style.size}, style.state));
}

// The room that an "f" needs towards a neighbour. Letters lean along with it; a bracket bends against it.
int32_t OverhangSpacing(int32_t unit, TxtClass neighbour, CharClass bracket) {
    if (neighbour.kind == CharClass::Letter) return 0;
    // At a unit of 32 the bracket gets 4 + 2 = 6, and other neighbours but letters get 4.
    return unit / 8 + (neighbour.kind == bracket ? unit / 16 : 0);
}

}  // namespace

FmlStyle FmlStyle::Reduced(int32_t numerator, int32_t denominator) const {
    return Resized(unit * numerator / denominator, size * numerator / denominator);
}

FmlStyle FmlStyle::Resized(int32_t newUnit, int32_t newSize) const {
    return {state, std::clamp(newUnit, 0, kMaxCharSize), std::clamp(newSize, 0, kMaxCharSize), fonts};
}

void FmlBOX::SetExtents(int64_t newWidth, int64_t newAscent, int64_t newDepth) {
    width = txtClampLength(newWidth);
    ascent = txtClampLength(newAscent);
    depth = txtClampLength(newDepth);
}

void FmlBOX::Place(FmlBOX part, Point at) {
    part.Move(at);
    marks.insert(marks.end(), std::move_iterator(part.marks.begin()), std::move_iterator(part.marks.end()));
}

void FmlBOX::PlaceCentred(FmlBOX part, int32_t y) {
    // Needs the final width of this box. A part of 140 in a width of 100 starts at -20 and sticks
    // out equally on both sides.
    const Point at{(width - part.width) / 2, y};
    Place(std::move(part), at);
}

void FmlBOX::Move(Point by) {
    if (by != Point{}) MapMarks(marks, [by](const Rect& area) { return area.Moved(by); });
}

void FmlBOX::TurnClockwise() {
    // Turns about the origin: an area 20 wide and 30 high at 0, 0 comes to span -30 to 0 across
    // and 0 to 20 down. The caller has to move it back to the right.
    MapMarks(marks, [](const Rect& area) {
        return Rect::Between(Point{0, area.left} - Point{area.bottom, 0},
                             Point{0, area.right} - Point{area.top, 0});
    });
    for (FmlMark& mark : marks) {
        if (auto* glyph = std::get_if<FmlGlyph>(&mark)) ++glyph->quarterTurns;
    }
}

void FmlBOX::StretchTo(int32_t height, bool proportional) {
    // Taken before the size changes below. Scaling is about the origin, so the three parts keep
    // their ratio: 10 + 40 + 10 stretched to 120 becomes 20 + 80 + 20.
    const int32_t natural = TotalHeight();
    const auto down = [&](int32_t y) { return txtClampLength(gkMulDiv(y, std::max(height, 0), natural)); };
    const auto along = [&](int32_t x) { return proportional ? down(x) : x; };
    MapMarks(marks, [&](const Rect& area) {
        return Rect{along(area.left), down(area.top), along(area.right), down(area.bottom)};
    });
    size = down(size);
    SetExtents(along(width), down(ascent), down(depth));
}

FmlBOX fmlCharacterBox(char16_t code, const FmlStyle& style) {
    FmlBOX box(style);
    box.width = fmlCharWidth(code, style);
    const bool italic = style.fonts.fontKey == kFmlFontPerCharacter;
    box.left = box.right = {txtCharClass(code, style.state.Current().ParaFlags),
                            italic ? fmlItalicFlagsOf(code) : uint8_t{0}};
    // The cell is a full unit wide even where the character's own width, which sets the box's,
    // differs.
    box.marks.emplace_back(FmlGlyph{code, style.fonts, Rect::Of({style.unit, style.size})});
    return box;
}

int32_t fmlPairSpacing(const FmlStyle& style, FmlEdge before, FmlEdge after) {
    if (!before.HasClass() || !after.HasClass()) return 0;
    const int32_t spacing =
        txtPairSpacingScaled(style.unit, style.state.Current().SpaceNatural, before.charClass,
                             after.charClass, style.state.Font().punctStyle);
    // Before a leaning letter it is an opening bracket that needs more room, after it a closing
    // one. At most one of the two additions is made.
    if ((before.italicFlags & kFmlItalicFlags) == kFmlLeansFar)
        return spacing + OverhangSpacing(style.unit, after.charClass, CharClass::Closing);
    if ((after.italicFlags & kFmlItalicFlags) == kFmlLeansFar)
        return spacing + OverhangSpacing(style.unit, before.charClass, CharClass::Opening);
    return spacing;
}

void fmlAppendBox(FmlBOX& row, FmlBOX box, const FmlStyle& style) {
    if (box.left.HasClass()) {
        const bool first = !row.left.HasClass();
        // The first box with a class replaces the extents, as a maximum with the row's initial 0
        // would lose a negative one such as -10. Blanks leave them alone and only add width.
        row.ascent = first ? box.ascent : std::max(row.ascent, box.ascent);
        row.depth = first ? box.depth : std::max(row.depth, box.depth);
        if (first) row.left = box.left;
    }
    const int32_t x = row.width + fmlPairSpacing(style, row.right, box.left);
    row.width = txtClampLength(x + box.width);
    // After a blank this edge has no class, so the next box gets no pair spacing.
    row.right = box.right;
    row.Place(std::move(box), {x, 0});
}
