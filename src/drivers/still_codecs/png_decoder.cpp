// PNG through libpng. Palettes stay palettes and greys greys; what is transparent lies on white. The
// library reports errors by a jump, so the calls that may fail stand in functions that hold nothing to
// destroy.
#include <png.h>

#include <csetjmp>
#include <vector>

#include "drivers/still_codecs/decoded_picture.h"

namespace still {
namespace {

struct Reading {
    ByteSpan file;
    size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep to, size_t count) {
    auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    if (count > reading.file.size() - reading.at) png_error(png, "cut short");
    std::copy_n(reading.file.begin() + reading.at, count, to);
    reading.at += count;
}

void Silent(png_structp, png_const_charp) {}

// Without a word: the library's own handler would print the message before it jumps.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// How the rows are asked for, from what the header says.
enum class Form {
    Indexed,     // a byte a pixel, with the palette laid on white
    Gray,        // a byte a pixel on the grey ramp
    GrayAlpha,   // two bytes a pixel
    Color,       // blue, green, red
    ColorAlpha,  // blue, green, red, alpha
};

struct Header {
    png_uint_32 width = 0, height = 0;
    int depth = 0, type = 0, interlace = PNG_INTERLACE_NONE;
    bool transparent = false;  // a tRNS chunk
};

bool ReadHeader(png_structp png, png_infop info, Header& header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_get_IHDR(png, info, &header.width, &header.height, &header.depth, &header.type, &header.interlace,
                 nullptr, nullptr);
    header.transparent = png_get_valid(png, info, PNG_INFO_tRNS);
    return true;
}

Form FormFor(const Header& header) {
    switch (header.type) {
        case PNG_COLOR_TYPE_PALETTE: return Form::Indexed;
        case PNG_COLOR_TYPE_GRAY: return header.transparent ? Form::GrayAlpha : Form::Gray;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return Form::GrayAlpha;
        case PNG_COLOR_TYPE_RGB: return header.transparent ? Form::ColorAlpha : Form::Color;
        default: return Form::ColorAlpha;
    }
}

// Asks the library for rows of 8 bits a channel in the form, and checks that it will give them. Rows of
// colour come as red, green, blue when `inRgb`.
bool Ask(png_structp png, png_infop info, Form form, int depth, bool inRgb) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_scale_16(png);
    png_set_packing(png);
    // One bit stays the index of black or white.
    if (form == Form::Gray && depth > 1) png_set_expand_gray_1_2_4_to_8(png);
    if (form == Form::GrayAlpha || form == Form::ColorAlpha) png_set_tRNS_to_alpha(png);
    if ((form == Form::Color && !inRgb) || form == Form::ColorAlpha) png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    constexpr int kChannels[] = {1, 1, 2, 3, 4};
    return png_get_bit_depth(png, info) == 8 &&
           png_get_channels(png, info) == kChannels[static_cast<int>(form)];
}

bool ReadRows(png_structp png, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

// Rows of colour one by one through `row`, each turned into the bitmap's order while it is at hand:
// quicker than the library's own turning.
bool ReadRgbRows(png_structp png, Bitmap& picture, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        png_read_row(png, row, nullptr);
        RgbToBgr(picture.Row(y), {row, size_t(picture.Width()) * 3});
    }
    png_read_end(png, nullptr);
    return true;
}

platform::Palette PaletteOnWhite(png_structp png, png_infop info, bool transparent) {
    png_colorp colors = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colors, &count);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    if (transparent) png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    platform::Palette palette(kLevels, platform::kBlack);
    for (int i = 0; i < count && i < kLevels; ++i) {
        const int alpha = i < alphaCount ? alphas[i] : kOpaque;
        palette[i] = {OnWhite(colors[i].red, alpha), OnWhite(colors[i].green, alpha),
                      OnWhite(colors[i].blue, alpha)};
    }
    return palette;
}

std::optional<Bitmap> Create(png_structp png, png_infop info, const Header& header, Form form) {
    const Size size{static_cast<int32_t>(header.width), static_cast<int32_t>(header.height)};
    if (form == Form::Indexed) return Bitmap::Create(size, 8, PaletteOnWhite(png, info, header.transparent));
    if (form == Form::Color || form == Form::ColorAlpha) return Bitmap::Create(size, 24);
    // One bit of grey is black and white.
    if (form == Form::Gray && header.depth == 1) return BlackAndWhiteBitmap(size);
    return GrayBitmap(size);
}

// Rows with alpha are read aside, then laid on white into the picture.
void LayOnWhite(Bitmap& picture, const std::vector<uint8_t>& pixels, int channels) {
    const size_t stride = size_t(picture.Width()) * channels;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* from = pixels.data() + y * stride;
        uint8_t* to = picture.Row(y).data();
        for (int32_t x = 0; x < picture.Width(); ++x, from += channels) {
            const int alpha = from[channels - 1];
            for (int c = 0; c < channels - 1; ++c) *to++ = OnWhite(from[c], alpha);
        }
    }
}

std::optional<Bitmap> Decode(png_structp png, png_infop info, Reading& reading) {
    png_set_read_fn(png, &reading, ReadBytes);
    Header header;
    if (!ReadHeader(png, info, header) || !IsPossibleSize(header.width, header.height)) return std::nullopt;
    const Form form = FormFor(header);
    std::optional<Bitmap> picture = Create(png, info, header, form);
    const bool rowByRow = form == Form::Color && header.interlace == PNG_INTERLACE_NONE;
    if (!picture || !Ask(png, info, form, header.depth, rowByRow)) return std::nullopt;
    if (rowByRow) {
        std::vector<uint8_t> row(size_t{header.width} * 3);
        return ReadRgbRows(png, *picture, row.data()) ? std::move(picture) : std::nullopt;
    }

    const bool hasAlpha = form == Form::GrayAlpha || form == Form::ColorAlpha;
    const int channels = png_get_channels(png, info);
    std::vector<uint8_t> withAlpha(hasAlpha ? size_t{header.width} * header.height * channels : 0);
    std::vector<png_bytep> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y)
        rows[y] = hasAlpha ? withAlpha.data() + y * size_t{header.width} * channels : picture->Row(y).data();
    if (!ReadRows(png, rows)) return std::nullopt;
    if (hasAlpha) LayOnWhite(*picture, withAlpha, channels);
    return picture;
}

}  // namespace

std::optional<Bitmap> DecodePng(ByteSpan file) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Silent);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Reading reading{file};
    std::optional<Bitmap> picture = info ? Decode(png, info, reading) : std::nullopt;
    png_destroy_read_struct(&png, &info, nullptr);
    return picture;
}

}  // namespace still
