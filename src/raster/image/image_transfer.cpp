/*
 * Cuts each incoming band down to the wanted pixels whose bytes are present and hands it to the
 * subclass, which calls back for scaled strips, made up as records for the device.
 */
#include "raster/image/image_transfer.h"

#include <algorithm>

bool CanTransfer(const SourceImage& source) {
    return !source.size.Empty() && source.format != ImageFormat::Indexed4 && BitsPerPixel(source.format) != 0;
}

std::vector<uint32_t> FullPalette(const SourceImage& source) {
    std::vector<uint32_t> palette(source.palette.begin(), source.palette.end());
    palette.resize(kPaletteEntries);
    return palette;
}

ImageTransfer::ImageTransfer(DeviceINFO& device, const Box& visible, const SourceImage& source)
    : device_(device),
      visible_(visible),
      format_(source.format),
      wanted_(Box::Covering(Rect::Of(source.size))) {
    if (format_ == ImageFormat::Indexed8) colorTable_ = device.ColorTable(FullPalette(source));
}

void ImageTransfer::Put(const ImageBand& band) {
    Box box = band.box.Intersected(wanted_);
    if (box.Empty()) return;

    // The last row need not be padded. If the first 10 pixels of 32-byte Rgb24 rows are wanted, it
    // takes 30 bytes, so 100 bytes hold 1 + 70 / 32 = 3 rows.
    const size_t lastRowBytes = ((int64_t{box.x2} - band.box.x1 + 1) * BitsPerPixel(format_) + 7) / 8;
    if (band.pixels.size() < lastRowBytes) return;
    if (band.bytesPerRow != 0) {
        const auto moreRows = static_cast<int64_t>((band.pixels.size() - lastRowBytes) / band.bytesPerRow);
        box.y2 = Wrap32(std::min<int64_t>(box.y2, band.box.y1 + moreRows));
    }
    if (!box.Empty()) PutPixels({box, band, format_});
}

ImageRecord ImageTransfer::Scale(const Scaling& scaling, const SourcePixels& pixels, const Box& strip) {
    if (scaling.IsIdentity() && pixels.BitOfColumn(strip.x1) % 8 == 0) {
        // An unscaled strip that starts on a whole byte is passed on in the caller's memory,
        // without a copy.
        const size_t start = (pixels.BitOfRow(strip.y1) + pixels.BitOfColumn(strip.x1)) / 8;
        return RecordOf(strip, pixels.band.pixels.subspan(start), pixels.band.bytesPerRow);
    }
    const size_t bytesPerRow = ImageRowBytes(format_, strip.Width());
    // The record made from work_ points into it, so it must be used before the next strip is
    // scaled.
    work_.assign(bytesPerRow * strip.Height(), kAllPixelBits);
    scaling.Render(pixels, strip, work_);
    return RecordOf(strip, work_, bytesPerRow);
}
