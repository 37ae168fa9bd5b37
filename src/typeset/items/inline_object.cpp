/*
 * Writes and reads the tag that marks an inline object's place, and lets a drawing save, measure
 * and draw itself. Layout takes the baseline ratio from the tag and the extent from the object.
 * Loading and storing go through one field list, Transfer, so the two cannot differ in order.
 */
#include "typeset/items/inline_object.h"

#include "core/object/archive.h"
#include "typeset/lengths.h"
#include "typeset/output/output_context.h"

namespace {

float ScaleOf(int32_t size, int32_t sourceSize) {
    // An empty source would divide by zero, so it is drawn unscaled.
    return sourceSize == 0 ? 1 : static_cast<float>(size) / static_cast<float>(sourceSize);
}

}  // namespace

InlineObjectTag::InlineObjectTag(CodeView element)
    : type(InlineObjectType{txtWordAt(element, 2)}),
      placement{txtWordAt(element, 3)},
      baselineRatio(static_cast<int32_t>(txtLongAt(element, 4))) {}

CodeString InlineObjectTag::Encode() const {
    // The words between the two counts: type, placement, the ratio's low and high word, and two
    // address words written as zero.
    constexpr char16_t kPayloadWords = 6;
    return {kTagInlineObject,
            kPayloadWords,
            static_cast<char16_t>(type),
            placement.word,
            static_cast<char16_t>(baselineRatio),
            static_cast<char16_t>(baselineRatio >> 16),
            0,
            0,
            kPayloadWords,
            kTagInlineObject};
}

InlineExtent txtExtentInLine(Size size, const Rect& margins, bool vertical) {
    if (vertical) {
        // In vertical text the height runs along the line, the right margin lies above it and the
        // left one below.
        return txtExtentInLine({size.height, size.width},
                               {margins.top, margins.right, margins.bottom, margins.left}, false);
    }
    // Margins can be negative: a width of 1000 with -600 on both sides sums to -200, which becomes
    // 0.
    const int32_t along = txtClampLength(int64_t{size.width} + margins.left + margins.right);
    return {{std::max(along, 0), std::max(txtClampLength(size.height), 0)},
            txtClampLength(margins.top),
            txtClampLength(margins.bottom)};
}

void TxtInlineGMF::Transfer(ScriptARCHIVE& archive) {
    archive.Transfer(flags);
    for (int32_t* field : {&size.width, &size.height, &margins.left, &margins.top, &margins.right,
                           &margins.bottom, &source.left, &source.top, &source.right, &source.bottom}) {
        archive.Transfer(*field);
    }
}

void TxtInlineGMF::Load(ScriptARCHIVE& archive) {
    Transfer(archive);
}

void TxtInlineGMF::Store(ScriptARCHIVE& archive) const {
    // Transfer also loads and so is not const; it gets a copy.
    TxtInlineGMF(*this).Transfer(archive);
}

InlineExtent TxtInlineGMF::GetExtent(bool vertical) const {
    return txtExtentInLine(size, margins, vertical);
}

void TxtInlineGMF::Draw(TxtOutputCONTEXT& context, Point corner, bool /*vertical*/) const {
    if (!context.drawInlineDrawing) return;
    const Point target = corner + margins.TopLeft();
    const float scaleX = ScaleOf(size.width, source.Width());
    const float scaleY = ScaleOf(size.height, source.Height());
    // Maps the source's top left to the target: with source.left 100 and scale 2, e is target.x -
    // 200, and 100 lands on target.x.
    const DeviceMatrix toText = {.a = scaleX,
                                 .d = scaleY,
                                 .e = static_cast<float>(target.x) - scaleX * static_cast<float>(source.left),
                                 .f = static_cast<float>(target.y) - scaleY * static_cast<float>(source.top)};
    const DeviceMatrix before = context.Device.ExchangeTransform(toText, ComposeOrder::NewFirst);
    context.drawInlineDrawing(*this);
    context.Device.SetTransform(before);
}

std::unique_ptr<TxtInlineOBJ> TxtInlineGMF::Clone() const {
    return std::make_unique<TxtInlineGMF>(*this);
}
