/*
 * Gathers a reader's single rows into bands and keeps the raster readers, of which the preview
 * reader is a fixed one outside the slot. SetRows fixes range and buffer, and repeated ReadBand
 * calls then walk down the range.
 */
#include "draw/picture/image_reader.h"

#include <algorithm>

#include "draw/picture/driver_slot.h"
#include "draw/picture/preview_reader.h"

namespace {

DriverSlot<IdrDRIVER> imageReaders;
PreviewReader previewReader;

}  // namespace

void IdrDRIVER::SetRows(const Box& wanted, std::span<uint8_t> buffer) {
    buffer_ = buffer;
    nextRow_ = std::max(wanted.y1, 0);
    // A box wholly outside the image leaves the last row before the next one, and ReadBand then
    // delivers nothing.
    lastRow_ = std::min(wanted.y2, header_.size.height - 1);
}

std::optional<ImageBand> IdrDRIVER::ReadBand() {
    const size_t rowBytes = header_.BytesPerRow();
    const int32_t firstRow = nextRow_;
    size_t filled = 0;
    for (; nextRow_ <= lastRow_ && filled + rowBytes <= buffer_.size(); filled += rowBytes) {
        std::ranges::copy(Row(nextRow_++).first(rowBytes), buffer_.begin() + filled);
    }
    if (filled == 0) return std::nullopt;
    // Bands span the full image width, whatever columns were wanted.
    return ImageBand{{0, firstRow, header_.size.width - 1, nextRow_ - 1}, rowBytes, buffer_.first(filled)};
}

void imgSetReaderFactory(ImageReaderFactory factory) {
    imageReaders.SetFactory(std::move(factory));
}

IdrDRIVER* imgSelectDriver(PictureType type) {
    return type == PictureType::Preview ? &previewReader : imageReaders.Select(type);
}

PictureStatus imgOpenInDriver(PictureType type, ByteSpan file,
                              const std::function<PictureStatus(IdrDRIVER&)>& use) {
    IdrDRIVER* reader = imgSelectDriver(type);
    if (!reader) return PictureStatus::NoDriver;
    PictureStatus status = reader->Open(file);
    if (status == PictureStatus::Ok) status = use(*reader);
    // Close also follows a failed Open, so readers must accept that.
    reader->Close();
    return status;
}
