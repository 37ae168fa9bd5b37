/*
 * Brings boxes and paths into the form that the device's operations take, and leaves the drawing
 * to them. Boxes become device pixels here, or a quadrilateral under a device matrix; paths pass
 * only their matrix record here and are still logical when StrokePath or FillPath gets them.
 */
#include "raster/device/drawing.h"

#include <utility>

#include "raster/device/mapping.h"
#include "raster/scan/convex_fill.h"

namespace {

PointPath Transformed(PathView path, const MatrixRecord& matrixRecord) {
    PointPath copy = PointPath::CopyOf(path);
    gkTransformPoints(copy.points, matrixRecord);
    return copy;
}

}  // namespace

void gkFillDeviceBox(DeviceCONTEXT& device, int32_t x, int32_t y1, int32_t y2, Ink ink) {
    device.FillBox(Box{x, y1, x, y2}.Moved({device.deviceOriginX, device.deviceOriginY}), ink);
}

void gkFillRect(DeviceCONTEXT& device, const Box& box, Ink ink, bool halfOpen) {
    if (device.HasTransform()) {
        Quadrilateral corners{{{box.x1, box.y1}, {box.x1, box.y2}, {box.x2, box.y2}, {box.x2, box.y1}}};
        // Mirroring reverses the winding, so the corners are listed the other way round first and
        // come out turning as under a direct matrix.
        if (device.transformKind == TransformKind::Mirroring) std::swap(corners[1], corners[3]);
        grTransformPoints(corners, device.matrix);
        MapConvexPolygon(device, corners);
        gkFillQuad(device, corners, halfOpen, ink);
        return;
    }
    Box pixels = gkLPtoDP(device, box);
    // A Box includes its last pixel: columns 10 to 20 become 10 to 19, and corners that meet on
    // one pixel leave an empty box.
    if (halfOpen) pixels = Box::Covering(Rect::Between(pixels.First(), pixels.Last()));
    if (!pixels.Empty()) device.FillBox(pixels, ink);
}

void gkStrokePathXform(DeviceCONTEXT& device, PathView path, const Pen& pen, bool closed,
                       const MatrixRecord* matrixRecord) {
    if (!matrixRecord) return device.StrokePath(path, pen, closed);
    device.StrokePath(Transformed(path, *matrixRecord), pen, closed);
}

void gkFillPathXform(DeviceCONTEXT& device, PathView path, Ink ink, FillRule rule,
                     const MatrixRecord* matrixRecord) {
    if (!matrixRecord) return device.FillPath(path, ink, rule);
    // The temporary copy lives until the call returns, so the view of its points stays valid.
    device.FillPath(Transformed(path, *matrixRecord), ink, rule);
}
