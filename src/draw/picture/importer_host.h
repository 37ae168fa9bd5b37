// What an importer draws with. Each call goes on to the output device, with widths scaled from the
// importer's units to the output's resolution and with colours separated for the output's plate.
#pragma once

#include "draw/picture/picture_output.h"
#include "raster/device/device_context.h"

class LdrHOST {
public:
    // The pen starts black and 1/300 inch wide.
    LdrHOST(DeviceCONTEXT& device, int32_t unitDivisor);

    // Only a width of 0 becomes 0. A hairline stays one.
    int32_t ldrScaleWidth(int32_t width) const;

    DeviceMatrix ldrGetTransform() const { return device_.GetTransform(); }
    void ldrComposeTransform(const DeviceMatrix& matrix, ComposeOrder order) {
        device_.ComposeTransform(matrix, order);
    }
    void ldrSetTransform(const DeviceMatrix& matrix) { device_.SetTransform(matrix); }
    void ldrPushTransform(WarpFunction warp) { device_.PushTransform(std::move(warp)); }
    void ldrPopTransform() { device_.PopTransform(); }
    bool ldrPushClipPath(PathView path, FillRule rule, const MatrixRecord* matrixRecord = nullptr) {
        return device_.PushClipPath(path, rule, matrixRecord);
    }
    void ldrPopClipPath() { device_.PopClipPath(); }

    // With the current pen, from the current point.
    void ldrSetPen(int32_t width, DeviceColor color);
    void ldrMoveTo(Point point) { current_ = point; }
    void ldrLineTo(Point point);
    void ldrCurveTo(Point control1, Point control2, Point end);

    // With the pen or ink that is given.
    void ldrStrokePath(PathView path, const Pen& pen, bool closed,
                       const MatrixRecord* matrixRecord = nullptr);
    void ldrFillPath(PathView path, Ink ink, FillRule rule, const MatrixRecord* matrixRecord = nullptr);
    void ldrFillPathGraded(PathView path, Extrusion extrusion, bool closed,
                           const MatrixRecord* matrixRecord = nullptr);
    void ldrDrawLine(Point from, Point to, const Pen& pen);
    void ldrDrawRect(const Box& box, const Pen& pen, std::optional<Ink> fill);
    void ldrDrawEllipse(const Box& box, const MatrixRecord* matrixRecord, ArcAngles angles, const Pen& pen,
                        std::optional<Ink> fill);

    void ldrSetText(Size character, DeviceColor color);
    void ldrSetTextFont(uint32_t faceKey, uint32_t fontKey) { device_.SetTextFont(faceKey, fontKey); }
    void ldrDrawChar(Point at, char16_t code) { device_.DrawChar(at, code); }

    // Gives the pixels that are needed, as DeviceCONTEXT::BeginImage does.
    std::optional<Box> ldrBeginImage(const Box& box, const ImageHeader& header,
                                     const MatrixRecord* matrixRecord = nullptr);
    void ldrPutImageRows(const ImageBand& band);
    void ldrEndImage();

    // For a device that can show the file's own data; false when it cannot.
    bool ldrNativeImageMatrix();
    bool ldrNativeImageBegin(int32_t first, int32_t second) {
        return device_.NativeImageBegin(first, second);
    }
    bool ldrNativeImageEnd(int32_t value) { return device_.NativeImageEnd(value); }

private:
    Pen ForOutput(Pen pen) const;

    DeviceCONTEXT& device_;
    int32_t unitDivisor_;
    Pen pen_;
    Point current_;
    std::optional<PreparedImage> image_;
};
