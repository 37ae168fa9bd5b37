/*
 * Draws a vector file into a box or as repeated tiles. Both entry points wrap their way of drawing
 * in two callbacks, one for an importer and one for a preview reader, and DrawFile decides which
 * of them runs. Each pass of an importer goes through DrawOnce, under a placement that is taken
 * off again afterwards.
 */
#include "draw/picture/vector_drawing.h"

#include "draw/picture/image_drawing.h"
#include "draw/picture/importer_host.h"
#include "draw/picture/vector_importer.h"

namespace {

// Hands the open importer to `draw`, or else the reader of the file's preview to `drawPreview`.
PictureStatus DrawFile(const DeviceCONTEXT& device, PictureType type, std::string_view path,
                       const std::function<PictureStatus(LdrDRIVER&)>& draw,
                       const std::function<PictureStatus(IdrDRIVER&)>& drawPreview) {
    const auto file = ldrOpenFile(path);
    if (!file) return PictureStatus::CannotOpen;
    LdrDRIVER* importer = ldrLoadDriver(type);
    if (!importer) return PictureStatus::NoDriver;

    const bool makesPlates = ldrOutput().plates && device.deviceFlags.Has(DeviceFlag::TrueColor);
    PictureStatus status =
        importer->Open(*file, makesPlates ? std::optional(ldrOutput().mode) : std::nullopt);
    // Noted before drawing, so only a refusal by Open leads to the preview; a status from `draw`
    // is returned as it is.
    const bool declined = status == PictureStatus::Declined;
    if (status == PictureStatus::Ok) status = draw(*importer);
    // Runs whatever Open returned, and before the preview is drawn. The preview still needs
    // `file`, which lives until the return.
    importer->Close();
    return declined ? imgOpenInDriver(PictureType::Tiff, file->Bytes(), drawPreview) : status;
}

// Each drawing starts with a fresh pen, and leaves the device's matrix as it found it.
PictureStatus DrawOnce(DeviceCONTEXT& device, LdrDRIVER& importer, const DeviceMatrix& placement) {
    const DeviceMatrix previous = device.ExchangeTransform(placement, ComposeOrder::NewFirst);
    LdrHOST host(device, importer.Header().unitDivisor);
    const PictureStatus status = importer.Draw(host);
    // A return added above this line would leave the placement on the device.
    device.SetTransform(previous);
    return status;
}

// Scales each axis separately and places the extent's first corner on the box's first corner, as
// moved by the record.
DeviceMatrix ExtentOntoBox(const Box& extent, const Box& box, const MatrixRecord* matrixRecord) {
    // Taking doubles keeps the difference of far apart corners from overflowing. The sign stays,
    // so a reversed box flips the drawing.
    const auto distance = [](double from, double to) { return to - from; };
    const double width = distance(extent.x1, extent.x2), height = distance(extent.y1, extent.y2);
    const double scaleX = distance(box.x1, box.x2) / (width == 0 ? 1 : width);
    // One unit is added away from zero, so the divisor is never 0: 99 becomes 100 and -99 becomes
    // -100.
    const double scaleY = distance(box.y1, box.y2) / (height < 0 ? height - 1 : height + 1);

    const MatrixRecord record = matrixRecord ? *matrixRecord : MatrixRecord{};
    Point corner = box.First();
    gkTransformPoints({&corner, 1}, record);
    const double a = record.matrix.a * scaleX / kFix24One, b = record.matrix.c * scaleX / kFix24One;
    const double c = record.matrix.b * scaleY / kFix24One, d = record.matrix.d * scaleY / kFix24One;
    // The shift cancels the scaled first corner: with x1 = 10, a = 2, c = 0 and corner.x = 50 it
    // is 30, and 10 * 2 + 30 is 50 again.
    return DeviceMatrixOf(a, b, c, d, corner.x - extent.x1 * a - extent.y1 * c,
                          corner.y - extent.x1 * b - extent.y1 * d);
}

}  // namespace

PictureStatus ldrDrawFileInRect(DeviceCONTEXT& device, const Box& box, PictureType type,
                                std::string_view path, const MatrixRecord* matrixRecord) {
    const auto draw = [&](LdrDRIVER& importer) {
        // The extent is read inside the callback because the importer sets it in Open.
        return DrawOnce(device, importer, ExtentOntoBox(importer.Header().extent, box, matrixRecord));
    };
    return DrawFile(device, type, path, draw,
                    [&](IdrDRIVER& reader) { return imgDrawStretched(device, box, reader, matrixRecord); });
}

PictureStatus ldrDrawFile(DeviceCONTEXT& device, const TilePlacement& tiles, PictureType type,
                          std::string_view path) {
    const auto draw = [&](LdrDRIVER& importer) {
        PictureStatus status = PictureStatus::Ok;
        device.DrawTiled(tiles, importer.Header().extent, [&] { status = DrawOnce(device, importer, {}); });
        return status;
    };
    return DrawFile(device, type, path, draw,
                    [&](IdrDRIVER& reader) { return imgDrawStretchedEx(device, tiles, reader); });
}
