// TIFF through libtiff, whose RGBA interface knows every photometric, layout and compression that the
// library was built with. Rows come back as stored; the orientation is applied here, since the library
// leaves the four turned ones (5 to 8) as they lie.
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "drivers/still_codecs/decoded_picture.h"

namespace still {
namespace {

// Enough for the largest picture's rows and the library's own buffers.
constexpr tmsize_t kMostMemory = tmsize_t{1} << 30;

struct MemoryFile {
    ByteSpan bytes;
    uint64_t at = 0;
};

MemoryFile& FileOf(thandle_t handle) {
    return *static_cast<MemoryFile*>(handle);
}

tmsize_t ReadFile(thandle_t handle, void* to, tmsize_t size) {
    MemoryFile& file = FileOf(handle);
    if (size < 0 || file.at >= file.bytes.size()) return 0;
    const size_t count = std::min<uint64_t>(size, file.bytes.size() - file.at);
    std::copy_n(file.bytes.begin() + file.at, count, static_cast<uint8_t*>(to));
    file.at += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t WriteFile(thandle_t, void*, tmsize_t) {
    return 0;
}

toff_t SeekFile(thandle_t handle, toff_t offset, int whence) {
    MemoryFile& file = FileOf(handle);
    const uint64_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.bytes.size() : 0;
    file.at = base + offset;  // wraps for a negative offset, as the library's own files do
    return file.at;
}

int CloseFile(thandle_t) {
    return 0;
}

toff_t SizeOfFile(thandle_t handle) {
    return FileOf(handle).bytes.size();
}

// The bytes are mapped already; the library reads strips from them in place.
int MapFile(thandle_t handle, void** base, toff_t* size) {
    const ByteSpan bytes = FileOf(handle).bytes;
    *base = const_cast<uint8_t*>(bytes.data());
    *size = bytes.size();
    return 1;
}

void UnmapFile(thandle_t, void*, toff_t) {}

int Quiet(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

struct CloseTiff {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using OwnedTiff = std::unique_ptr<TIFF, CloseTiff>;

OwnedTiff OpenTiff(MemoryFile& file) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMostMemory);
    OwnedTiff tiff(TIFFClientOpenExt("picture", "r", &file, ReadFile, WriteFile, SeekFile, CloseFile,
                                     SizeOfFile, MapFile, UnmapFile, options));
    TIFFOpenOptionsFree(options);
    return tiff;
}

// Where the pixel at the top left of the picture as shown lies among the stored ones, and how far on
// one step right and one step down are. Stored rows are `width` pixels long.
struct Walk {
    int64_t start;
    int64_t right;
    int64_t down;
    bool turned;  // The picture's width is the stored height.
};

Walk WalkFor(uint16_t orientation, Size stored) {
    const int64_t w = stored.width, lastRow = (stored.height - 1) * w, lastColumn = w - 1;
    switch (orientation) {
        case ORIENTATION_TOPRIGHT: return {lastColumn, -1, w, false};
        case ORIENTATION_BOTRIGHT: return {lastRow + lastColumn, -1, -w, false};
        case ORIENTATION_BOTLEFT: return {lastRow, 1, -w, false};
        case ORIENTATION_LEFTTOP: return {0, w, 1, true};
        case ORIENTATION_RIGHTTOP: return {lastRow, -w, 1, true};
        case ORIENTATION_RIGHTBOT: return {lastRow + lastColumn, -w, -1, true};
        case ORIENTATION_LEFTBOT: return {lastColumn, w, -1, true};
        default: return {0, 1, w, false};  // ORIENTATION_TOPLEFT, and values that mean nothing
    }
}

// Pixels of the library are words 0xAABBGGRR.
constexpr int kRed = 0, kGreen = 8, kBlue = 16;
constexpr uint32_t kChannelMask = 0xFF;
constexpr int kChannels = 3;

// A channel of a premultiplied pixel on white.
uint8_t Shown(uint32_t pixel, int shift) {
    const uint32_t alpha = TIFFGetA(pixel);
    return static_cast<uint8_t>(
        std::min<uint32_t>(kOpaque, (pixel >> shift & kChannelMask) + kOpaque - alpha));
}

// The library premultiplies colours by an alpha of their own but leaves greys as they are.
enum class Form { Color, Gray, GrayOwnAlpha, BlackAndWhite };

template <Form form>
void PutRow(std::span<uint8_t> row, const uint32_t* raster, int64_t at, int64_t right, int32_t width) {
    constexpr int kWhiteBit = 7;  // of 0 or 255, which becomes index 0 or 1
    for (int32_t x = 0; x < width; ++x, at += right) {
        const uint32_t pixel = raster[at];
        if constexpr (form == Form::Color) {
            row[kChannels * x] = Shown(pixel, kBlue);
            row[kChannels * x + 1] = Shown(pixel, kGreen);
            row[kChannels * x + 2] = Shown(pixel, kRed);
        } else if constexpr (form == Form::Gray) {
            row[x] = Shown(pixel, kRed);
        } else if constexpr (form == Form::GrayOwnAlpha) {
            row[x] = OnWhite(TIFFGetR(pixel), TIFFGetA(pixel));
        } else {
            row[x] = Shown(pixel, kRed) >> kWhiteBit;
        }
    }
}

template <Form form>
void Arrange(Bitmap& picture, const std::vector<uint32_t>& raster, const Walk& walk) {
    for (int32_t y = 0; y < picture.Height(); ++y)
        PutRow<form>(picture.Row(y), raster.data(), walk.start + y * walk.down, walk.right, picture.Width());
}

struct Stored {
    std::vector<uint32_t> raster;  // Rows as stored, from the first.
    Size size;
    Form form = Form::Color;
    platform::Palette colormap;  // Of a palette picture, as the library turns it into colours.
};

// Entries of 16 bits, unless none is above 255: some writers put 8 bits in them.
platform::Palette ColormapOf(TIFF* tiff, int bits) {
    constexpr uint16_t kLargestByte = 255;
    constexpr int kHighByte = 8;
    const uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (bits < 1 || bits > 8 || !TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue)) return {};
    const size_t count = size_t{1} << bits;
    const bool wide = std::any_of(red, red + count, [](uint16_t v) { return v > kLargestByte; }) ||
                      std::any_of(green, green + count, [](uint16_t v) { return v > kLargestByte; }) ||
                      std::any_of(blue, blue + count, [](uint16_t v) { return v > kLargestByte; });
    const auto byte = [wide](uint16_t v) { return static_cast<uint8_t>(wide ? v >> kHighByte : v); };
    platform::Palette colormap;
    for (size_t i = 0; i < count; ++i) colormap.emplace_back(byte(red[i]), byte(green[i]), byte(blue[i]));
    return colormap;
}

// The colours of a palette picture back to its indices. Nothing when a colour is not in the map.
std::optional<Bitmap> Indexed(Size shown, const Stored& stored, const Walk& walk) {
    std::unordered_map<uint32_t, uint8_t> indexOf;
    for (size_t i = stored.colormap.size(); i-- > 0;)
        indexOf[stored.colormap[i].Rgb()] = static_cast<uint8_t>(i);
    std::optional<Bitmap> picture = Bitmap::Create(shown, 8, stored.colormap);
    for (int32_t y = 0; picture && y < shown.height; ++y) {
        std::span<uint8_t> row = picture->Row(y);
        int64_t at = walk.start + y * walk.down;
        for (int32_t x = 0; x < shown.width; ++x, at += walk.right) {
            const uint32_t pixel = stored.raster[at];
            const auto found =
                indexOf.find(platform::Color(TIFFGetR(pixel), TIFFGetG(pixel), TIFFGetB(pixel)).Rgb());
            if (found == indexOf.end()) return std::nullopt;
            row[x] = found->second;
        }
    }
    return picture;
}

std::optional<Stored> ReadStored(TIFF* tiff) {
    Stored stored;
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    char message[1024];  // the size that the library asks for
    TIFFRGBAImage image{};
    if (!IsPossibleSize(width, height) || !TIFFRGBAImageOK(tiff, message) ||
        !TIFFRGBAImageBegin(&image, tiff, 1, message))
        return std::nullopt;
    // The library is to leave the rows as they are stored.
    image.req_orientation = image.orientation = ORIENTATION_TOPLEFT;
    stored.size = {static_cast<int32_t>(width), static_cast<int32_t>(height)};
    stored.raster.resize(size_t{width} * height);
    const bool read = TIFFRGBAImageGet(&image, stored.raster.data(), width, height);
    if (image.photometric == PHOTOMETRIC_MINISBLACK || image.photometric == PHOTOMETRIC_MINISWHITE) {
        stored.form = image.alpha == EXTRASAMPLE_UNASSALPHA      ? Form::GrayOwnAlpha
                      : image.bitspersample == 1 && !image.alpha ? Form::BlackAndWhite
                                                                 : Form::Gray;
    }
    if (image.photometric == PHOTOMETRIC_PALETTE && !image.alpha)
        stored.colormap = ColormapOf(tiff, image.bitspersample);
    TIFFRGBAImageEnd(&image);
    if (!read) return std::nullopt;
    return stored;
}

// The most common layout, 8-bit RGB in strips and upright, is decoded straight into the picture's rows:
// the RGBA interface would pack every pixel into a word and back.
bool IsPlainRgb(TIFF* tiff, uint16_t orientation) {
    uint16_t photometric = 0, samples = 0, bits = 0, planes = PLANARCONFIG_CONTIG, compression = 0;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planes);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    constexpr uint16_t kRgbSamples = 3, kByte = 8;
    return photometric == PHOTOMETRIC_RGB && samples == kRgbSamples && bits == kByte &&
           planes == PLANARCONFIG_CONTIG && compression != COMPRESSION_OJPEG && !TIFFIsTiled(tiff) &&
           orientation == ORIENTATION_TOPLEFT;
}

// Red and blue change places in a row of pixels, five at a time: each group of 16 bytes is read before
// the 15 in front of it are written back turned, with the 16th as it was.
using Vector [[gnu::vector_size(16)]] = uint8_t;

Vector Turned(Vector v) {
    return __builtin_shufflevector(v, v, 2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
}

#if defined(__x86_64__)
[[gnu::target_clones("ssse3", "default")]]
#endif
void ToBgr(std::span<uint8_t> row) {
    constexpr size_t kStep = 5 * kChannels;
    uint8_t* const bytes = row.data();
    size_t at = 0;
    if (row.size() >= sizeof(Vector)) {
        Vector next;
        std::memcpy(&next, bytes, sizeof next);
        for (; at + kStep + sizeof(Vector) <= row.size(); at += kStep) {
            const Vector turned = Turned(next);
            std::memcpy(&next, bytes + at + kStep, sizeof next);
            std::memcpy(bytes + at, &turned, sizeof turned);
        }
        const Vector turned = Turned(next);
        std::memcpy(bytes + at, &turned, sizeof turned);
        at += kStep;
    }
    for (; at + kChannels <= row.size(); at += kChannels) std::swap(bytes[at], bytes[at + 2]);
}

// Row by row, so that each is turned while the processor still holds it.
std::optional<Bitmap> ReadPlainRgb(TIFF* tiff) {
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    if (!IsPossibleSize(width, height)) return std::nullopt;
    std::optional<Bitmap> picture = Bitmap::Create({int32_t(width), int32_t(height)}, 24);
    if (!picture) return std::nullopt;
    // Rows of the bitmap may be longer than the pixels, to whole words.
    const size_t rowBytes = size_t{width} * kChannels;
    for (uint32_t y = 0; y < height; ++y) {
        const std::span<uint8_t> row = picture->Row(y).first(rowBytes);
        if (TIFFReadScanline(tiff, row.data(), y, 0) != 1) return std::nullopt;
        ToBgr(row);
    }
    return picture;
}

}  // namespace

std::optional<Bitmap> DecodeTiff(ByteSpan file) {
    MemoryFile memory{file};
    const OwnedTiff tiff = OpenTiff(memory);
    if (!tiff) return std::nullopt;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ORIENTATION, &orientation);
    if (IsPlainRgb(tiff.get(), orientation)) return ReadPlainRgb(tiff.get());
    const std::optional<Stored> stored = ReadStored(tiff.get());
    if (!stored) return std::nullopt;

    const Walk walk = WalkFor(orientation, stored->size);
    const Size shown = walk.turned ? Size{stored->size.height, stored->size.width} : stored->size;
    std::optional<Bitmap> picture;
    switch (stored->form) {
        case Form::Color:
            if (!stored->colormap.empty() && (picture = Indexed(shown, *stored, walk))) break;
            if ((picture = Bitmap::Create(shown, 24))) Arrange<Form::Color>(*picture, stored->raster, walk);
            break;
        case Form::Gray:
            if ((picture = GrayBitmap(shown))) Arrange<Form::Gray>(*picture, stored->raster, walk);
            break;
        case Form::GrayOwnAlpha:
            if ((picture = GrayBitmap(shown))) Arrange<Form::GrayOwnAlpha>(*picture, stored->raster, walk);
            break;
        case Form::BlackAndWhite:
            if ((picture = BlackAndWhiteBitmap(shown)))
                Arrange<Form::BlackAndWhite>(*picture, stored->raster, walk);
            break;
    }
    return picture;
}

}  // namespace still
