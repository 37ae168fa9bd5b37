// One image on its way to a device, from BeginImage to EndImage. Its subclasses are the placements:
// upright, transformed and tiled.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "raster/device/device_info.h"
#include "raster/image/placement.h"
#include "raster/image/scaling.h"

class ImageTransfer {
public:
    virtual ~ImageTransfer() = default;

    // The source pixels that can be seen.
    const Box& Wanted() const { return wanted_; }

    // Takes what is wanted of a band, as far as its bytes are really there.
    void Put(const ImageBand& band);

protected:
    // What a record may take of memory; a row that is longer gets a record to itself.
    static constexpr size_t kRecordBytes = 128 * 1024;

    ImageTransfer(DeviceINFO& device, const Box& visible, const SourceImage& source);

    virtual void PutPixels(const SourcePixels& pixels) = 0;

    // Scales the pixels that land in `window`, and calls put(Point, ImageRecord) for each strip of it.
    template <class Put>
    void ForEachScaledStrip(const Scaling& scaling, const SourcePixels& pixels, const Box& window, Put put) {
        ForEachStrip(window.Intersected(scaling.TargetOf(pixels.box)),
                     [&](const Box& strip) { put(strip.First(), Scale(scaling, pixels, strip)); });
    }

    // Cuts a box into strips that fit a record.
    template <class Visit>
    void ForEachStrip(const Box& box, Visit visit) const {
        if (box.Empty()) return;
        const int64_t rows = std::max<int64_t>(kRecordBytes / ImageRowBytes(format_, box.Width()), 1);
        for (int64_t top = box.y1; top <= box.y2; top += rows) {
            visit(Box{box.x1, Wrap32(top), box.x2, Wrap32(std::min<int64_t>(top + rows - 1, box.y2))});
        }
    }

    ImageRecord RecordOf(const Box& box, ByteSpan pixels, size_t bytesPerRow) const {
        return {box.Width(), box.Height(), format_, bytesPerRow, colorTable_, pixels};
    }

    DeviceINFO& device_;
    const Box visible_;
    const ImageFormat format_;
    Box wanted_;
    std::vector<uint8_t> work_;  // The rows of the record being made.

private:
    ImageRecord Scale(const Scaling& scaling, const SourcePixels& pixels, const Box& strip);

    std::vector<uint32_t> colorTable_;
};

inline constexpr size_t kPaletteEntries = 256;

// Whether the image has pixels, in a format that the transfer takes.
bool CanTransfer(const SourceImage& source);

// With black for the entries that the image's own palette lacks.
std::vector<uint32_t> FullPalette(const SourceImage& source);
