/*
 * Draws embedded items and inline objects, within a line or as floating blocks. In a line, the box
 * is worked out again by the functions that measured it and moved to the cell's corner; for a
 * floating item it comes ready in the line record. Boxes stay in the text plane until just before
 * drawing. Pictures of both sorts end in txtDrawPictureFile, which decides between the file and a
 * plain fill.
 */
#include "typeset/items/item_output.h"

#include "draw/color/level_map.h"
#include "draw/picture/image_drawing.h"
#include "draw/picture/vector_drawing.h"
#include "raster/codes/code_page.h"
#include "raster/device/drawing.h"
#include "typeset/formula/formula.h"
#include "typeset/items/item_layout.h"

namespace {

constexpr size_t kMaxFileNameBytes = 300;
constexpr Ink kMissingPictureInk = {WriteMode::Copy, 0xC0C0C0};

// `area` holds the picture with its margins, in the text plane.
void DrawPicture(TxtOutputCONTEXT& context, const Rect& area, const PictureItem& picture) {
    // A picture's size and margins are not turned with the text, so they are applied after the
    // change to device coordinates.
    const Point corner = context.plane.ToDevice(area).TopLeft() + picture.margins.TopLeft();
    txtDrawPictureFile(context, Rect::At(corner, picture.size), picture);
}

void DrawObject(TxtOutputCONTEXT& context, const Rect& area, const TxtInlineOBJ& object) {
    object.Draw(context, context.plane.ToDevice(area).TopLeft(), context.plane.vertical);
}

void DrawScaledRun(TxtOutputCONTEXT& context, const ScaledRunItem& item, const TypesetSTATUS& state,
                   Point corner) {
    const ScaledRunLayout layout = txtLayoutScaledRun(item, state);
    const TextPlane upright = TextPlane::Of(context.plane.ToDevice(layout.box.Moved(corner)), false);
    // The run goes from left to right even in vertical text, so an upright plane over its box
    // stands in for the frame's. It must stay until the highlight is flushed.
    const TextPlane ofFrame = std::exchange(context.plane, upright);
    txtApplyTextState(context, state, layout.metrics.font, 0);
    txtDrawRun(context, layout.metrics.font, {}, layout.run);
    txtFlushHighlight(context);
    context.plane = ofFrame;
}

void txtDrawSpecialItem(TxtOutputCONTEXT& context, CodeView element, const TypesetSTATUS& state,
                        Point corner) {
    if (txtIsItem(element, ItemKind::ScaledRun)) {
        DrawScaledRun(context, ScaledRunItem(element), state, corner);
    } else if (txtIsItem(element, ItemKind::Formula)) {
        // The formula is set again from its text; the measures stored in the element are not used
        // here.
        fmlDrawItem(context, state, corner, TechObjINFO(element).text);
    } else if (txtIsItem(element, ItemKind::Picture)) {
        const PictureItem picture(element);
        const InlineExtent extent = txtExtentInLine(picture.size, picture.margins, state.Vertical());
        DrawPicture(context, txtInlineBox(extent, picture.baselineRatio, state).Moved(corner), picture);
    }
}

void txtDrawInlineRun(TxtOutputCONTEXT& context, const InlineObjectTag& tag, const TxtInlineOBJ& object,
                      const TypesetSTATUS& state, Point corner) {
    if (tag.type == InlineObjectType::External) return;
    const Rect area = txtInlineBox(object.GetExtent(state.Vertical()), tag.baselineRatio, state);
    DrawObject(context, area.Moved(corner), object);
}

PictureStatus DrawFile(DeviceCONTEXT& device, const Box& box, const PictureItem& picture) {
    const std::string path = txtCodesToMultiByte(picture.fileName, kMaxFileNameBytes);
    const auto type = static_cast<PictureType>(picture.fileType);
    // Vector files leave early, as the level table is set for images alone.
    if (picture.fileType >= PictureItem::kFirstVectorType) return ldrDrawFileInRect(device, box, type, path);

    gkSetLevelTable(picture.levelFactor);
    const PictureStatus status = imgDrawFileInRect(device, box, type, path);
    // The table outlives this call, so it is reset whether or not the file could be drawn;
    // otherwise the next image would inherit this factor.
    gkSetLevelTable(kNeutralLevelFactor);
    return status;
}

}  // namespace

void txtDrawInlineItem(TxtOutputCONTEXT& context, const ParaGRAPH& paragraph, size_t at,
                       const TypesetSTATUS& state, Point corner) {
    const CodeView element = txtElementAt(paragraph.Text(), at);
    // An object found at this offset decides; without one, the element's own kind does.
    if (const TxtInlineOBJ* object = paragraph.ObjectAt(at)) {
        txtDrawInlineRun(context, InlineObjectTag(element), *object, state, corner);
    } else {
        txtDrawSpecialItem(context, element, state, corner);
    }
}

void txtDrawObjectItem(TxtOutputCONTEXT& context, const ParaGRAPH& paragraph, const ObjectLine& line,
                       const TypesetSTATUS& state) {
    const CodeView element = txtElementAt(paragraph.Text(), line.itemOffset);
    if (const TxtInlineOBJ* object = paragraph.ObjectAt(line.itemOffset)) {
        DrawObject(context, line.box, *object);
    } else if (txtIsItem(element, ItemKind::Picture)) {
        DrawPicture(context, line.box, PictureItem(element));
    } else if (txtIsItem(element, ItemKind::Formula)) {
        const TechObjINFO formula(element);
        // For a floating formula values[1] is the ascent, stored by txtRefreshFormulas. With 300,
        // the character cell begins 300 below the top of the box.
        fmlDrawItem(context, state, line.box.TopLeft() + Point{0, txtClampLength(formula.values[1])},
                    formula.text);
    }
}

void txtDrawPictureFile(TxtOutputCONTEXT& context, const Rect& box, const PictureItem& picture) {
    if (picture.fileType == PictureItem::kBlankType || box.Empty()) return;
    DeviceCONTEXT& device = context.Device;
    const Box pixels = Box::Covering(box);
    // With black ink an image becomes a filled box and its file is not opened, while a vector file
    // is still drawn.
    if (context.blackInk && picture.fileType < PictureItem::kFirstVectorType) {
        gkFillRect(device, pixels, {}, false);
    } else if (DrawFile(device, pixels, picture) != PictureStatus::Ok &&
               !device.deviceFlags.Has(DeviceFlag::TrueColor)) {
        // Reached when drawing failed on a device without true colour; a true-colour device gets
        // no fill.
        gkFillRect(device, pixels, context.blackInk ? Ink{} : kMissingPictureInk, false);
    }
}
