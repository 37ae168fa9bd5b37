/*
 * Turns the bytes of a reduced image into a header, its rows and, for one of the two signatures,
 * an outline. Open reads and checks the header first, because the row and outline positions come
 * from it, and then keeps views into the caller's bytes, which must stay in place while the reader
 * is used. Failed checks throw DamagedData, which Open turns into BadFormat.
 */
#include "draw/picture/preview_reader.h"

#include "platform/graphics/bitmap.h"

namespace {

constexpr std::string_view kPlainSignature = ">=B2";
constexpr std::string_view kOutlineSignature = "?=B2";
constexpr size_t kPaletteOffset = 256;

// Outline points are fractions of the picture's size.
constexpr int kOutlineFractionBits = 24;
constexpr size_t kOutlinePointBytes = 8;

struct PrvHEADER {
    bool hasOutline;
    uint32_t rowsOffset;
    Size size;
    uint32_t format;
    uint32_t bytesPerRow;
    uint32_t paletteBytes;
    Size sourceSize;
    Point resolution;
    size_t outlineCount;
    uint32_t outlineOffset;
};

PrvHEADER ReadHeader(ByteReader file) {
    constexpr size_t kAboutTheSource = 8;  // Its format and a reserved word.
    const std::string_view signature = file.Text(kPlainSignature.size());
    if (signature != kPlainSignature && signature != kOutlineSignature) throw DamagedData("not a preview");
    PrvHEADER header{.hasOutline = signature == kOutlineSignature};
    header.rowsOffset = file.U32();
    // The fields lie in the file in this order, and braces evaluate from left to right, so width
    // is read before height.
    header.size = {file.I32(), file.I32()};
    header.format = file.U32();
    header.bytesPerRow = file.U32();
    header.paletteBytes = file.U32();
    file.Skip(kAboutTheSource);
    header.sourceSize = {file.I32(), file.I32()};
    header.resolution = {file.I32(), file.I32()};
    // Widened first because the lowest 32-bit number has no positive counterpart. A count of -5
    // means 5 points.
    header.outlineCount = std::abs(int64_t{file.I32()});
    header.outlineOffset = file.U32();
    return header;
}

ImageHeader ImageHeaderOf(const PrvHEADER& header, const ByteReader& file) {
    using enum ImageFormat;
    // Held at 255 so that a large number cannot lose its upper bits and pass for a small one: 257
    // must not turn into 1.
    const auto format = static_cast<ImageFormat>(std::min<uint32_t>(header.format, UINT8_MAX));
    ImageHeader image{.size = header.size, .format = format, .resolution = header.resolution};
    // Writers that left the source's size out show the preview at its own.
    const auto& [sourceWidth, sourceHeight] = header.sourceSize;
    if (sourceWidth > 0 && sourceHeight > 0 &&
        std::max(sourceWidth, sourceHeight) <= platform::Bitmap::kMaxSide)
        image.shownSize = header.sourceSize;
    // Rows may be longer than the image needs, but not shorter, or converting one would read
    // beyond it.
    const bool possible = (format == Mono || format == Indexed8 || format == Rgb24) && !image.size.Empty() &&
                          std::max(image.size.width, image.size.height) <= platform::Bitmap::kMaxSide &&
                          header.bytesPerRow >= image.BytesPerRow();
    if (!possible) throw DamagedData("impossible preview");

    // An incomplete last entry is dropped, so 10 bytes give 2 entries, and a longer palette is cut
    // at kPaletteEntries.
    const size_t entries = std::min<size_t>(header.paletteBytes / sizeof(uint32_t), kPaletteEntries);
    for (size_t i = 0; i < entries; ++i)
        image.palette[i] = file.At(kPaletteOffset + i * sizeof(uint32_t)).U32();
    return image;
}

}  // namespace

PictureStatus PreviewReader::Open(ByteSpan bytes) try {
    const ByteReader file(bytes);
    const PrvHEADER header = ReadHeader(file);
    header_ = ImageHeaderOf(header, file);
    rowStride_ = header.bytesPerRow;
    // Relies on the checks in ImageHeaderOf: a negative height would become a huge length here.
    rows_ = file.At(header.rowsOffset).Bytes(rowStride_ * header.size.height);

    const size_t points = header.hasOutline ? header.outlineCount : 0;
    // Without points the stored offset is ignored, so a meaningless one cannot fail the file. All
    // flags come before all points: 3 points take 3 bytes and then 24.
    ByteReader outline = file.At(points > 0 ? header.outlineOffset : 0);
    outlineFlags_ = outline.Bytes(points);
    outlinePoints_ = outline.Bytes(points * kOutlinePointBytes);
    return PictureStatus::Ok;
} catch (const DamagedData&) {
    return PictureStatus::BadFormat;
}

void PreviewReader::Close() {
    *this = {};
}

// `y` must lie within the picture's height, since subspan does not check. The result includes any
// padding of the row.
ByteSpan PreviewReader::Row(int32_t y) const {
    return rows_.subspan(y * rowStride_, rowStride_);
}

PointPath PreviewReader::ReadOutline(Size target) const {
    ByteReader points(outlinePoints_);
    // The product is formed in 64 bits. A stored 0x800000 is one half, so a target width of 300
    // gives 150.
    const auto next = [&](int64_t size) { return Saturate32(points.U32() * size >> kOutlineFractionBits); };
    PointPath outline;
    for (const uint8_t flag : outlineFlags_) outline.Add({next(target.width), next(target.height)}, flag);
    return outline;
}

// Comparing with the plain signature alone is what turns away files with an outline.
bool prvIsUsable(ByteSpan file) {
    return platform::AsText(file).starts_with(kPlainSignature) &&
           PreviewReader().Open(file) == PictureStatus::Ok;
}
