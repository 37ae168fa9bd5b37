/*
 * Builds the colours and fills that shapes paint with, and strokes lines, paths and ellipses at a
 * finer scale than the pixel. Each stroking function creates a FineUnits, which changes the
 * device's window extent, and passes coordinates and pen through it so that both grow by the same
 * factor. The extent returns to its old value when the function ends.
 */
#include "model/shapes/shape_drawing.h"

#include <utility>

namespace {

// Set in the top byte of a colour: take the nearest entry of a palette screen.
constexpr DeviceColor kPaletteRelative = 0x02000000;
constexpr int32_t kQuarters = 4;

// While it lives, the device counts in that many units a pixel.
class FineUnits {
public:
    // Replaces the extents instead of multiplying them, and remembers the old ones for the
    // destructor.
    FineUnits(DeviceCONTEXT& device, int32_t perPixel)
        : device_(device),
          perPixel_(perPixel),
          before_{std::exchange(device.windowExtX, perPixel), std::exchange(device.windowExtY, perPixel)} {}
    ~FineUnits() {
        device_.windowExtX = before_.width;
        device_.windowExtY = before_.height;
    }

    Point operator()(Point pixels) const { return ptMul(pixels, perPixel_); }
    Pen operator()(Pen pen) const {
        // The width has to grow with the coordinates, or the line would come out too thin: 3
        // pixels become 24 units at 8 a pixel.
        pen.width = gkMulDiv(pen.width, perPixel_, 1);
        return pen;
    }

private:
    DeviceCONTEXT& device_;
    int32_t perPixel_;
    Size before_;
};

}  // namespace

DeviceColor DrawnColor(uint32_t titleColor, DrawPass pass) {
    // The mask pass ignores the title's colour and leaves out the palette flag.
    return pass == DrawPass::Mask ? kDeviceBlack
                                  : platform::Color::FromBgr(titleColor).Rgb() | kPaletteRelative;
}

FillPaint InteriorOf(const DrawOBJ& object, DrawPass pass) {
    // Holds a plain pointer to the object's fill, so the paint must not outlive the object or a
    // change of its fill.
    return {object.fill.get(), DrawnColor(object.brushColor1, pass), DrawnColor(object.brushColor2, pass)};
}

FillPaint SolidPaint(DeviceColor color) {
    // Static because the returned paint points to it.
    static const FillSTRUCT solid;
    return {&solid, color, color};
}

void dcDrawInQuarterUnits(DeviceCONTEXT& device, Point from, Point to, Pen pen) {
    const FineUnits fine(device, kQuarters);
    device.DrawLine(fine(from), fine(to), fine(pen));
}

void drawPathShape(DeviceCONTEXT& device, PointPath path, Pen pen, bool closed) {
    const FineUnits fine(device, kEighths);
    // `path` is a copy, so scaling it in place does not touch the caller's.
    for (Point& point : path.points) point = fine(point);
    device.StrokePath(path, fine(pen), closed);
}

void dcDrawInEighthUnits(DeviceCONTEXT& device, const Rect& ellipse, Pen pen) {
    const FineUnits fine(device, kEighths);
    device.DrawEllipse(CornersOf(ToEighths(ellipse)), nullptr, {}, fine(pen));
}

MaskColors::MaskColors(platform::Canvas& canvas)
    : canvas_(canvas),
      text_(std::exchange(canvas.textColor, platform::kBlack)),
      background_(std::exchange(canvas.backgroundColor, platform::kWhite)) {}

MaskColors::~MaskColors() {
    canvas_.textColor = text_;
    canvas_.backgroundColor = background_;
}
