/*
 * Moves image rows from a reader to the device, one band at a time. The file functions open the
 * file, have its reader opened and pass that to the drawing function for an open image. There a
 * PreparedImage converts the rows for the current output, which therefore has to be set before
 * drawing starts. Stretched and tiled drawing put their bands between a begin and an end call on
 * the device, while imgDrawAt puts each band as a small image of its own.
 */
#include "draw/picture/image_drawing.h"

#include "draw/picture/picture_output.h"

namespace {

constexpr size_t kBandBytes = 64 << 10;

// Bands share one buffer, so `put` must be done with the pixels before it returns. The buffer
// holds at least one row, since ReadBand delivers whole rows and would otherwise end at once. With
// rows of 3000 bytes, the 65536 bytes take 21 rows a band.
void ForEachBand(IdrDRIVER& reader, const Box& wanted, const std::function<void(const ImageBand&)>& put) {
    std::vector<uint8_t> buffer(std::max(kBandBytes, reader.Header().BytesPerRow()));
    reader.SetRows(wanted, buffer);
    while (const auto band = reader.ReadBand()) put(*band);
}

Box WholeImage(const IdrDRIVER& reader) {
    return Box::Covering(Rect::Of(reader.Header().size));
}

// `type` is a copy that imgOpenFile may change to Preview, and the changed value must choose the
// reader. `file` stays in scope until drawing is over, because the reader works on its bytes until
// Close.
PictureStatus WithImageFile(std::string_view path, PictureType type, ImageSearch search,
                            const std::function<PictureStatus(IdrDRIVER&)>& draw) {
    const auto file = imgOpenFile(path, type, search);
    return file ? imgOpenInDriver(type, file->Bytes(), draw) : PictureStatus::CannotOpen;
}

// The largest size of the image's proportions that `room` holds.
Size ShrunkTo(Size image, Size room) {
    // Compares the proportions by cross products, in 64 bits against overflow. An image of 400 x
    // 200 in a room of 100 x 100 gives 40000 > 20000, so the width decides and the result is 100 x
    // 50. The short side is kept at 1 or more, so that a very thin image does not vanish.
    if (int64_t{image.width} * room.height > int64_t{image.height} * room.width) {
        return {room.width, std::max(1, gkMulDiv(image.height, room.width, image.width))};
    }
    return {std::max(1, gkMulDiv(image.width, room.height, image.height)), room.height};
}

// An odd spare pixel goes to the far side: a width of 50 in a box of 101 starts at 25.
Point CenteredIn(const Box& box, Size size) {
    return box.First() + Point{(box.Width() - size.width) / 2, (box.Height() - size.height) / 2};
}

}  // namespace

PictureStatus imgDrawAt(DeviceCONTEXT& device, IdrDRIVER& reader, Point corner) {
    PreparedImage image(reader.Header(), PictureOutput{}, false);
    const SourceImage source = image.Source();
    const std::vector<uint32_t> colors = device.ColorTable(source.palette);
    corner += {device.deviceOriginX, device.deviceOriginY};
    ForEachBand(reader, WholeImage(reader), [&](const ImageBand& read) {
        const auto [box, bytesPerRow, pixels] = image.Convert(read);
        // The band's box counts from the image's top, so a band that begins at row 21 lands 21
        // rows below the corner.
        device.PutImage(corner + box.First(),
                        {box.Width(), box.Height(), source.format, bytesPerRow, colors, pixels}, {});
    });
    return PictureStatus::Ok;
}

PictureStatus imgDrawStretched(DeviceCONTEXT& device, const Box& box, IdrDRIVER& reader,
                               const MatrixRecord* matrixRecord) {
    auto image = imgPrepareFormat(reader.Header());
    // An image with nothing for the current plate counts as drawn.
    if (!image) return PictureStatus::Ok;
    // The device answers with the part of the image it needs, and the rows outside that are not
    // read.
    const std::optional<Box> wanted = device.BeginImage(box, image->Source(), matrixRecord);
    if (wanted)
        ForEachBand(reader, *wanted,
                    [&](const ImageBand& band) { device.PutImageRows(image->Convert(band)); });
    // Also reached when BeginImage gave no box.
    device.EndImage();
    return wanted ? PictureStatus::Ok : PictureStatus::NoRoom;
}

PictureStatus imgDrawStretchedEx(DeviceCONTEXT& device, const TilePlacement& tiles, IdrDRIVER& reader) {
    auto image = imgPrepareFormat(reader.Header());
    if (!image) return PictureStatus::Ok;
    const bool begun = device.BeginTiledImage(tiles, image->Source());
    if (begun) {
        // BeginTiledImage names no part that it needs, so the whole image is delivered.
        ForEachBand(reader, WholeImage(reader),
                    [&](const ImageBand& band) { device.PutTiledImageRows(image->Convert(band)); });
    }
    device.EndTiledImage();
    return begun ? PictureStatus::Ok : PictureStatus::NoRoom;
}

PictureStatus imgFitDraw(DeviceCONTEXT& device, const Box& box, IdrDRIVER& reader) {
    if (box.Empty()) return PictureStatus::NoRoom;
    const Size pixels = reader.Header().size, shown = reader.Header().ShownSize();
    const bool fits = shown.width <= box.Width() && shown.height <= box.Height();
    // Pixel for pixel works only if the shown size is the pixel size. A preview has fewer pixels
    // than it is to be shown with, and has to be stretched even when it fits.
    if (fits && shown == pixels) return imgDrawAt(device, reader, CenteredIn(box, shown));
    // A preview of 200 x 100 pixels that stands for 1000 x 500, in a box of 600 x 600, is shown at
    // 600 x 300 and begins 150 below the top of the box.
    const Size size = fits ? shown : ShrunkTo(shown, {box.Width(), box.Height()});
    return imgDrawStretched(device, Box::Covering(Rect::At(CenteredIn(box, size), size)), reader);
}

PictureStatus imgDrawFileInRect(DeviceCONTEXT& device, const Box& box, PictureType type,
                                std::string_view path, const MatrixRecord* matrixRecord) {
    return WithImageFile(path, type, ImageSearch::BaseFolder, [&](IdrDRIVER& reader) {
        return imgDrawStretched(device, box, reader, matrixRecord);
    });
}

PictureStatus imgDrawFileStretchedEx(DeviceCONTEXT& device, const TilePlacement& tiles, PictureType type,
                                     std::string_view path) {
    return WithImageFile(path, type, ImageSearch::BaseFolder,
                         [&](IdrDRIVER& reader) { return imgDrawStretchedEx(device, tiles, reader); });
}

PictureStatus imgDrawFileFitted(DeviceCONTEXT& device, const Box& box, PictureType type,
                                std::string_view path) {
    // Has to come before the drawing, where imgPrepareFormat reads the output.
    ldrSetDefaultOutput();
    return WithImageFile(path, type, ImageSearch::Preview,
                         [&](IdrDRIVER& reader) { return imgFitDraw(device, box, reader); });
}
