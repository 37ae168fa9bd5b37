// Real files through the readers and importers, the hosts that drive them, and the image cache.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/cache/image_cache.h"
#include "draw/fill/fill.h"
#include "draw/paint/fill_area.h"
#include "draw/picture/image_drawing.h"
#include "draw/picture/picture_info.h"
#include "draw/picture/vector_drawing.h"
#include "draw/support/preview_file.h"
#include "draw/support/surface.h"
#include "drivers/picture_drivers.h"
#include "platform/process/confinement.h"
#include "platform/resources/resource_library.h"
#include "support/files.h"

namespace {

using platform::Color;
using Quarters = std::array<DeviceColor, 4>;

// In the order top left, top right, bottom left, bottom right, the one in which DistanceFrom
// counts its index. All four differ, so a picture flipped or turned puts a wrong colour in some
// quarter.
constexpr Quarters kColorQuarters = {0xC81E1E, 0x1EB428, 0x1428DC, 0xF0E632};
constexpr Quarters kMonoQuarters = {0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

std::string Fixture(const std::string& name) {
    return FixturePath("pictures/" + name).string();
}

// How far the middles of the area's quarters are from these colours.
int DistanceFrom(const Quarters& expected, const platform::Bitmap& bitmap, const Rect& area) {
    // The result is the worst of the four distances, so 0 means that all four samples match
    // exactly.
    int worst = 0;
    for (int i = 0; i < 4; ++i) {
        // The factor is 1 or 3, which gives the points at one and three quarters of each side. An
        // area of 30 x 20 at the origin is sampled at x 7 and 22 and y 5 and 15, well away from
        // the seams, where scaling may blend colours.
        const Point middle{area.left + area.Width() * (1 + i % 2 * 2) / 4,
                           area.top + area.Height() * (1 + i / 2 * 2) / 4};
        worst = std::max(worst, ColorDistance(bitmap.Pixel(middle).Rgb(), expected[i]));
    }
    return worst;
}

class Pictures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::UseResourceLibrary("run_eng.dll"));
        InstallPictureDrivers();
    }

    std::string Write(const std::string& name, ByteSpan bytes) {
        WriteHostFile(folder_ / name, bytes);
        return (folder_ / name).string();
    }
    // A literal passed here ends at its first NUL, so binary contents have to go through the
    // overload for bytes.
    std::string Write(const std::string& name, std::string_view text) {
        return Write(name, platform::AsBytes(text));
    }

private:
    TempFolder folder_;
};

TEST_F(Pictures, EveryFormatComesOutUprightAndInItsColours) {
    using enum ImageFormat;
    // A row names only what differs from the defaults: without more it expects the four colours
    // exactly. The lossy JPEG files, the CMYK file and the grey one are given some room.
    const struct {
        const char* name;
        ImageFormat format;
        Quarters quarters = kColorQuarters;
        int tolerance = 0;
    } cases[] = {
        {"rgb.tif", Rgb24},
        {"cmyk.tif", Rgb24, kColorQuarters, 2},
        {"fax.tif", Mono, kMonoQuarters},
        {"rgb.jpg", Rgb24, kColorQuarters, 6},
        {"rgb.bmp", Rgb24},
        {"palette.bmp", Indexed4},
        {"mono.bmp", Mono, kMonoQuarters},
        {"palette.pcx", Indexed4},
        {"keyed.gif", Indexed4},
        {"rgb.tga", Rgb24},
        {"mono.img", Mono, kMonoQuarters},
        {"rgb.png", Rgb24},
        {"alpha.png", Rgb24, {0xC81E1E, 0x1EB428, 0x1428DC, 0xFFFFFF}},
        {"gray.png", Indexed8, {0x424242, 0x8A8A8A, 0x303030, 0xDBDBDB}, 1},
        // Further layouts of the same formats.
        {"lzw.tif", Rgb24},
        {"planar.tif", Rgb24},
        {"jpeg.tif", Rgb24, kColorQuarters, 6},
        {"jpegmsb.tif", Rgb24, kColorQuarters, 6},
        {"progressive.jpg", Rgb24, kColorQuarters, 6},
        {"rle8.bmp", Indexed4},
        {"palette8.pcx", Indexed4},
        {"interlaced.gif", Indexed4},
        {"rle.tga", Rgb24},
        {"interlaced.png", Indexed4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second size stretches 30 x 20 three times across and squeezes it to three fifths
        // down, so both directions of scaling are met in one load.
        for (Size size : {kNaturalSize, Size{90, 12}}) {
            const SharedImage image = imgCreateImage(Fixture(c.name), size);
            ASSERT_TRUE(image);
            // The natural size stays that of the file, also when the image was made at 90 x 12.
            EXPECT_EQ(image->naturalSize, (Size{30, 20}));
            // The area is taken from the image's own size, so the samples move with the scaling:
            // at 90 x 12 they lie at x 22 and 67 and y 3 and 9.
            EXPECT_LE(DistanceFrom(c.quarters, image->bitmap, Rect::Of(image->size)), c.tolerance);

            PictureInfo info;
            // The question is put with the type that loading settled on, so the two have to agree
            // about the file. The format reported is that of the file.
            EXPECT_EQ(imgGetFileInfoByType(info, image->name, PictureType{image->fileType}),
                      PictureStatus::Ok);
            EXPECT_EQ(info.format, c.format);
        }
    }
}

TEST_F(Pictures, ReadersComeWithTheProgramSoTheyLoadWhileConfined) {
    platform::SetConfined(true);
    // Two types, so that at least one reader is loaded anew.
    const SharedImage bitmap = imgCreateImage(Write("confined.bmp", ReadHostFile(Fixture("rgb.bmp"))));
    const SharedImage png = imgCreateImage(Write("confined.png", ReadHostFile(Fixture("rgb.png"))));
    // This comes before the assertions because a failed ASSERT_TRUE leaves the test at once and
    // would leave confinement on.
    platform::SetConfined(false);
    for (const SharedImage& image : {bitmap, png}) {
        ASSERT_TRUE(image);
        EXPECT_EQ(DistanceFrom(kColorQuarters, image->bitmap, {0, 0, 30, 20}), 0);
    }
}

TEST_F(Pictures, TheHeaderCountsForMoreThanTheExtension) {
    // A reader chosen by the extension would be handed PNG data as a BMP. The exact colours below
    // show that the contents decided.
    const SharedImage image = imgCreateImage(Write("really_png.BMP", ReadHostFile(Fixture("rgb.png"))));
    EXPECT_EQ(DistanceFrom(kColorQuarters, image->bitmap, {0, 0, 30, 20}), 0);
}

TEST_F(Pictures, UnreadableFilesShowTheFallbackPicture) {
    const platform::Bitmap fallback = platform::LoadBitmap(450).value();
    // A reference decoder refuses the damaged ones too.
    std::vector<uint8_t> cutTiff = ReadHostFile(FixturePath("stills/strips_lzw.tif"));
    cutTiff.resize(cutTiff.size() / 2);
    // It ends inside its rows, which the library would make up in grey.
    std::vector<uint8_t> cutJpeg = ReadHostFile(FixturePath("stills/baseline.jpg"));
    cutJpeg.resize(cutJpeg.size() - 150);
    // Of 12 bits a grey.
    constexpr size_t kTgaPixelBits = 16;
    std::vector<uint8_t> oddGrays = ReadHostFile(FixturePath("stills/gray_alpha.tga"));
    // Byte 16 of a TGA header holds the bits per pixel. The rest of the file stays as it was, so
    // the depth alone makes it unreadable.
    oddGrays[kTgaPixelBits] = 12;
    // Each entry fails at another stage: no file, no bytes, no known header, a header with nothing
    // after it, drawings that draw nothing, and data that is undecodable, cut short or of an odd
    // depth.
    for (const std::string& path :
         {Fixture("absent.bmp"), Write("empty.gif", ""), Write("junk.tga", "no picture"),
          Write("cut.gif", "GIF89a"), Write("a.dxf", "0\nEOF"), Write("blank.hgl", "IN;"),
          FixturePath("stills/undecodable.tif").string(), Write("cut.tif", cutTiff),
          Write("cut.jpg", cutJpeg), Write("odd.tga", oddGrays)}) {
        const SharedImage image = imgCreateImage(path);
        // Failure to read is told by the file type, not by a null image: callers get a picture
        // that they can show.
        ASSERT_TRUE(image) << path;
        EXPECT_EQ(image->fileType, ImageBuffNODE::kUnreadable) << path;
        EXPECT_EQ(image->size, (Size{31, 32}));
        // The diagonal stops at 30 because the fallback is 31 wide, one less than its height.
        for (int i = 0; i < 31; ++i) EXPECT_EQ(image->bitmap.Pixel({i, i}), fallback.Pixel({i, i}));
    }
    // Here the result is null and not the fallback: for a name that ends in .md, and for a
    // readable file asked for at an impossible width.
    EXPECT_FALSE(imgCreateImage(Fixture("README.md")));
    EXPECT_FALSE(imgCreateImage(Fixture("rgb.bmp"), {INT32_MAX, 5}));
}

TEST_F(Pictures, DamagedFilesGiveAPictureOrTheFallback) {
    std::vector<std::filesystem::path> pictures;
    for (const char* folder : {"pictures", "stills"}) {
        for (const auto& entry : std::filesystem::directory_iterator(FixturePath(folder))) {
            const std::string extension = entry.path().extension().string();
            // The folders also hold notes and scripts, which are no pictures and could rightly
            // give null.
            if (entry.is_regular_file() && extension != ".md" && extension != ".sh" && extension != ".py")
                pictures.push_back(entry.path());
        }
    }
    for (const std::filesystem::path& path : pictures) {
        const std::vector<uint8_t> sound = ReadHostFile(path);
        // The offsets are 3, 10, 17 and so on up to 73, so the damage falls in the headers and
        // what closely follows them.
        for (size_t at = 3; at < std::min<size_t>(sound.size(), 80); at += 7) {
            std::vector<uint8_t> damaged = sound;
            damaged[at] ^= 0x11;
            // The step of 7 makes the offsets alternate between odd and even: 3 keeps the full
            // length, 10 cuts the file in half, 17 keeps it again. The byte is changed before the
            // cut, while the offset is still sure to be inside.
            damaged.resize(at % 2 ? sound.size() : sound.size() / 2);
            EXPECT_TRUE(imgCreateImage(Write(path.filename(), damaged), {8, 8})) << path << at;
        }
    }
}

TEST_F(Pictures, APreviewStandsInAtNaturalSizeOnlyAndCoversTheImage) {
    const std::string path = Write("a.bmp", ReadHostFile(Fixture("rgb.bmp")));
    // Blue beside red, for an image of 30 x 20.
    Write("a._bp",
          PreviewFile{.size = {2, 1}, .source = {30, 20}, .bytesPerRow = 6, .rows = {255, 0, 0, 0, 0, 255}}
              .Write());
    const SharedImage natural = imgCreateImage(path);
    // The preview's two pixels are spread over 30 columns, so the seam lies between columns 14 and
    // 15. Its rows hold blue, green, red, which makes 255, 0, 0 blue.
    for (const Point at : {Point{0, 0}, Point{14, 10}, Point{0, 19}})
        EXPECT_EQ(natural->bitmap.Pixel(at), Color(0, 0, 255)) << at.x << ',' << at.y;
    for (const Point at : {Point{15, 0}, Point{29, 10}, Point{29, 19}})
        EXPECT_EQ(natural->bitmap.Pixel(at), Color(255, 0, 0)) << at.x << ',' << at.y;
    // At another size the file itself is read, and its four quarters appear in place of the
    // preview's two halves.
    EXPECT_EQ(DistanceFrom(kColorQuarters, imgCreateImage(path, {60, 40})->bitmap, {0, 0, 60, 40}), 0);
}

TEST_F(Pictures, TheKeyColourMakesAMask) {
    const SharedImage image = imgCreateImage(Fixture("keyed.gif"), kNaturalSize, Color::FromRgb(0xF0E632));
    // The key is the colour of the bottom right quarter: the mask is white there and black
    // elsewhere.
    EXPECT_EQ(DistanceFrom({0, 0, 0, 0xFFFFFF}, image->mask, {0, 0, 30, 20}), 0);
    EXPECT_TRUE(imgCreateImage(Fixture("keyed.gif"))->mask.Empty());
}

TEST_F(Pictures, TheCacheFindsBySizeAndKeyAndPurgesWhatIsUnused) {
    const std::string path = Fixture("rgb.bmp");
    const Color key(1, 2, 3);
    ImageBuffLIST cache;
    SharedImage large = cache.FindOrCreate(path, {60, 40}, key);
    EXPECT_FALSE(cache.Find(path, kNaturalSize, {}));
    EXPECT_FALSE(cache.Find(path, {60, 40}, Color(3, 2, 1)));
    // A request without a key accepts an entry made with one, and the case of the path does not
    // matter. The two misses above are thus due to the size alone and to a different key.
    EXPECT_EQ(cache.Find(Fixture("RGB.BMP"), {60, 40}, {}), large);

    const SharedImage natural = cache.FindOrCreate(path, kNaturalSize, {});
    // The natural size and the same size given in numbers find one entry, so the file is not held
    // twice.
    EXPECT_EQ(cache.FindOrCreate(path, {30, 20}, {}), natural);
    // The reverse of the rule above does not hold: an entry made without a key does not serve a
    // request with one.
    EXPECT_FALSE(cache.Find(path, kNaturalSize, key));

    large.reset();
    // Letting go of an image does not drop it from the cache: 2400 and 600 pixels are still
    // counted. Purge then removes the large one, while the other stays because this test still
    // holds it.
    EXPECT_EQ(cache.PixelTotal(), 60 * 40 + 30 * 20);
    cache.Purge();
    EXPECT_EQ(cache.PixelTotal(), 30 * 20);
    EXPECT_EQ(cache.FindAndRemove(path), natural);
    EXPECT_EQ(cache.Count(), 0u);
}

TEST_F(Pictures, PictureFillsTileAFileOfTheBaseFolder) {
    FillSTRUCT fill;
    fill.type = FillKind::Picture;
    fill.imageType = static_cast<int32_t>(PictureType::Png);
    fill.name = "rgb.png";
    // The row offset of 8192 moves the second row by half a cell. Cells of the first row start at
    // x 4 and 20, those of the second at 4 + 8 = 12, which are the places checked below.
    fill.cell.w = 16, fill.cell.h = 8, fill.cell.rowOffset = 8192;
    Surface surface({60, 30});
    // The base folder is given as a path with a file part at its end, here a pattern and further
    // down the plotter file itself.
    ldrSetBaseDir(Fixture("*.*"));
    fillDrawArea(surface.device, {&fill}, Box{4, 4, 55, 25});
    EXPECT_EQ(DistanceFrom(kColorQuarters, surface.bitmap, Rect::At({20, 4}, {16, 8})), 0);
    EXPECT_EQ(DistanceFrom(kColorQuarters, surface.bitmap, Rect::At({12, 12}, {16, 8})), 0);
    // The cell that starts at x 52 would reach 67, but the area ends at 55, so the fill has to be
    // clipped inside a cell.
    EXPECT_EQ(surface.At(56, 10), kDeviceWhite);
    surface.Save("picture_fill");

    fill.imageType = static_cast<int32_t>(PictureType::Hpgl2);
    fill.name = "bars.hgl";
    ldrSetBaseDir(Write(fill.name, "SP2;RA500,1000;SP5;PA500,0;RA1000,1000;"));
    fillDrawArea(surface.device, {&fill}, Box{4, 4, 55, 25});
    // The plot is a red bar from 0 to 500 beside a blue one from 500 to 1000, so the left quarters
    // of the cell are red and the right ones blue.
    EXPECT_EQ(
        DistanceFrom({0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF}, surface.bitmap, Rect::At({20, 4}, {16, 8})),
        0);
    EXPECT_EQ(surface.At(56, 10), kDeviceWhite);
    surface.Save("plotter_fill");

    // No pixels are checked: with these types, and with cells of no size, the calls only have to
    // return.
    for (int32_t type : {4, 0x10002, -1, 77}) {
        fill.imageType = type;
        fill.cell.w = fill.cell.h = 0;
        fillDrawArea(surface.device, {&fill}, Box{4, 4, 55, 25});
    }
    // The setting is kept outside the fixture, so later tests would otherwise still have this
    // test's temporary folder.
    ldrSetBaseDir("");
}

TEST_F(Pictures, AnEpsFileShowsItsTiffPreview) {
    // The first bounding box defers to the one at the end, which gives 70 - 10 = 60 by 60 - 20 =
    // 40. The image takes that size, not the 30 x 20 of its preview.
    const std::string postScript = "%!PS\n%%BoundingBox: (atend)\nshowpage\n%%BoundingBox: 10 20 70.0 60\n";
    const std::vector<uint8_t> tiff = ReadHostFile(Fixture("rgb.tif"));
    ByteWriter eps;
    // The header is 30 bytes long: six fields of four bytes with an eight-byte gap among them
    // would be 32, so count it as five such fields, the gap and the closing two-byte checksum.
    eps.U32(0xC6D3D0C5).U32(30).U32(postScript.size()).Zeros(8).U32(30 + postScript.size()).U32(tiff.size());
    eps.U16(0xFFFF).Text(postScript).Bytes(tiff);

    const SharedImage image = imgCreateImage(Write("a.eps", eps.View()));
    EXPECT_EQ(image->size, (Size{60, 40}));
    EXPECT_EQ(DistanceFrom(kColorQuarters, image->bitmap, {0, 0, 60, 40}), 0);

    Surface surface({4, 4});
    const auto draw = [&](PictureType type, const std::string& path) {
        return ldrDrawFileInRect(surface.device, {0, 0, 3, 3}, type, path);
    };
    EXPECT_EQ(draw(PictureType::Eps, Write("bare.eps", postScript)), PictureStatus::BadFormat);
    EXPECT_EQ(draw(PictureType::Eps, Fixture("absent.eps")), PictureStatus::CannotOpen);
    // The type passed in decides, not the contents: the same file that loaded above finds no
    // driver under this one.
    EXPECT_EQ(draw(PictureType::AdiPlot, image->name), PictureStatus::NoDriver);
    EXPECT_EQ(surface.Picture(), TextPicture(4, "...."));
}

TEST_F(Pictures, APlotterFileIsDrawnUprightAtItsSizeOnPaper) {
    // Two inches by one, in user units of a tenth of an inch.
    const SharedImage image = imgCreateImage(
        Write("a.plt",
              "\x1B%0BIN;IP0,0,2032,1016;SC0,20,0,10;CO\"PD9,9\";sp1;EA20,10;PU1,8.5;LBPD5,5\x03"
              "SP2;PU1,6;RR3,3;SP5;PA8,5;CI3;"
              "SP3;PU12,1;PM0;PD19,1,19,9,12,9;PM1;PU14,3;PD17,3,17,7,14,7;PM2;FP;"
              "SP6;PU1,1;PD;AR1,0,-180;PR1,3;"));
    // At 40 units a millimetre, 2032 x 1016 units are 2 by 1 inches, or 192 x 96 pixels at 96 to
    // the inch. One more each way holds the lines on the far edges.
    ASSERT_EQ(image->size, (Size{193, 97}));
    // Turns user units, with y upwards, into pixels: 192 pixels over 20 units give 9.6 across. The
    // 9.5 down puts y 0 on row 95, just above the last one.
    const auto at = [&](double x, double y) {
        return image->bitmap.Pixel({int(std::lround(x * 9.6)), int(std::lround((10 - y) * 9.5))}).Rgb();
    };
    // In order: the four sides of the frame; the red rectangle; the circle's empty middle and its
    // edge; the polygon's body and the hole its second outline cuts; the top of the half circle,
    // which runs clockwise from 1, 1 over 2, 2 to 3, 1, and the blank below it; then the end of
    // the relative line at 4, 4 and the blank beyond.
    const struct {
        double x, y;
        DeviceColor color;
    } probes[] = {{0, 5, 0x000000},    {20, 5, 0x000000}, {10, 10, 0x000000}, {10, 0, 0x000000},
                  {2, 8, 0xFF0000},    {8, 5, 0xFFFFFF},  {11, 5, 0x0000FF},  {13, 5, 0x00FF00},
                  {15, 5, 0xFFFFFF},   {2, 2, 0xFF00FF},  {2, 0.3, 0xFFFFFF}, {4, 4, 0xFF00FF},
                  {4.5, 4.5, 0xFFFFFF}};
    for (const auto& probe : probes)
        EXPECT_EQ(at(probe.x, probe.y), probe.color) << probe.x << ", " << probe.y;
}

}  // namespace
