/*
 * Works out the room that formulas, pictures, scaled runs and inline objects take, in a line or
 * floating. UnitOf turns a box in the character cell into what a line needs; Floating turns an
 * extent into a block of its own. In a line, formulas are not measured on demand:
 * txtMeasureSpecialItem reads the values that txtRefreshFormulas stored in the element, so the
 * refresh has to come first after a change of text or format.
 */
#include "typeset/items/item_layout.h"

#include <algorithm>

#include "typeset/formula/formula.h"
#include "typeset/layout/text_plane.h"
#include "typeset/text/paragraph.h"

namespace {

constexpr size_t kFormulaValuesStart = 3;

// `box` is counted from the corner of the character cell.
TxtUnit UnitOf(CharClass kind, const Rect& box, const TypesetSTATUS& state) {
    // What stays inside the line adds nothing: with a line size of 1000 and no offset, a box from
    // -200 to 1100 gives 200 above and 100 below.
    return {.charClass = {kind},
            .width = std::max(box.Width(), 0),
            .above = std::max(-box.top - state.VerticalOffset(), 0),
            .below = std::max(box.bottom + state.VerticalOffset() - state.LineSize(), 0)};
}

FormulaExtent MeasureFormula(const TechObjINFO& formula, const TypesetSTATUS& state) {
    const FormulaExtent extent = fmlMeasureItem(state, formula.text);
    const auto across = [&](int32_t length) {
        // In a line a negative ascent or depth is kept. A floating formula uses both as margins
        // around the character height, where they may not reduce it.
        return txtClampLength(formula.placement.Floats() ? std::max(length, 0) : length);
    };
    return {txtClampLength(extent.width), across(extent.ascent), across(extent.depth)};
}

InlineExtent ExtentOf(const TxtInlineOBJ* object, const TypesetSTATUS& state) {
    return object ? object->GetExtent(state.Vertical()) : InlineExtent{};
}

InlineExtent ExtentOf(const PictureItem& picture, const TypesetSTATUS& state) {
    return txtExtentInLine(picture.size, picture.margins, state.Vertical());
}

FloatingItem Floating(ItemPlacement placement, int32_t baselineRatio, const InlineExtent& extent,
                      const TypesetSTATUS& state) {
    // A wrapped item is lowered by its ratio of the line size; one that stands alone starts right
    // at the next line's place.
    const int32_t offset = placement.IsWrapped() ? txtScale(state.LineSize(), std::max(baselineRatio, 0)) : 0;
    const int32_t height = extent.marginAbove + extent.size.height + extent.marginBelow;
    // A block is at least 1 high, even if its object is absent or its extent empty.
    return {placement, offset, {extent.size.width, std::max(height, 1)}};
}

FloatingItem txtMeasureObjectItem(CodeView element, const TypesetSTATUS& state) {
    if (txtIsItem(element, ItemKind::Picture)) {
        const PictureItem picture(element);
        return Floating(picture.placement, picture.baselineRatio, ExtentOf(picture, state), state);
    }
    const TechObjINFO formula(element);
    if (!txtIsItem(element, ItemKind::Formula)) return Floating(formula.placement, 0, {}, state);
    const FormulaExtent extent = MeasureFormula(formula, state);
    return Floating(formula.placement, formula.values[0],
                    {{extent.width, state.CharHeight()}, extent.ascent, extent.depth}, state);
}

FloatingItem txtMeasureInlineObject(CodeView element, const TxtInlineOBJ* object,
                                    const TypesetSTATUS& state) {
    const InlineObjectTag tag(element);
    return Floating(tag.placement, tag.baselineRatio, ExtentOf(object, state), state);
}

}  // namespace

void txtRefreshFormulas(ParaGRAPH& paragraph, const CorvinDocINFO& formats, bool vertical) {
    if (paragraph.Text().find(kTagItem) == CodeView::npos) return;
    TypesetSTATUS state(paragraph, formats, vertical);
    for (size_t at = 0; at < paragraph.Text().size(); at = txtNextCode(paragraph.Text(), at)) {
        const CodeView element = txtElementAt(paragraph.Text(), at);
        // Each formula is measured with the format in force at its place, so the codes before it
        // must be applied first.
        state.ApplyFormatCode(element);
        if (!txtIsItem(element, ItemKind::Formula)) continue;

        const TechObjINFO formula(element);
        const FormulaExtent extent = MeasureFormula(formula, state);
        // A floating formula gets its ratio back unchanged. In a line, the depth is stored with
        // the character height added, which makes it the bottom of the box counted from the cell's
        // corner.
        const CodeString values =
            formula.placement.Floats()
                ? txtEncodeValues({txtClampLength(formula.values[0]), extent.ascent})
                : txtEncodeValues({extent.ascent, extent.width, extent.depth + state.CharHeight()});
        // An element too short for the values is left as it is. Otherwise as many words go in as
        // come out, four when floating and six in a line, so `at` stays valid for the next step.
        if (element.size() > kFormulaValuesStart + values.size()) {
            paragraph.ReplaceCodes(at + kFormulaValuesStart, values.size(), values);
        }
    }
}

TxtUnit txtMeasureSpecialItem(CodeView element, const TypesetSTATUS& state) {
    if (txtIsItem(element, ItemKind::ScaledRun)) {
        return UnitOf(CharClass::Object, txtLayoutScaledRun(ScaledRunItem(element), state).box, state);
    }
    if (txtIsItem(element, ItemKind::Formula)) {
        const auto [ascent, width, descent] = TechObjINFO(element).values;
        return UnitOf(CharClass::Symbol,
                      {0, -txtClampLength(ascent), txtClampLength(width), txtClampLength(descent)}, state);
    }
    if (txtIsItem(element, ItemKind::Picture)) {
        const PictureItem picture(element);
        return UnitOf(CharClass::Object, txtInlineBox(ExtentOf(picture, state), picture.baselineRatio, state),
                      state);
    }
    return {.charClass = {CharClass::Object}};
}

TxtUnit txtLayoutInlineRun(CodeView element, const TxtInlineOBJ* object, const TypesetSTATUS& state) {
    if (!object) return {.charClass = {CharClass::Object}};
    const Rect box = txtInlineBox(ExtentOf(object, state), InlineObjectTag(element).baselineRatio, state);
    return UnitOf(CharClass::Object, box, state);
}

Rect txtInlineBox(const InlineExtent& extent, int32_t baselineRatio, const TypesetSTATUS& state) {
    // The ratio shares out the difference in height: for characters of 1000 and a picture of 3000,
    // ratio 0 gives a top of 0, and ratio 1 gives -2000, so that the bottom lies at 1000.
    const int32_t top = txtScale(state.CharHeight() - extent.size.height, std::max(baselineRatio, 0));
    return {0, top - extent.marginAbove, extent.size.width, top + extent.size.height + extent.marginBelow};
}

ScaledRunLayout txtLayoutScaledRun(const ScaledRunItem& item, const TypesetSTATUS& state) {
    const auto measure = [&](Size size) {
        RunMetrics metrics = txtScaleMetrics(state, size, item.letterSpacing);
        metrics.font.glyphStyle.Clear(GlyphStyle::Vertical);
        return ScaledRunLayout{metrics, txtMeasureRun(item.text, metrics)};
    };
    Size size = TextPlane{{}, state.Vertical()}.Turned({state.CharWidth(), state.CharHeight()});
    if (item.scale != 0) size = {txtScale(size.width, item.scale), txtScale(size.height, item.scale)};
    // Aspect comes after scale, so the width follows from the height as already scaled.
    if (item.aspect != 0) size.width = txtScale(size.height, item.aspect);

    const int32_t cell = state.CharHeight();
    ScaledRunLayout layout = measure(size);
    if (!state.Vertical()) {
        // The run stands on the cell's bottom: a font 1500 high in a cell of 1000 starts at -500.
        layout.box = {0, cell - layout.metrics.font.charHeight, layout.run.width, cell};
        return layout;
    }
    // In vertical text a run wider than the cell is shrunk to fit: 2000 in a cell of 1000 halves
    // both sizes. A run with a scale of its own keeps it and may stick out.
    if (const int32_t width = layout.run.width; width > cell && item.scale == 0) {
        layout = measure({gkMulDiv(size.width, cell, width), gkMulDiv(size.height, cell, width)});
        // The second measurement need not hit the cell exactly, so the width is capped.
        layout.run.width = std::min(layout.run.width, cell);
    }
    // Centred across the line: a width of 600 in a cell of 1000 leaves 200 on either side.
    layout.box =
        Rect::At({0, (cell - layout.run.width) / 2}, {layout.metrics.font.charHeight, layout.run.width});
    return layout;
}

FloatingItem txtMeasureFloatingItem(const ParaGRAPH& paragraph, size_t at, const TypesetSTATUS& state) {
    const CodeView element = txtElementAt(paragraph.Text(), at);
    return element.starts_with(kTagItem) ? txtMeasureObjectItem(element, state)
                                         : txtMeasureInlineObject(element, paragraph.ObjectAt(at), state);
}
