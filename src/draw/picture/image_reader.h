// What a reader of one raster file format offers, and the choice of the reader for a file type.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "draw/color/pixel.h"
#include "draw/picture/picture_file.h"
#include "raster/image/placement.h"
#include "raster/path/point_path.h"

struct ImageHeader {
    Size size;
    // The file's own. Rows of 4 bits are delivered with a byte for each pixel; four channels are cyan,
    // magenta, yellow and black.
    ImageFormat format = ImageFormat::Rgb24;
    ColorWords palette{};
    Point resolution;  // Dots per inch; 0 when not known.
    // The size at which the picture is meant to be shown, where it is larger than its pixels: a preview
    // is a reduced copy of an image of this size. Empty otherwise.
    Size shownSize;

    Size ShownSize() const {
        return {std::max(size.width, shownSize.width), std::max(size.height, shownSize.height)};
    }

    size_t BytesPerRow() const {
        return ImageRowBytes(format == ImageFormat::Indexed4 ? ImageFormat::Indexed8 : format, size.width);
    }
};

class IdrDRIVER {
public:
    virtual ~IdrDRIVER() = default;

    // The bytes must stay until Close.
    virtual PictureStatus Open(ByteSpan file) = 0;
    virtual void Close() = 0;
    const ImageHeader& Header() const { return header_; }

    // The rows that ReadBand is to deliver through `buffer`; those outside the image are left out.
    void SetRows(const Box& wanted, std::span<uint8_t> buffer);
    // As many whole rows as fit the buffer, from the top down; nothing after the last.
    std::optional<ImageBand> ReadBand();

    // The path around the picture's subject, scaled to `target`, if the file has one.
    virtual PointPath ReadOutline(Size /*target*/) const { return {}; }

protected:
    // At least Header().BytesPerRow() bytes.
    virtual ByteSpan Row(int32_t y) const = 0;

    ImageHeader header_;

private:
    std::span<uint8_t> buffer_;
    int32_t nextRow_ = 0;
    int32_t lastRow_ = -1;
};

// Makes the reader of a type, or null when there is none.
using ImageReaderFactory = std::function<std::unique_ptr<IdrDRIVER>(PictureType)>;
void imgSetReaderFactory(ImageReaderFactory factory);

// Null when there is no such reader. A reader stays loaded until one of another type is selected.
IdrDRIVER* imgSelectDriver(PictureType type);

// Opens the file in the reader of its type, hands that to `use` if it opened, and closes it.
PictureStatus imgOpenInDriver(PictureType type, ByteSpan file,
                              const std::function<PictureStatus(IdrDRIVER&)>& use);
