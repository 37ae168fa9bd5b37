/*
 * Paints the frame as nested rings from the outside in: each ring helper draws one ring and
 * returns the box left inside it, which Draw hands to the next. The ring widths are rationed in
 * eighths against the room in the box before they become pixels. Both bevels use the same two
 * shades in opposite order. The shades are worked out from the brush colours at each draw, so
 * nothing has to be refreshed when a colour changes.
 */
#include "model/shapes/bevel_frame.h"

#include <algorithm>
#include <array>

#include "model/shapes/shape_drawing.h"

namespace {

constexpr int kHighlightStep = 128;
constexpr int kFullChannel = 255;

// The callback gets one channel at a time and has to keep its result within 0-255. From the
// default 0xC0C0C0, each channel of 192 becomes min(192 + 128, 255) = 255 for the highlight and
// 192 / 2 = 96 for the shadow.
template <class Change>
uint32_t WithEachChannel(uint32_t titleColor, Change change) {
    const auto color = platform::Color::FromBgr(titleColor);
    return platform::Color(change(color.Red()), change(color.Green()), change(color.Blue())).Bgr();
}

// Boxes here are in client pixels, so the device origin is added before the box reaches FillBox.
void FillInside(WinDC& device, const Box& box, DeviceColor color) {
    device.FillBox(box.Moved({device.deviceOriginX, device.deviceOriginY}), {WriteMode::Copy, color});
}

// Both of these draw a ring within the edges of `box`, and give what is left inside it.
Box frameDrawBevel(WinDC& device, const Box& box, int32_t width, DeviceColor topLeft,
                   DeviceColor bottomRight) {
    const Box in = box.Inflated(-width, -width);
    // Each half is an L of six corners. With the first corners it covers the top and left sides,
    // with the last corners the bottom and right. Both halves share the slanting edges at the top
    // right and bottom left, which gives the mitred joints.
    const auto fillHalf = [&](Point outerCorner, Point innerCorner, DeviceColor color) {
        const std::array<Point, 6> outline = {
            {outerCorner, {box.x2, box.y1}, {in.x2, in.y1}, innerCorner, {in.x1, in.y2}, {box.x1, box.y2}}};
        fillDrawArea(device, SolidPaint(color), PathView{outline}, FillRule::Winding);
    };
    fillHalf(box.First(), in.First(), topLeft);
    fillHalf(box.Last(), in.Last(), bottomRight);
    return in;
}

Box DrawBand(WinDC& device, const Box& box, int32_t width, DeviceColor color) {
    const Box in = box.Inflated(-width, -width);
    // The strips overlap in the corners, which does not show because all four copy the same
    // colour.
    FillInside(device, {box.x1, box.y1, box.x2, in.y1}, color);
    FillInside(device, {box.x1, box.y1, in.x1, box.y2}, color);
    FillInside(device, {in.x2, box.y1, box.x2, box.y2}, color);
    FillInside(device, {box.x1, in.y2, box.x2, box.y2}, color);
    return in;
}

}  // namespace

ObjectFRAME::ObjectFRAME(const Rect& pixels) : DirectlyPaintedBox(pixels) {
    // Replaces the brush colours that DrawOBJ starts with, so that a new frame is gray throughout.
    brushColor1 = brushColor2 = kDefaultColor;
}

const PropertyTable& ObjectFRAME::GetPropTable() const {
    // Built at the first call and shared by all frames. The qualified call is needed: a virtual
    // one would come back to this override.
    static const PropertyTable table = ShapeRECT::GetPropTable().With({
        {"OuterWidth", &ObjectFRAME::outerWidth, {.nameId = 20608}},
        {"MidWidth", &ObjectFRAME::midWidth, {.nameId = 20609}},
        {"InnerWidth", &ObjectFRAME::innerWidth, {.nameId = 20610}},
        {"HasBorder", &ObjectFRAME::hasBorder, {.nameId = 20611}},
        {"Style", &ObjectFRAME::style, {.nameId = 20612}},
        {"FrameColor1", &ObjectFRAME::frameColor1},
        {"FrameColor2", &ObjectFRAME::frameColor2},
        {"OuterFill", &ObjectFRAME::outerFill},
    });
    return table;
}

void ObjectFRAME::Draw(WinDC& device, DrawPass pass, EditMarks) {
    if (PixelBox().Empty()) return;

    // The rings get their widths from the outside in, for as long as there is room.
    int32_t room = ToEighths(std::min(PixelBox().Width(), PixelBox().Height())) / 2;
    // Each call uses up room, so the calls have to stay in the order outer, middle, inner. A
    // negative width counts as 0.
    const auto take = [&room](int32_t wanted) {
        const int32_t width = std::clamp(wanted, 0, room);
        room -= width;
        return ToPixels(width);
    };

    DeviceColor light = DrawnColor(
        WithEachChannel(brushColor2, [](int c) { return std::min(c + kHighlightStep, kFullChannel); }), pass);
    DeviceColor dark = DrawnColor(WithEachChannel(brushColor2, [](int c) { return c / 2; }), pass);
    if (style != 0) std::swap(light, dark);

    const Box whole = Box::Covering(PixelBox());
    if (hasBorder) device.DrawRect(whole, {.width = MinPenWidth()});

    // Without a border the rings start a pixel beyond the right and the bottom, where nothing repaints.
    Box box = hasBorder ? whole.Inflated(-1, -1) : CornersOf(PixelBox());
    // The clip cuts off what the rings would paint beyond the box. It has to be popped again, so
    // nothing may return between here and the pop.
    device.PushClipPath(gkRoundRectPath(whole, 0), FillRule::Alternate, nullptr);
    box = frameDrawBevel(device, box, take(outerWidth), light, dark);
    box = DrawBand(device, box, take(midWidth), DrawnColor(brushColor2, pass));
    box = frameDrawBevel(device, box, take(innerWidth), dark, light);
    FillInside(device, box, DrawnColor(brushColor1, pass));
    device.PopClipPath();
}
