// The running state of a walk through a paragraph: the character attributes in force, and the metrics
// that follow from them. It lives for one layout, drawing or hit test, and is cheap enough to copy.
#pragma once

#include <utility>

#include "raster/text/text_state.h"
#include "typeset/format/attribute_interpreter.h"

class CorvinDocINFO;
class ParaGRAPH;

// Masks of TypesetSTATUS::TakeChanges, beside style bits 0-15.
enum AttrChange : uint32_t {
    kChangedFormat = 1u << 28,
    kChangedSize = 1u << 29,
    kChangedColor = 1u << 31,
};

class TypesetSTATUS {
public:
    TypesetSTATUS() { UpdateLineMetrics(); }
    TypesetSTATUS(const ParaGRAPH& paragraph, const CorvinDocINFO& formats, bool vertical) {
        SetParaFormat(paragraph, formats, vertical);
    }

    // The state at the start of the paragraph's text. The formats must outlive their use here.
    void SetParaFormat(const ParaGRAPH& paragraph, const CorvinDocINFO& formats, bool vertical);

    // Applies the element at the start of `codes`, if it is an attribute.
    void ApplyFormatCode(CodeView codes);
    void ApplyCodesInRange(CodeView codes);

    // Goes back to the paragraph's own character attributes.
    void CopyFormat();

    // The named format with the paragraph's records applied.
    const ParaFORMAT& Paragraph() const { return paragraph_; }
    // Here SpaceMin and SpaceMax hold how much each spacing may shrink and stretch.
    const TxtSTATUS& Current() const { return current_; }
    bool Vertical() const { return (current_.Direction & kVerticalText) != 0; }
    bool Kerning() const { return (current_.EffectFlags & kKerningOn) != 0; }

    // For measuring. Its width runs along the line and its height across, also in vertical text.
    const TextState& Font() const { return font_; }
    int32_t CharWidth() const { return font_.charWidth; }
    int32_t CharHeight() const { return font_.charHeight; }
    // The height of a line of characters of the paragraph's own size.
    int32_t LineSize() const { return paragraph_.BaseSize; }
    // From the top of such a line to the top of the present characters.
    int32_t VerticalOffset() const { return verticalOffset_; }

    int32_t FirstLineStart() const { return firstLineStart_; }
    int32_t LineStart() const { return lineStart_; }
    int32_t LineSpacing() const { return lineSpacing_; }

    // What has changed since the last call, by AttrChange.
    uint32_t TakeChanges() { return std::exchange(changes_, 0); }
    // Whether anything that a device has to know has changed since the last call.
    bool TakeMetricsChanged() { return std::exchange(metricsChanged_, false); }

private:
    void UpdateLineMetrics();
    void SetIndents();
    void ApplyLetterSpacing();
    void BeginNamedFormat(uint32_t id);
    void EndNamedFormat();

    const CorvinDocINFO* formats_ = nullptr;
    ParaFORMAT paragraph_;
    bool inNamedFormat_ = false;
    TxtSTATUS saved_;  // From before the named format.
    TxtSTATUS base_;   // What attributes inherit from.
    TxtSTATUS current_;

    TextState font_;
    int32_t verticalOffset_ = 0;
    int32_t firstLineStart_ = 0;
    int32_t lineStart_ = 0;
    int32_t lineSpacing_ = 0;
    uint32_t changes_ = 0;
    bool metricsChanged_ = false;
};

// A copy that an output pass advances on its own.
using DupTypesetSTATUS = TypesetSTATUS;
