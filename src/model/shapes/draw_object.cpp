/*
 * Supplies what drawing objects share: stored style, pen widths, and the hit testing and drawing
 * of handles. The handle code works entirely from the virtual handle count and points, so a class
 * gets it by overriding those. The style setters here also release the cached bitmaps, which a
 * direct write to a public field does not.
 */
#include "model/shapes/draw_object.h"

#include <algorithm>
#include <array>

#include "core/object/archive.h"
#include "model/shapes/shape_drawing.h"

namespace {

constexpr FormatVersion kFirstInEighths = MakeFormatVersion(1, 4);
constexpr std::array penWidthTable = {0, 1, 2, 3, 4, 6};  // by line type
constexpr int32_t kHandleReach = 3;                       // pixels around its point that catch a handle
constexpr DeviceColor kTrackerGray = 0x808080;

int32_t minPenWidth = 1;

// Black with NotXor inverts what is there, so drawing the same square again restores it.
void InvertSquare(WinDC& device, Point centre, int32_t reach) {
    const Box square = Box::Between(centre, centre).Inflated(reach, reach);
    device.FillBox(square.Moved({device.deviceOriginX, device.deviceOriginY}),
                   {WriteMode::NotXor, kDeviceBlack});
}

}  // namespace

const PropertyTable& DrawOBJ::GetPropTable() const {
    static const PropertyTable table = {
        {"PenColor", &DrawOBJ::penColor, {.nameId = 20481}},
        {"PenLineType", &DrawOBJ::penLineType},
        {"BrushColor1", &DrawOBJ::brushColor1, {.nameId = 20483}},
        {"BrushColor2", &DrawOBJ::brushColor2, {.nameId = 20484}},
        {"BrushPattern", &DrawOBJ::brushPattern},
        {"Fill", &DrawOBJ::fill},
    };
    return table;
}

void DrawOBJ::Serialize(ScriptARCHIVE& archive) {
    ScriptBASE::Serialize(archive);
    // Runs after the fields are read, since it converts their values. Files of version 1.4 itself
    // are already in eighths.
    if (archive.IsLoading() && archive.Version() < kFirstInEighths) ConvertOldUnits();
}

void DrawOBJ::SetMinPenWidth(int32_t width) {
    minPenWidth = width;
}

int32_t DrawOBJ::MinPenWidth() {
    return minPenWidth;
}

int32_t DrawOBJ::ValidLineType() const {
    // Stored types can be out of range and index a table: -1 becomes 0, and 9 becomes 5.
    return std::clamp<int32_t>(penLineType, 0, penWidthTable.size() - 1);
}

int32_t DrawOBJ::GetPenWidth() const {
    const int32_t width = penWidthTable[ValidLineType()];
    // Width 0 means no outline and must not be raised to the minimum. With a minimum of 3, line
    // type 1 gives 3 pixels, type 5 still gives 6, and type 0 gives 0.
    return width == 0 ? 0 : std::max(width, minPenWidth);
}

Pen DrawOBJ::OutlinePen(DrawPass pass) const {
    return {.width = GetPenWidth(), .ink = {WriteMode::Copy, DrawnColor(penColor, pass)}};
}

Pen DrawOBJ::MoveTrackerPen(bool gray, WriteMode mode) {
    return {.width = minPenWidth, .ink = {mode, gray ? kTrackerGray : kDeviceBlack}};
}

void DrawOBJ::SetPenColor(uint32_t color) {
    penColor = color;
    ReleaseBitmaps();
}

void DrawOBJ::SetPenLineType(int32_t type) {
    penLineType = type;
    ReleaseBitmaps();
}

void DrawOBJ::SetBrushColor1(uint32_t color) {
    brushColor1 = color;
    ReleaseBitmaps();
}

void DrawOBJ::SetBrushColor2(uint32_t color) {
    brushColor2 = color;
    ReleaseBitmaps();
}

void DrawOBJ::ReplaceFill(std::unique_ptr<FillSTRUCT> newFill) {
    fill = std::move(newFill);
    ReleaseBitmaps();
}

void DrawOBJ::DescribeBox(const Rect& box, BoundsRECORD& record) {
    record.origin = box.TopLeft();
    record.size = box.Extent();
}

void DrawOBJ::StretchTo(const BoundsRECORD& record) {
    const Rect box = GetBoundRect();
    // The move comes first because the scaling keeps record.origin fixed. A box from x = 10 to 60,
    // stretched to origin 20 and width 100, moves to 20-70 and is then scaled by 100 / 50 to
    // 20-120.
    Offset(record.origin - box.TopLeft());
    ScaleAbout({record.origin, {record.size.width, box.Width()}, {record.size.height, box.Height()}});
}

Rect DrawOBJ::GetHandleRect(int handle) const {
    return Rect::At(GetHandlePoint(handle), {}).Inflated(kHandleReach, kHandleReach);
}

int DrawOBJ::HitHandle(Point point) const {
    // Counting down lets the higher number win where handles of a small object overlap, and ends
    // at 0 when none is hit.
    int handle = GetHandleCount();
    while (handle > 0 && !GetHandleRect(handle).Contains(point)) --handle;
    return handle;
}

void DrawOBJ::DrawHandles(WinDC& device, int activeHandle) {
    for (int handle = 1; handle <= GetHandleCount(); ++handle) {
        const Point centre = GetHandlePoint(handle);
        InvertSquare(device, centre, 2 * minPenWidth);
        // Inverting the smaller square a second time restores its inside, which leaves a ring. The
        // active handle skips this and stays full.
        if (handle != activeHandle) InvertSquare(device, centre, minPenWidth);
    }
}
