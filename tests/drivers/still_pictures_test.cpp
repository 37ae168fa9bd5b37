// Pictures written by other programs come out as a reference decoder shows them.
#include <gtest/gtest.h>

#include <charconv>

#include "draw/cache/image_cache.h"
#include "draw/picture/picture_info.h"
#include "draw/support/surface.h"
#include "drivers/picture_drivers.h"
#include "platform/resources/resource_library.h"
#include "support/files.h"
#include "support/png.h"

namespace {

// Pixels 0x00RRGGBB from a binary PPM file (P6, 255 levels).
struct Reference {
    // Rows lie from the top down without padding, so the pixel at x, y is pixels[y * size.width +
    // x].
    Size size;
    std::vector<uint32_t> pixels;

    static Reference Read(const std::filesystem::path& path) {
        const std::vector<uint8_t> bytes = ReadHostFile(path);
        const std::string_view text = platform::AsText(bytes);
        Reference reference;
        size_t at = 2;  // after "P6"
        const auto number = [&] {
            // Each call moves at past whitespace and then past the digits, so successive calls
            // walk through the header. A comment line starting with # would give 0 and leave at
            // where it is, so the references must have none.
            at = text.find_first_not_of(" \n\r\t", at);
            int32_t value = 0;
            at = std::from_chars(text.data() + at, text.data() + text.size(), value).ptr - text.data();
            return value;
        };
        // Braces evaluate their items from left to right, which makes the first number the width
        // and the second the height.
        reference.size = {number(), number()};
        number();  // the levels
        // Exactly one whitespace byte parts the levels from the pixels. Skipping every whitespace
        // byte here would swallow pixel bytes that happen to be 10 or 32.
        ByteReader rows(ByteSpan(bytes).subspan(at + 1));
        for (int64_t i = 0; i < int64_t{reference.size.width} * reference.size.height; ++i) {
            const ByteSpan rgb = rows.Bytes(3);
            reference.pixels.push_back(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
        }
        return reference;
    }
};

// The name serves twice: as the file under stills and, with .ppm added, as its reference. An entry
// with a name alone expects Rgb24 and the very pixels of the reference.
struct Case {
    const char* name;
    ImageFormat format = ImageFormat::Rgb24;  // as the reader reports it
    int tolerance = 0;                        // in any channel
};

// The JPEG cases allow for the rounding of another decoder's colour conversion and smoothing of chroma.
constexpr int kJpeg = 2;
// Readers widen 5 bits to 8 by repeating the top bits or by rounding v * 255 / 31.
constexpr int kFiveBits = 1;

using enum ImageFormat;
// The order also fixes a picture's place on the contact sheet, where the index gives column and
// row.
constexpr Case kCases[] = {
    // TIFF: layouts and compressions.
    {"strips_none.tif"},
    {"strips_lzw.tif"},
    {"planar_lzw.tif"},
    {"tiles_packbits.tif"},
    {"tiles_zip.tif"},
    {"tiles_jpeg.tif", Rgb24, kJpeg},
    {"jpeg_ycbcr.tif", Rgb24, kJpeg},
    {"jpeg_rgb.tif", Rgb24, kJpeg},
    {"jpeg_cmyk.tif", Rgb24, kJpeg},
    {"old_jpeg.tif", Rgb24, kJpeg},
    // TIFF: depths and photometrics.
    {"rgb16.tif"},
    {"rgb16_msb.tif"},
    {"gray16.tif", Indexed8},
    {"gray1.tif", Mono},
    {"gray2.tif", Indexed8},
    {"gray4.tif", Indexed8},
    {"gray_alpha.tif", Indexed8},
    {"palette.tif", Indexed4},
    // TIFF: every orientation; 5 to 8 are 32 wide and 48 high.
    {"orient1.tif"},
    {"orient2.tif"},
    {"orient3.tif"},
    {"orient4.tif"},
    {"orient5.tif"},
    {"orient6.tif"},
    {"orient7.tif"},
    {"orient8.tif"},
    // JPEG
    {"baseline.jpg", Rgb24, kJpeg},
    {"progressive.jpg", Rgb24, kJpeg},
    {"gray.jpg", Indexed8, kJpeg},
    {"cmyk.jpg", Rgb24, kJpeg},
    // PNG
    {"rgb.png"},
    {"rgb_interlaced.png"},
    {"rgba.png"},
    {"rgb16.png"},
    {"gray16.png", Indexed8},
    {"gray1.png", Mono},
    {"gray_alpha.png", Indexed8},
    {"palette_interlaced.png", Indexed4},
    {"palette_alpha.png", Indexed4},
    // Windows bitmaps and PCX
    {"alpha.bmp"},
    {"os2.bmp"},
    {"rgb.pcx"},
    // Targa
    {"rgb_top.tga"},
    {"rgba.tga"},
    {"colormap.tga", Indexed8},
    {"rgb555.tga", Rgb24, kFiveBits},
    {"gray_alpha.tga", Indexed8},
    {"gray_alpha_rle.tga", Indexed8},
    {"gray_rle.tga", Indexed8},
};

std::filesystem::path Still(const std::string& name) {
    return FixturePath("stills/" + name);
}

class StillPictures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::UseResourceLibrary("run_eng.dll"));
        InstallPictureDrivers();
    }
};

// The largest difference from the reference in any channel of any pixel, or -1 for another size.
int WorstDifference(const platform::Bitmap& picture, Size size, const Reference& reference) {
    // Leaving here also keeps the index below inside reference.pixels, since the loops run over
    // size.
    if (size != reference.size) return -1;
    int worst = 0;
    for (int32_t y = 0; y < size.height; ++y) {
        for (int32_t x = 0; x < size.width; ++x) {
            const uint32_t expected = reference.pixels[y * size.width + x];
            worst = std::max(worst, ColorDistance(picture.Pixel({x, y}).Rgb(), expected));
        }
    }
    return worst;
}

// Each picture is checked in two ways: its decoded pixels against the reference, and the format
// that a separate query reports for the same name and detected type. A failed ASSERT ends the
// whole test, as there is then no picture to compare; a failed EXPECT lets the remaining cases
// run.
TEST_F(StillPictures, ComeOutAsTheReferenceDecoderShowsThem) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SharedImage image = imgCreateImage(Still(c.name).string());
        ASSERT_TRUE(image);
        ASSERT_NE(image->fileType, ImageBuffNODE::kUnreadable);
        const Reference reference = Reference::Read(Still(std::string("reference/") + c.name + ".ppm"));
        EXPECT_EQ(image->naturalSize, reference.size);
        PictureInfo info;
        EXPECT_EQ(imgGetFileInfoByType(info, image->name, PictureType{image->fileType}), PictureStatus::Ok);
        EXPECT_EQ(info.format, c.format);
        const int worst = WorstDifference(image->bitmap, image->size, reference);
        // Another size gives -1, which would pass the tolerance check on the next line.
        EXPECT_GE(worst, 0);
        EXPECT_LE(worst, c.tolerance);
    }
}

TEST_F(StillPictures, AJpegLackingOnlyItsEndMarkerIsWhole) {
    std::vector<uint8_t> bytes = ReadHostFile(Still("baseline.jpg"));
    // A JPEG ends with the two-byte marker FF D9. Cutting it leaves the coded picture complete,
    // provided the fixture has nothing after the marker.
    bytes.resize(bytes.size() - 2);
    const TempFolder folder;
    WriteHostFile(folder / "a.jpg", bytes);
    const SharedImage image = imgCreateImage((folder / "a.jpg").string());
    ASSERT_TRUE(image);
    const int worst =
        WorstDifference(image->bitmap, image->size, Reference::Read(Still("reference/baseline.jpg.ppm")));
    EXPECT_GE(worst, 0);
    EXPECT_LE(worst, kJpeg);
}

// Entries of 15 bits take two bytes each, as the format has them and ffmpeg reads them.
TEST_F(StillPictures, AGreyTargaSkipsAColourMapOfWholeEntries) {
    constexpr uint8_t kEntries = 16, kEntryBits = 15, kFromTheTop = 0x20;
    // The 18 bytes of the header: no id, a colour map present, type 3 for uncompressed grey, 16
    // map entries from 0 on at 15 bits, origin 0, 0, then 2 by 1 pixels of 8 bits.
    std::vector<uint8_t> bytes = {0, 1, 3, 0, 0, kEntries, 0, kEntryBits, 0,
                                  0, 0, 0, 2, 0, 1,        0, 8,          kFromTheTop};
    // At two bytes an entry the map fills 32 bytes. A reader that counted 16 * 15 / 8 = 30 would
    // start the picture two bytes early and find 0xEE in both pixels.
    bytes.insert(bytes.end(), 2 * kEntries, 0xEE);
    bytes.insert(bytes.end(), {0x40, 0xC0});
    const TempFolder folder;
    WriteHostFile(folder / "a.tga", bytes);
    const SharedImage image = imgCreateImage((folder / "a.tga").string());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size, (Size{2, 1}));
    EXPECT_EQ(image->bitmap.Pixel({0, 0}), platform::Color(0x40, 0x40, 0x40));
    EXPECT_EQ(image->bitmap.Pixel({1, 0}), platform::Color(0xC0, 0xC0, 0xC0));
}

// Ours above the reference's, case by case, for people to look at.
TEST_F(StillPictures, ContactSheet) {
    constexpr int32_t kCell = 52, kPerRow = 10;
    // Rounds up: 49 cases give (49 + 9) / 10 = 5 rows, each two cells high.
    const int32_t rows = (std::ssize(kCases) + kPerRow - 1) / kPerRow;
    const Size sheet{kCell * kPerRow, 2 * kCell * rows};
    std::vector<uint32_t> pixels(sheet.width * sheet.height, 0x808080);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        // Case 23 lands in column 3 of row 2, with its corner at 156, 208.
        const Point corner{int32_t(i % kPerRow) * kCell, int32_t(i / kPerRow) * 2 * kCell};
        const SharedImage image = imgCreateImage(Still(kCases[i].name).string());
        const Reference reference =
            Reference::Read(Still(std::string("reference/") + kCases[i].name + ".ppm"));
        for (int32_t y = 0; y < reference.size.height && y < kCell; ++y) {
            for (int32_t x = 0; x < reference.size.width && x < kCell; ++x) {
                const size_t at = (corner.y + y) * sheet.width + corner.x + x;
                // Where the picture is smaller than its reference the grey ground stays, so a
                // difference in size can be seen. A larger picture is cut to the reference's size.
                if (x < image->size.width && y < image->size.height)
                    pixels[at] = image->bitmap.Pixel({x, y}).Rgb();
                pixels[at + kCell * sheet.width] = reference.pixels[y * reference.size.width + x];
            }
        }
    }
    SaveSheet("still_pictures", sheet.width, sheet.height, pixels);
}

}  // namespace
