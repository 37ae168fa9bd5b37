// Our readers of large TIFF, JPEG and PNG pictures, from the file to the rows that a device is given,
// beside each format's own library decoding the same file to RGB.
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The library's header needs the two above.
#include <jpeglib.h>

#include "draw/picture/image_reader.h"
#include "drivers/picture_drivers.h"
#include "platform/files/file.h"
#include "support/ratios.h"

namespace {

constexpr double kTarget = 1.2;
constexpr size_t kBandBytes = 64 << 10;  // as the drawing code asks for
const std::string kFolder = PICTURES_DIR "/";

// Decodes the file and hands every band of rows on, as the drawing of a picture does.
void ReadThroughOurReader(PictureType type, ByteSpan file) {
    IdrDRIVER* reader = imgSelectDriver(type);
    if (!reader || reader->Open(file) != PictureStatus::Ok) throw std::runtime_error("our reader failed");
    std::vector<uint8_t> buffer(std::max(kBandBytes, reader->Header().BytesPerRow()));
    reader->SetRows(Box::Covering(Rect::Of(reader->Header().size)), buffer);
    while (const auto band = reader->ReadBand()) benchmark::DoNotOptimize(band->pixels.data());
    reader->Close();
}

void DecodeJpeg(ByteSpan file) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), file.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t stride = size_t{info.output_width} * 3;
    std::vector<uint8_t> rows(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rows.data() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(rows.data());
}

// The file holds 8-bit RGB in strips, so its strips decoded are its RGB rows.
void DecodeTiff(const std::string& path) {
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    std::vector<uint8_t> rows(TIFFStripSize(tiff) * TIFFNumberOfStrips(tiff));
    tmsize_t at = 0;
    for (tstrip_t strip = 0; strip < TIFFNumberOfStrips(tiff); ++strip)
        at += std::max<tmsize_t>(0, TIFFReadEncodedStrip(tiff, strip, rows.data() + at, -1));
    TIFFClose(tiff);
    benchmark::DoNotOptimize(rows.data());
}

void DecodePng(ByteSpan file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, file.data(), file.size());
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rows(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr);
    png_image_free(&image);
    benchmark::DoNotOptimize(rows.data());
}

}  // namespace

int main() try {
    InstallPictureDrivers();
    const auto bytesOf = [](const std::string& name) {
        auto file = platform::MappedFile::Open(kFolder + name);
        if (!file) throw std::runtime_error("no " + name);
        return std::move(*file);
    };
    const platform::MappedFile jpeg = bytesOf("large.jpg"), tiff = bytesOf("large.tif"),
                               png = bytesOf("large.png");
    ReportRatio(
        "3000 x 2000 JPEG into rows, against libjpeg-turbo to RGB",
        [&] { ReadThroughOurReader(PictureType::Jpeg, jpeg.Bytes()); }, [&] { DecodeJpeg(jpeg.Bytes()); },
        kTarget);
    ReportRatio(
        "3000 x 2000 LZW TIFF into rows, against libtiff to RGB",
        [&] { ReadThroughOurReader(PictureType::Tiff, tiff.Bytes()); },
        [&] { DecodeTiff(kFolder + "large.tif"); }, kTarget);
    ReportRatio(
        "3000 x 2000 PNG into rows, against libpng to RGB",
        [&] { ReadThroughOurReader(PictureType::Png, png.Bytes()); }, [&] { DecodePng(png.Bytes()); },
        kTarget);
} catch (const std::exception& error) {
    return ReportFailure(error);
}
