// What one drawing of a text frame needs: the device, where the text plane lies on it, and the device's
// text state as the typesetter sets it.
#pragma once

#include <functional>
#include <optional>

#include "raster/device/device_context.h"
#include "typeset/format/doc_info.h"
#include "typeset/layout/text_plane.h"
#include "typeset/layout/text_run.h"
#include "typeset/text/stored_text.h"

class TxtInlineGMF;

enum class ShowFlag : uint32_t {
    LineEndMarks = 0x100,
    AddedSpacing = 0x200,  // Grey boxes where justification has widened gaps beyond their glue.
};

// A colour packed as colour records pack it, with red in the lowest byte, in the order of the device.
DeviceColor txtPackedToDeviceColor(uint32_t packed);

struct TxtOutputCONTEXT {
    // The colour to draw in: black under `blackInk`.
    DeviceColor ToDeviceColor(const ColorRECORD& color) const;
    DeviceColor TextColor(const TypesetSTATUS& state) const {
        return ToDeviceColor(state.Current().Effect[0].colors[0]);
    }
    // The clip, in the text plane.
    LineInterval VisibleAlongLines() const;

    DeviceCONTEXT& Device;
    const CorvinDocINFO& DocInfo;
    TextPlane plane;
    Rect clip;  // On the device; lines outside it are skipped.
    Flags<ShowFlag> ShowFlags;
    bool blackInk = false;   // For masks.
    int32_t GreekLimit = 0;  // Characters up to this height are drawn as boxes.
    // Draws the content of an inline drawing, under a matrix that puts it in its place.
    std::function<void(const TxtInlineGMF&)> drawInlineDrawing;

    std::optional<Rect> PendingBox;               // The greeking box that is still growing.
    std::optional<DeviceMatrix> unslantedMatrix;  // While the device's matrix slants characters.
};

// Between these two the device may gather characters into runs. Nothing else may be drawn meanwhile.
void txtBoxBegin(TxtOutputCONTEXT& context);
void txtBoxEnd(TxtOutputCONTEXT& context);

// Adds a greeking box, given in the text plane. It joins the last one when they lie within `slack`.
void txtAddHighlight(TxtOutputCONTEXT& context, const Rect& box, int32_t slack);
void txtFlushHighlight(TxtOutputCONTEXT& context);

void txtFillArea(TxtOutputCONTEXT& context, const Rect& area, Ink ink);

enum class TextRole { Text, Annotation };

// Makes the device draw characters in `font`, with the colours, effect and slant of `state`.
// `y` is the top of their cells.
void txtApplyTextState(TxtOutputCONTEXT& context, const TypesetSTATUS& state, const TextState& font,
                       int32_t y, TextRole role = TextRole::Text);
// Makes it draw them in one colour, without an effect.
void txtApplyPlainText(TxtOutputCONTEXT& context, const TextState& font, DeviceColor color);
void txtEndSlant(TxtOutputCONTEXT& context);

// These draw in the font last applied, which is `font`. `at` is the corner of the first cell in the text
// plane. Small characters are greeked.
void txtDrawGlyph(TxtOutputCONTEXT& context, const TextState& font, Point at, char16_t code);
void txtDrawRun(TxtOutputCONTEXT& context, const TextState& font, Point at, const MeasuredRun& run);
