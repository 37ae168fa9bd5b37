// The frame as a title object and as a shape.
#include "typeset/frame/text_frame.h"

#include "model/shapes/box_handles.h"

namespace {

constexpr uint32_t kPaperColor = 0xFFFFFF;

// Pixels outside the bounds.
constexpr int32_t kHandleDistance = 4;
constexpr int32_t kRepaintBorder = 5;
constexpr int32_t kGrabBorder = 6;

}  // namespace

// Adds the frame's own properties to those of the rectangle. Those of the text block are reached
// through frameInfo, so they are stored as if they were the frame's.
const PropertyTable& ShapeTxtFRAME::GetPropTable() const {
    using Frame = ShapeTxtFRAME;
    static const PropertyTable table = ShapeRECT::GetPropTable().With({
        {"Attr", &Frame::attr},
        {"FrameFlag", &Frame::frameInfo, &FrameINFO::frameFlag},
        {"MarginLeft", &Frame::frameInfo, &FrameINFO::marginLeft},
        {"MarginTop", &Frame::frameInfo, &FrameINFO::marginTop},
        {"MarginRight", &Frame::frameInfo, &FrameINFO::marginRight},
        {"MarginBottom", &Frame::frameInfo, &FrameINFO::marginBottom},
        {"StartLine", &Frame::startLine},
        {"TotalLines", &Frame::totalLines},
        {"ScrollBar", &Frame::scrollBar},
        {"HotTxtArray", &Frame::hotTxtArray},
    });
    return table;
}

ShapeTxtFRAME::ShapeTxtFRAME(const Rect& pixels) : ShapeRECT(pixels) {
    brushColor1 = kPaperColor;
    hotTxtArray.Reset(HotTXT::kClassCode);
}

void ShapeTxtFRAME::Serialize(ScriptARCHIVE& archive) {
    // The hot texts are a property of the frame, so the stale ones have to go before the
    // properties are written.
    if (archive.IsStoring()) PruneHotTexts();
    ShapeRECT::Serialize(archive);
    // Comes after the properties, since the flag that tells whether a text record is attached is
    // one of them.
    frameInfo.Serialize(archive);
    // Makes the first call of Lines() discard the loaded positions and lay the text out for this
    // frame.
    if (archive.IsLoading()) attr.Clear(TextFrameAttr::LayoutReset);
}

void ShapeTxtFRAME::Copy(const ScriptBASE& source) {
    // Without this test, copying a frame onto itself would clear the very text to be copied.
    if (&source == this) return;
    frameInfo.Clear();
    ShapeRECT::Copy(source);
    // The source must be a text frame; the cast does not check it.
    if (const FrameTxtINFO* original = static_cast<const ShapeTxtFRAME&>(source).frameInfo.Attached()) {
        // The lines and their geometry are left out, so the copy makes its own when they are
        // needed.
        frameInfo.GetFrameTxtINFO() = {original->text, original->start, original->end,
                                       original->layoutValues};
    }
    attr.Clear(TextFrameAttr::LayoutReset);
}

void ShapeTxtFRAME::SetText(StringINFO text) {
    // Creates the text record if the frame had none. The old lines still describe the former text
    // until the call below drops them.
    frameInfo.GetFrameTxtINFO().text = std::move(text);
    txtInvalidateFrame(*this);
}

Rect ShapeTxtFRAME::GetInvalidRect() const {
    return PixelBox().Inflated(kRepaintBorder, kRepaintBorder);
}

// A rectangle that passes up to 6 pixels outside the frame still counts as touching it, which
// leaves a border to grab.
bool ShapeTxtFRAME::IntersectsRect(const Rect& rect) const {
    return PixelBox().Inflated(kGrabBorder, kGrabBorder).Overlaps(rect);
}

// New bounds can change the line width, so the lines are dropped here and made again at the next
// call of Lines().
void ShapeTxtFRAME::SetBounds(const BoundsRECORD& record) {
    ShapeRECT::SetBounds(record);
    txtInvalidateFrame(*this);
}

void ShapeTxtFRAME::ScaleAbout(const Scaling& scaling) {
    ShapeRECT::ScaleAbout(scaling);
    txtInvalidateFrame(*this);
}

void ShapeTxtFRAME::OnGeometryChanged() {
    txtInvalidateFrame(*this);
}

// The handles sit on a box 4 pixels outside the bounds, clear of the text.
Point ShapeTxtFRAME::GetHandlePoint(int handle) const {
    return BoxHandlePoint(GetBoundRect().Inflated(kHandleDistance, kHandleDistance), handle);
}

HandleCursor ShapeTxtFRAME::GetHandleCursor(int handle) const {
    return IsBoxHandle(handle) ? ShapeRECT::GetHandleCursor(handle) : HandleCursor::Cross;
}

// Any other number is the border, by which the whole frame is dragged.
void ShapeTxtFRAME::MoveHandle(int handle, Point by) {
    // Dragging the border keeps the frame's size, so this returns before the invalidation that
    // resizing needs.
    if (!IsBoxHandle(handle)) return Offset(by);
    ShapeRECT::MoveHandle(handle, by);
    txtInvalidateFrame(*this);
}

// For the border, the outline of the whole frame is drawn. In NotXor mode, drawing the same
// outline a second time removes it.
void ShapeTxtFRAME::DrawTracker(WinDC& device, int handle, Point by) {
    if (!IsBoxHandle(handle)) return DrawMoveTracker(device, by, true, WriteMode::NotXor);
    ShapeRECT::DrawTracker(device, handle, by);
}
