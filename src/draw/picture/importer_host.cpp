/*
 * Passes an importer's drawing calls to the device after converting pens and colours for the
 * current output. Calls that bring their own pen or ink convert it on the way. The current pen is
 * converted once, when it is set, and then used by the line and curve calls, which also move the
 * current point. An image is prepared at its begin call and kept until its end call, so that the
 * rows in between can be converted.
 */
#include "draw/picture/importer_host.h"

#include "raster/device/drawing.h"

namespace {

constexpr int32_t kDefaultPensPerInch = 300;

// A dot on either end.
constexpr PenStyle kRoundEnds{0x1100};

DeviceColor Separated(DeviceColor color) {
    return sepFunctionsOf(ldrOutput().mode).color(color);
}

Ink Separated(Ink ink) {
    return {ink.mode, Separated(ink.color)};
}

// No ink means no fill, and stays so.
std::optional<Ink> Separated(std::optional<Ink> ink) {
    return ink ? Separated(*ink) : ink;
}

// Rounds to the nearest pixel, with halves going down: 450 dots per inch give 599 / 300 = 1, and
// 451 give 600 / 300 = 2. The result is at least 1.
int32_t DefaultPenWidth() {
    return std::max<int64_t>(
        1, (int64_t{ldrOutput().resolution} + kDefaultPensPerInch / 2 - 1) / kDefaultPensPerInch);
}

}  // namespace

// The output must be set before a host is made, because the first pen takes its width and colour
// from it. That width is in output pixels already and skips ldrScaleWidth. A divisor below 1
// becomes 1, which keeps the later division from failing.
LdrHOST::LdrHOST(DeviceCONTEXT& device, int32_t unitDivisor)
    : device_(device),
      unitDivisor_(std::max(1, unitDivisor)),
      pen_{DefaultPenWidth(), kRoundEnds, Separated(Ink{})} {}

int32_t LdrHOST::ldrScaleWidth(int32_t width) const {
    if (width < 0) return kHairlineWidth;
    // With 1000 units to the inch and 300 dots per inch, a width of 20 becomes 6. A width of 1
    // comes to 0 and is raised to 1, so that a thin line is not taken for one of width 0.
    const int32_t scaled = Saturate32(int64_t{width} * ldrOutput().resolution / unitDivisor_);
    return width == 0 ? 0 : std::max(1, scaled);
}

Pen LdrHOST::ForOutput(Pen pen) const {
    pen.width = ldrScaleWidth(pen.width);
    pen.ink = Separated(pen.ink);
    return pen;
}

void LdrHOST::ldrSetPen(int32_t width, DeviceColor color) {
    pen_ = ForOutput({width, kRoundEnds, {WriteMode::Copy, color}});
}

void LdrHOST::ldrLineTo(Point point) {
    // pen_ went through ForOutput when it was set; doing that again would scale it twice.
    device_.DrawLine(current_, point, pen_);
    current_ = point;
}

void LdrHOST::ldrCurveTo(Point control1, Point control2, Point end) {
    PointPath curve;
    curve.MoveTo(current_);
    curve.CubicTo(control1, control2, end);
    // Stroked open, so no line leads back to the start.
    device_.StrokePath(curve, pen_, false);
    current_ = end;
}

void LdrHOST::ldrStrokePath(PathView path, const Pen& pen, bool closed, const MatrixRecord* matrixRecord) {
    gkStrokePathXform(device_, path, ForOutput(pen), closed, matrixRecord);
}

void LdrHOST::ldrFillPath(PathView path, Ink ink, FillRule rule, const MatrixRecord* matrixRecord) {
    gkFillPathXform(device_, path, Separated(ink), rule, matrixRecord);
}

void LdrHOST::ldrFillPathGraded(PathView path, Extrusion extrusion, bool closed,
                                const MatrixRecord* matrixRecord) {
    // `extrusion` is a copy, so the importer's own colours stay unseparated.
    extrusion.nearColor = Separated(extrusion.nearColor);
    extrusion.farColor = Separated(extrusion.farColor);
    device_.FillPathGraded(path, extrusion, closed, matrixRecord);
}

void LdrHOST::ldrDrawLine(Point from, Point to, const Pen& pen) {
    device_.DrawLine(from, to, ForOutput(pen));
}

void LdrHOST::ldrDrawRect(const Box& box, const Pen& pen, std::optional<Ink> fill) {
    device_.DrawRect(box, ForOutput(pen), Separated(fill));
}

void LdrHOST::ldrDrawEllipse(const Box& box, const MatrixRecord* matrixRecord, ArcAngles angles,
                             const Pen& pen, std::optional<Ink> fill) {
    device_.DrawEllipse(box, matrixRecord, angles, ForOutput(pen), Separated(fill));
}

void LdrHOST::ldrSetText(Size character, DeviceColor color) {
    device_.ResetTextAttributes(character.width, character.height);
    // Of the four colours, the first alone comes from the importer and needs separating.
    device_.SetTextColors({Separated(color), kDeviceWhite, kDeviceBlack, kDeviceWhite});
}

std::optional<Box> LdrHOST::ldrBeginImage(const Box& box, const ImageHeader& header,
                                          const MatrixRecord* matrixRecord) {
    // Kept in a member because ldrPutImageRows converts with it; empty when the image has nothing
    // for this plate, and the rows are then dropped.
    image_ = imgPrepareFormat(header);
    return image_ ? device_.BeginImage(box, image_->Source(), matrixRecord) : std::nullopt;
}

void LdrHOST::ldrPutImageRows(const ImageBand& band) {
    if (image_) device_.PutImageRows(image_->Convert(band));
}

void LdrHOST::ldrEndImage() {
    device_.EndImage();
    image_.reset();
}

bool LdrHOST::ldrNativeImageMatrix() {
    DeviceMatrix mapping;
    if (device_.mappingOn) {
        // Turns the window and viewport into scale and offset. A window from 100 with extent 1000,
        // on a viewport from 20 with extent 500, gives the scale 0.5 and the offset 20 - 50 = -30,
        // so that 100 lands on 20.
        mapping.a = static_cast<float>(device_.viewportExtX) / device_.windowExtX;
        mapping.d = static_cast<float>(device_.viewportExtY) / device_.windowExtY;
        mapping.e = device_.viewportOrgX - device_.windowOrgX * mapping.a;
        mapping.f = device_.viewportOrgY - device_.windowOrgY * mapping.d;
    }
    // The order matters: the transform first, then the mapping, and last the device origin, which
    // is a plain shift in pixels.
    const auto [a, b, c, d, e, f] = device_.GetTransform().Then(mapping);
    return device_.NativeImageMatrix({a, b, c, d, e + device_.deviceOriginX, f + device_.deviceOriginY});
}
