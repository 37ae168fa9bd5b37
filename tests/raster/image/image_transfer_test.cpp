/*
 * Draws small pictures of letters through the image calls of a memory device and reads the result
 * back as letters. LetterImage encodes the rows and hands them over in bands from the bottom up,
 * between the begin and end calls; Letters turns the greys on the device back into characters. The
 * later tests do the same for tiled images, and for tiles that a callback draws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kernel_testing.h"

namespace {

// An image given as rows of letters, each letter a grey of its own code.
struct LetterImage {
    SourceImage source;
    // Three bytes more than ImageRowBytes gives, so rows are not packed and a reader that ignores
    // the stride soon shows the wrong letters.
    size_t stride;
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> palette;

    explicit LetterImage(const Rows& rows, ImageFormat format = ImageFormat::Indexed8)
        : source{{static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size())}, format},
          stride(ImageRowBytes(format, source.size.width) + 3),
          bytes(stride * rows.size()) {
        // Entry n is the grey with n in all three colour bytes: 'a' is 97 and becomes 0x616161.
        // The formats with whole colours get the same byte repeated, so every format shows the
        // same grey whatever its byte order.
        for (uint32_t grey = 0; grey < 200; ++grey) palette.push_back(grey * 0x010101);
        source.palette = palette;
        // This is 0 for one-bit images, so fill_n writes nothing for them. Their bits start at 0,
        // which is '#', and only '.' sets a bit.
        const size_t size = BitsPerPixel(format) / 8;
        for (size_t y = 0; y < rows.size(); ++y) {
            const auto row = std::span(bytes).subspan(y * stride, stride);
            for (int32_t x = 0; x < source.size.width; ++x) {
                std::fill_n(row.begin() + x * size, size, rows[y][x]);
                if (format == ImageFormat::Mono && rows[y][x] == '.') gkSetBitRun(row, x, x);
            }
        }
    }

    // In bands of `rows`, from the bottom up.
    template <class Put>
    void ForEachBand(int32_t rows, Put put) const {
        // Starts at the last multiple of `rows` inside the image. Four rows in bands of 1000 make
        // one band at y = 0, whose box reaches past the last row, though its bytes end with the
        // image.
        for (int32_t y = (source.size.height - 1) / rows * rows; y >= 0; y -= rows) {
            put(ImageBand{
                {0, y, source.size.width - 1, y + rows - 1}, stride, ByteSpan(bytes).subspan(y * stride)});
        }
    }

    std::optional<Box> Draw(MemoryDevice& device, const Box& destination, int32_t bandRows = 1000) const {
        const std::optional<Box> wanted = device.BeginImage(destination, source, nullptr);
        // Hands over the whole image even if less or nothing was wanted; the device has to pick
        // out its part.
        ForEachBand(bandRows, [&](const ImageBand& band) { device.PutImageRows(band); });
        device.EndImage();
        return wanted;
    }

    void Tile(MemoryDevice& device, const TilePlacement& placement) const {
        ASSERT_TRUE(device.BeginTiledImage(placement, source));
        ForEachBand(1, [&](const ImageBand& band) { device.PutTiledImageRows(band); });
        device.EndTiledImage();
    }
};

Rows Letters(const MemoryDevice& device) {
    Rows rows = device.Picture();
    for (int32_t y = 0; y < device.height; ++y) {
        for (int32_t x = 0; x < device.width; ++x) {
            // Picture gives 'o' for such a pixel; the low byte of its grey is the code of the
            // letter.
            if (rows[y][x] == 'o') rows[y][x] = static_cast<char>(device.At(x, y));
        }
    }
    return rows;
}

constexpr int32_t kHalfTile = kFix14One / 2;

}  // namespace

TEST(ImageTransfer, ScalesMirrorsAndTurnsInEveryFormatAndBandSize) {
    struct Case {
        Box destination;
        DeviceMatrix matrix;
        Rows expected;
    };
    // Destination corners are inclusive, and swapped corners mirror. Three columns over seven
    // pixels break at 7/3 and 14/3, rounded down to 2 and 4, hence "aabbccc"; over two pixels they
    // break at 0 and 1, so 'a' gets no width. The first matrix sends (x, y) to (1 - y, x), a
    // clockwise quarter turn. In the last case 'a' is 200000000 pixels wide and its row ends at y
    // = 0, so row 0 shows 'a' and the rows below show 'd'.
    const Case cases[] = {
        {{1, 1, 3, 2}, {}, {"....", ".abc", ".def"}},
        {{0, 0, 6, 2}, {}, {"aabbccc", "ddeefff", "ddeefff"}},
        {{0, 0, 1, 0}, {}, {"ef.", "..."}},
        {{2, 0, 0, 1}, {}, {"cba", "fed"}},
        {{0, 1, 2, 0}, {}, {"def", "abc"}},
        {{0, 0, 2, 1}, {0, 1, -1, 0, 1, 0}, {"da", "eb", "fc"}},
        {{0, 0, 2, 3}, {0, -1, 1, 0, 0, 2}, {"ccff", "bbee", "aadd"}},
        {{-3, -1, 2, 2}, {}, {"bc", "ef"}},
        {{-100000000, -100000000, 499999999, 100000001}, {}, {"aa", "dd", "dd"}},
    };
    for (ImageFormat format : {ImageFormat::Indexed8, ImageFormat::Rgb24, ImageFormat::Quad32}) {
        for (const Case& c : cases) {
            for (int32_t bandRows : {1, 2}) {
                MemoryDevice device(
                    {static_cast<int32_t>(c.expected[0].size()), static_cast<int32_t>(c.expected.size())});
                device.SetTransform(c.matrix);
                LetterImage({"abc", "def"}, format).Draw(device, c.destination, bandRows);
                EXPECT_EQ(Letters(device), c.expected);
            }
        }
    }
}

TEST(ImageTransfer, OneBitImagesKeepTheBlackOfDroppedRows) {
    const LetterImage image({"#.........#", "..#........", "...........", "....#....#."}, ImageFormat::Mono);
    MemoryDevice device({11, 4});
    // Four rows go into two. Each pair is merged so that black wins: "#.........#" and
    // "..#........" give "#.#.......#".
    image.Draw(device, {0, 0, 10, 1});
    image.Draw(device, {10, 2, 0, 3});
    EXPECT_EQ(device.Picture(), (Rows{"#.#.......#", "....#....#.", "#.......#.#", ".#....#...."}));

    // Shifted left by two, the image ends at column 8. It overwrites white as well as black there,
    // while columns 9 and 10 keep the earlier picture.
    image.Draw(device, {-2, 0, 8, 3});
    EXPECT_EQ(device.Picture(), (Rows{"........#.#", "#........#.", "..........#", "..#....#..."}));
}

TEST(ImageTransfer, AsksOnlyForWhatIsVisible) {
    const LetterImage image(Rows(100, std::string(100, 'a')));
    MemoryDevice device({20, 10});
    // The image is doubled, so device columns 0 to 19 lie 50 to 69 pixels into it and need source
    // columns 25 to 34. Mirrored, they lie 149 down to 130 pixels in and need 74 down to 65.
    EXPECT_EQ(image.Draw(device, {-50, -20, 149, 179}), (Box{25, 10, 34, 14}));
    EXPECT_EQ(image.Draw(device, {149, -20, -50, 179}), (Box{65, 10, 74, 14}));
    EXPECT_EQ(image.Draw(device, {20, 0, 40, 9}), std::nullopt);
    EXPECT_EQ(device.BeginImage({0, 0, 9, 9}, {{0, 5}}, nullptr), std::nullopt);

    device.Clear();
    device.SetTransform({0.8f, 0.6f, -0.6f, 0.8f});
    const Box turned = *image.Draw(device, {-50, -50, 49, 49});
    // For a turned image the box may be larger than what is seen, but must stay under 80 per cent
    // of the image; the next check shows that it still covers every pixel.
    EXPECT_LT(turned.Width() * turned.Height(), 100 * 100 * 4 / 5);
    EXPECT_EQ(Letters(device), Rows(10, std::string(20, 'a')));
}

TEST(ImageTransfer, AShortBandDrawsOnlyTheRowsThatAreThere) {
    const LetterImage image({"ab", "cd"});
    MemoryDevice device({2, 2});
    device.BeginImage({0, 0, 1, 1}, image.source, nullptr);
    // The box claims two rows, but the second has only its first byte. An incomplete row is left
    // out altogether, even the pixel that is there.
    device.PutImageRows({{0, 0, 1, 1}, image.stride, ByteSpan(image.bytes).first(image.stride + 1)});
    EXPECT_EQ(Letters(device), (Rows{"ab", ".."}));
}

TEST(ImageTransfer, ARowLongerThanARecordStillArrives) {
    MemoryDevice device({60000, 2});
    // One device row is 60000 pixels, or 180000 bytes at three bytes each, made from two source
    // pixels.
    LetterImage({"ab"}, ImageFormat::Rgb24).Draw(device, {0, 0, 59999, 1});
    EXPECT_EQ(Letters(device), Rows(2, std::string(30000, 'a') + std::string(30000, 'b')));
}

TEST(ImageTransfer, ATurnedImageCoversItsParallelogramAndNothingElse) {
    // The last and brightest palette entry, which the turned image is expected to show as
    // kDeviceWhite.
    const char brightest = static_cast<char>(199);
    const LetterImage image({"ab", {'c', brightest}});
    const DeviceColor colors[2][2] = {{0x616161, 0x626262}, {0x636363, kDeviceWhite}};
    constexpr DeviceColor kBackground = 0x008000;
    for (int degrees = 15; degrees < 360; degrees += 30) {
        const float c = std::cos(AngleToRadians(degrees * kOneDegree)),
                    s = std::sin(AngleToRadians(degrees * kOneDegree));
        MemoryDevice device({64, 64});
        device.Clear(kBackground);
        device.SetTransform({c, s, -s, c, 32, 32});
        image.Draw(device, {-24, -16, 24, 16}, 1);
        for (int i = 0; i < 64 * 64; ++i) {
            const int dx = i % 64 - 32, dy = i / 64 - 32;
            // Turns the pixel back into the image's own frame, where the edges lie at 24 and 16
            // from the centre and the four colours meet on the axes. Pixels within 2 of any of
            // these lines are skipped, as rounding decides them.
            const double x = dx * c + dy * s, y = dy * c - dx * s;
            const double outside = std::max(std::abs(x) - 24, std::abs(y) - 16);
            if (std::min({std::abs(outside), std::abs(x), std::abs(y)}) < 2) continue;
            ASSERT_EQ(device.At(i % 64, i / 64), outside > 0 ? kBackground : colors[y > 0][x > 0])
                << degrees << " at " << i;
        }
    }
}

TEST(TiledImage, LaysGridsAndBricksThatTurnWithThePage) {
    struct Case {
        TilePlacement placement;
        Rows expected;
        PageOrientation orientation = PageOrientation::Upright;
    };
    const Box area{0, 0, 4, 3};
    // Origins and shifts are fractions of a tile: a whole tile changes nothing, and half of a 4 by
    // 2 tile moves the grid by 2 and 1. One half shift moves every second row of tiles; with both
    // set, every second column moves instead. A size of 0 or less counts as one pixel, which shows
    // 'd'. As the page turns, the corner with 'a' goes to the top right, the bottom right and then
    // the bottom left of the area.
    const Case cases[] = {
        {{area, {kFix14One, -1}, {2, 2}}, {"ababa", "cdcdc", "ababa", "cdcdc"}},
        {{area, {kHalfTile, kHalfTile}, {4, 2}}, {"ddccd", "bbaab", "ddccd", "bbaab"}},
        {{area, {}, {2, 2}, kHalfTile}, {"ababa", "cdcdc", "babab", "dcdcd"}},
        {{area, {}, {2, 2}, kHalfTile, kHalfTile}, {"abcda", "cdabc", "abcda", "cdabc"}},
        {{area, {}, {0, -5}}, Rows(4, "ddddd")},
        {{area, {}, {2, 1 << 30}}, Rows(4, "ababa")},
        {{area, {}, {2, 2}}, {"acaca", "bdbdb", "acaca", "bdbdb"}, PageOrientation::QuarterTurn},
        {{area, {}, {2, 2}}, {"cdcdc", "ababa", "cdcdc", "ababa"}, PageOrientation::HalfTurn},
        {{area, {}, {2, 2}}, {"bdbdb", "acaca", "bdbdb", "acaca"}, PageOrientation::ThreeQuarterTurn},
    };
    for (const Case& c : cases) {
        MemoryDevice device({5, 4});
        device.pageOrientation = c.orientation;
        LetterImage({"ab", "cd"}).Tile(device, c.placement);
        EXPECT_EQ(Letters(device), c.expected);
    }
}

TEST(TiledDrawing, PutsTheFrameOnEachTileOverWhiteAndRestoresTheTransforms) {
    for (const auto& [orientation, expected] :
         {std::pair{PageOrientation::Upright, Rows{"###.###.", "........", "#.###.##", "........"}},
          {PageOrientation::QuarterTurn, Rows{".#.#.#.#", "...#...#", ".#.#.#.#", ".#...#.."}}}) {
        MemoryDevice device({8, 4});
        // Neither black nor white, so the picture also shows that the tiles lay down their own
        // white.
        device.Clear(0x123456);
        device.pageOrientation = orientation;
        // This sends every point to the origin and the matrix shifts by 99; if either acted on the
        // tiles, the pattern would be lost.
        device.PushTransform([](Point& p) { p = {}; });
        device.SetTransform({.e = 99});
        // The frame of 40 by 20 shrinks to a tile of 4 by 2, so the line from 100 to 120 covers
        // pixels 0 to 2, ends included. The second row of tiles starts 2 pixels over.
        device.DrawTiled({{0, 0, 7, 3}, {}, {4, 2}, kHalfTile}, {100, 100, 140, 120}, [&] {
            device.DrawThinLine({100, 100}, {120, 100}, kBlack);
        });
        EXPECT_EQ(device.Picture(), expected);
        EXPECT_EQ(device.GetTransform(), DeviceMatrix{.e = 99});
        EXPECT_NE(device.WarpTop(), nullptr);
    }
}

TEST(TiledDrawing, TilesAreNeverSmallerThanAPixel) {
    MemoryDevice device({4, 3});
    SetUnitsPerPixel(device, 1000);
    int tiles = 0;
    // A tile of 1 by 0 is held to one pixel, so the callback runs once for each of the 12 pixels
    // of the area.
    device.DrawTiled({{0, 0, 3, 2}, {}, {1, 0}}, {}, [&] { ++tiles; });
    EXPECT_EQ(tiles, 4 * 3);

    // Also where the pixel at the origin has no logical coordinates.
    tiles = 0;
    device.viewportOrgX = 1 << 30;
    device.deviceOriginX = -(1 << 30);
    device.DrawTiled({{0, 0, 3, 2}, {}, {1, 0}}, {}, [&] { ++tiles; });
    EXPECT_EQ(tiles, 4 * 3);
}
