/*
 * Draws on small bitmaps and compares the result with pictures written as text or with a plain
 * reckoning made pixel by pixel. Picture turns letters into pixels and Rows turns them back, so a
 * small expected image can be read at a glance. Random data come from generators with fixed seeds,
 * so a failure comes again on the next run. Depths, lengths and starts vary because the canvas
 * takes different paths for them, and these must agree.
 */
#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

namespace platform {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
const std::map<char, Color> kLetters = {
    {'X', kBlack}, {'.', kWhite}, {'r', kRed}, {'g', kGreen}, {'b', kBlue}};

// Rows are separated by '/'.
Bitmap Picture(std::string_view rows, int depth = 32) {
    // Without a '/' the whole text is one row. The height follows from the length: "X../XX." has 7
    // characters and a width of 3, so (7 + 1) / (3 + 1) gives 2 rows. Rows must be equally long.
    const auto width = static_cast<int32_t>(std::min(rows.find('/'), rows.size()));
    Bitmap bitmap =
        Bitmap::Create({width, static_cast<int32_t>(rows.size() + 1) / (width + 1)}, depth).value();
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
        // A row takes width + 1 characters with its separator, so index 5 of "X../XX." is column 5
        // % 4 = 1 of row 5 / 4 = 1.
        if (rows[i] != '/') Canvas(bitmap).SetPixel({i % (width + 1), i / (width + 1)}, kLetters.at(rows[i]));
    }
    return bitmap;
}

std::string Rows(const Bitmap& bitmap) {
    std::string rows;
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        if (y > 0) rows += '/';
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const auto found = std::ranges::find_if(kLetters, [&](auto& row) {
                return row.second == bitmap.Pixel({x, y});
            });
            rows += found == kLetters.end() ? '?' : found->first;
        }
    }
    return rows;
}

// With pattern F0, source CC and destination AA, every operation yields its own truth table.
TEST(Canvas, EveryRasterOperationFollowsItsTruthTableAtEveryDepth) {
    for (const int depth : {1, 4, 8, 24, 32}) {
        const auto filledWith = [depth](uint8_t byte) {
            // 24 pixels fill whole bytes at each of these depths, 3 of them at depth 1, so no byte
            // is covered in part.
            Bitmap bitmap = Bitmap::Create({24, 2}, depth).value();
            std::ranges::fill(bitmap.Bytes(), byte);
            return bitmap;
        };
        for (uint32_t table = 0; table < 256; ++table) {
            Bitmap target = filledWith(0xAA);
            Canvas canvas(target);
            canvas.brush = Brush::Pattern(filledWith(0xF0));
            // Bit n of the three bytes spells n itself, so bit n of the result is entry n of the
            // table and the byte written equals the table. For n = 5 the pattern bit is 1, the
            // source bit 0 and the destination bit 1.
            canvas.Blit(target.Bounds(), filledWith(0xCC), {}, RasterOp{table << 16});
            // The whole row, so that the loops over many pixels at once answer to the table too. The top
            // byte of a 32-bit pixel holds no colour.
            const ByteSpan row = target.View().Row(1);
            for (size_t i = 0; i < row.size(); ++i) {
                if (depth == 32 && i % 4 == 3) continue;
                ASSERT_EQ(row[i], table) << "depth " << depth << " byte " << i;
            }
        }
    }
}

TEST(Canvas, MaskFromAColourKeyLetsTheGroundThroughAtEveryDepth) {
    for (const int depth : {4, 8, 24, 32}) {
        Bitmap image = Picture("grrgggggggrXg", depth), ground = Picture("bbbbbbbbbbbbb.", depth);
        Bitmap mask = Bitmap::CreateMask(image.Extent()).value();
        Canvas source(image), canvas(ground);
        source.backgroundColor = kGreen;
        // Colour drawn onto a mask turns white where it equals the source canvas's background
        // colour and black elsewhere, so the green key comes out white.
        Canvas(mask).Blit(mask.Bounds(), source);
        EXPECT_EQ(Rows(mask), ".XX.......XX.");

        // Under white mask bits the ground is inverted twice by the same green and comes back;
        // under black ones the AND clears it and the last step puts the image there. The AND must
        // therefore stand between the two inversions.
        canvas.Blit({1, 0, 14, 1}, image, {}, RasterOp::SrcInvert);
        canvas.Blit({1, 0, 14, 1}, mask, {}, RasterOp::SrcAnd);
        canvas.Blit({1, 0, 14, 1}, image, {}, RasterOp::SrcInvert);
        EXPECT_EQ(Rows(ground), "bbrrbbbbbbbrX.") << "depth " << depth;
    }
}

TEST(Canvas, MaskBrushTakesTheTwoColoursAndRepeatsFromItsOrigin) {
    Bitmap target = Picture("......../........");
    Canvas canvas(target);
    canvas.textColor = kRed;
    canvas.backgroundColor = kBlue;
    // Black bits take the text colour, white ones the background. Pixel (0, 0) lies 2 columns
    // right of the origin and 1 row above it, so it shows column 2 of the pattern's row 1, a white
    // bit, hence 'b'.
    canvas.brushOrigin = {-2, 1};
    canvas.FillRect({0, 0, 7, 2}, Brush::Pattern(Picture("X../XX.", 1)));
    EXPECT_EQ(Rows(target), "brrbrrb./brbbrbb.");
}

// A rectangle with its right before its left, or its bottom before its top, mirrors the picture,
// and mirroring both area and source cancels out. Shrinking three pixels to one takes the middle
// one. Source columns outside the image leave their share untouched: of columns -1 to 1 spread
// over six pixels, the first two stay white.
TEST(Canvas, StretchesMirrorsAndClips) {
    const struct {
        Rect area, from;
        const char* expected;
    } cases[] = {
        {{0, 0, 6, 2}, {0, 0, 3, 1}, "rrggbb/rrggbb"},
        {{6, 0, 0, 2}, {0, 0, 3, 2}, "bbggrr/XXXXrr"},
        {{1, 0, 4, 2}, {0, 2, 3, 0}, ".rXX../.rgb.."},
        {{3, 0, 0, 1}, {3, 0, 0, 1}, "rgb.../......"},
        {{0, 0, 1, 1}, {0, 0, 3, 1}, "g...../......"},
        {{-3, 0, 3, 1}, {0, 0, 3, 1}, "gbb.../......"},
        {{0, 0, 6, 1}, {-1, 0, 2, 1}, "..rrgg/......"},
        {{0, 0, 6, 2}, {1, 0, 1, 2}, "....../......"},
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0, 3, 1}, "gggggg/gggggg"},
    };
    for (const int sourceDepth : {4, 32}) {
        for (const auto& c : cases) {
            // The area from -3 to 3 would hold rrggbb, of which gbb falls on the target. The
            // largest area is so wide that the whole target lies in its middle third, so it is
            // green throughout.
            Bitmap target = Picture("....../......");
            Canvas(target).Stretch(c.area, Picture("rgb/rXX", sourceDepth), c.from);
            EXPECT_EQ(Rows(target), c.expected);
        }
    }
}

TEST(Canvas, RunsAreCutToTheirLimitAndTheClipAndArePresented) {
    // A run names its first and last pixel, both painted, and its row: {2, 2, 1} is one pixel and
    // {3, 1, 1} none. Row -1 is within the limit but off the bitmap; row 2 is on the bitmap but
    // below the limit.
    const PixelRun runs[] = {{INT32_MIN, INT32_MAX, 0}, {2, 2, 1}, {3, 1, 1}, {0, 4, -1}, {0, 4, 2}};
    for (const int depth : {24, 32}) {
        for (const bool holed : {false, true}) {
            Bitmap target = Picture("...../...../.....", depth);
            Rect presented;
            {
                Canvas canvas(target, [&](const Rect& drawn) { presented = drawn; });
                if (holed) canvas.SetClip(Region(target.Bounds()) - Rect{2, 0, 3, 1});
                canvas.FillRuns(runs, {1, -5, 9, 2}, kRed);
            }
            EXPECT_EQ(Rows(target), holed ? ".r.rr/..r../....." : ".rrrr/..r../.....");
            EXPECT_EQ(presented, (Rect{1, 0, 5, 2}));
        }
    }
}

// Long runs are filled in wide steps, short ones and the ends of long ones in narrower pieces.
TEST(Canvas, RunsOfEveryLengthAndStartPaintExactlyTheirPixels) {
    // The furthest run ends before pixel 80, which leaves ten black pixels to show a store that
    // goes too far.
    constexpr int32_t kWidth = 90;
    for (int32_t start = 0; start < 9; ++start) {
        for (int32_t length = 0; length <= 72; ++length) {
            Bitmap target = Bitmap::Create({kWidth, 1}).value();
            const PixelRun runs[] = {{start, start + length - 1, 0}};
            Canvas(target).FillRuns(runs, target.Bounds(), kRed);
            for (int32_t x = 0; x < kWidth; ++x) {
                const bool inside = x >= start && x < start + length;
                ASSERT_EQ(target.Pixel({x, 0}), inside ? kRed : kBlack)
                    << start << "+" << length << " at " << x;
            }
        }
    }
}

// A run is filled by a few stores that overlap, their number chosen by classes of length up to 64
// pixels, and a longer run by a loop of aligned stores between two others. Each class is met at every
// alignment of its start within a cache line, with the limit cutting either end or neither.
TEST(Canvas, RunsOfEveryLengthAndAlignmentPaintWhatTheLimitLetsThrough) {
    constexpr int32_t kWidth = 240;
    struct Cut {
        int32_t left, right;  // pixels that the limit takes off each end of the run
    };
    constexpr Cut kCuts[] = {{0, 0}, {1, 0}, {0, 1}, {7, 0}, {0, 9}, {3, 17}};
    for (int32_t start = 0; start < 16; ++start) {
        for (int32_t length = 0; length <= 200; ++length) {
            for (const Cut& cut : kCuts) {
                Bitmap target = Bitmap::Create({kWidth, 3}).value();
                // Row 2 lies below the limit, so only row 1 takes the colour.
                const Rect limit{start + cut.left, 0, start + length - cut.right, 2};
                const PixelRun runs[] = {{start, start + length - 1, 1}, {start, start + length - 1, 2}};
                Canvas(target).FillRuns(runs, limit, kRed);
                for (int32_t y = 0; y < 3; ++y) {
                    for (int32_t x = 0; x < kWidth; ++x) {
                        // When the cuts take more than the run has, the limit is crossed and no
                        // pixel is inside: length 10 with the cut {3, 17} gives start + 3 to start
                        // - 7.
                        const bool inside = y == 1 && x >= limit.left && x < limit.right;
                        ASSERT_EQ(target.Pixel({x, y}), inside ? kRed : kBlack)
                            << start << "+" << length << " cut " << cut.left << "," << cut.right << " at "
                            << x << "," << y;
                    }
                }
            }
        }
    }
}

// The truth table applied to each of the 24 colour bits on its own.
uint32_t ByTruthTable(uint32_t table, uint32_t pattern, uint32_t source, uint32_t destination) {
    uint32_t result = 0;
    for (int bit = 0; bit < 24; ++bit) {
        // The three bits form an entry number from 0 to 7. With table 0x5A, pattern 1, source 0
        // and destination 1 select entry 5, which is 0, the exclusive or of pattern and
        // destination.
        const uint32_t index =
            (pattern >> bit & 1) << 2 | (source >> bit & 1) << 1 | (destination >> bit & 1);
        result |= (table >> index & 1) << bit;
    }
    return result;
}

// Long rows go many pixels at a time (turns of 64, then eight at a time; a plain copy in pieces of 512), and
// a mask straight from its bits; a run starts and ends anywhere.
TEST(Canvas, EveryRasterOperationFollowsItsTruthTableOverLongRunsOfAnySource) {
    std::mt19937 random(7);
    const auto noise = [&](Size size, int depth) {
        Bitmap bitmap = Bitmap::Create(size, depth).value();
        for (uint8_t& byte : bitmap.Bytes()) byte = static_cast<uint8_t>(random());
        return bitmap;
    };
    Bitmap tile = noise({8, 1}, 32);
    for (uint32_t& word : tile.Words(0)) word &= 0xFFFFFF;
    const Color text = Color::FromRgb(0x123456), background = Color::FromRgb(0xFEDCBA);
    // 83 is 64 + 2 * 8 + 3 and 109 is 64 + 5 * 8 + 5, so a full row needs wide turns, narrow ones
    // and a remainder; 1283 is two pieces of 512 and 259 more.
    for (const auto& [sourceDepth, width] : {std::pair{1, 83}, {32, 83}, {1, 109}, {32, 109}, {32, 1283}}) {
        const Bitmap source = noise({width, 1}, sourceDepth);
        const auto sourceAt = [&](int32_t x) {
            // The leftmost pixel is the highest bit of its byte: pixel 10 is bit 5 of byte 1.
            return source.IsMask() ? (source.Row(0)[x / 8] >> (7 - x % 8) & 1 ? background : text).Rgb()
                                   : source.Words(0)[x] & 0xFFFFFF;
        };
        for (const int32_t start : {0, 5, 8, 11}) {
            for (uint32_t table = 0; table < 256; ++table) {
                const Bitmap before = noise({width, 1}, 32);
                Bitmap target = before;
                Canvas canvas(target);
                canvas.brush = Brush::Pattern(tile);
                canvas.textColor = text;
                canvas.backgroundColor = background;
                // Unless the start is 0, source and destination begin at different places. With
                // start 5 and width 83, pixels 5 to 80 take source pixels 2 to 77.
                canvas.Blit({start, 0, width - start / 2, 1}, source, {start / 2, 0}, RasterOp{table << 16});
                // The top byte of a 32-bit pixel holds no colour; a copy of words may keep what it holds,
                // but the colours of a mask have none.
                const uint32_t compared = source.IsMask() ? ~0U : 0xFFFFFF;
                for (int32_t x = 0; x < width; ++x) {
                    const bool inside = x >= start && x < width - start / 2;
                    const uint32_t expected =
                        inside ? ByTruthTable(table, tile.Words(0)[x % 8], sourceAt(x - start + start / 2),
                                              before.Words(0)[x])
                               : before.Words(0)[x];
                    // Outside the run all 32 bits must be as before, the top byte too, which
                    // reveals a write beyond either end.
                    ASSERT_EQ(target.Words(0)[x] & (inside ? compared : ~0U), expected)
                        << "from " << sourceDepth << " bits, table " << table << ", start " << start << ", x "
                        << x;
                }
            }
        }
    }
}

// Whole bytes of a mask are combined eight pixels at a time, the bits before and after them one by one.
TEST(Canvas, MaskBitsCombineOneByOneAtAnyStart) {
    std::mt19937 random(3);
    Bitmap mask = Bitmap::CreateMask({70, 1}).value();
    for (uint8_t& byte : mask.Bytes()) byte = static_cast<uint8_t>(random());
    for (const int32_t from : {0, 3, 8, 13}) {
        Bitmap target = Picture(std::string(70, '.'));
        // On a white target the AND leaves the mask itself. From 13, bits 13 to 15 stand before
        // the first whole byte and bits 64 to 69 after the last.
        Canvas(target).Blit({0, 0, 70 - from, 1}, mask, {from, 0}, RasterOp::SrcAnd);
        for (int32_t x = 0; x + from < 70; ++x) {
            const bool set = mask.Row(0)[(x + from) / 8] >> (7 - (x + from) % 8) & 1;
            ASSERT_EQ(target.Pixel({x, 0}), set ? kWhite : kBlack) << "from " << from << " at " << x;
        }
    }
}

TEST(Canvas, BlitsBottomUpRowsThroughARegionAndOntoItself) {
    // Each row has three pixels and a byte of padding. Bottom up, the first four bytes are the
    // lower row; index 9 is beyond the two palette entries and comes out black.
    const uint8_t indexes[] = {0, 1, 9, 0, /**/ 1, 1, 0, 0};
    const Color palette[] = {kRed, kGreen};
    Bitmap target = Picture("..../....");
    Canvas canvas(target);
    canvas.SetClip(Region(target.Bounds()) - Rect{1, 0, 2, 1});
    canvas.Blit(target.Bounds(), ImageView(indexes, {3, 2}, 8, 4, palette, RowOrder::BottomUp));
    EXPECT_EQ(Rows(target), "g.r./rgX.");

    canvas.SetClip({});
    // The picture moves one pixel right over itself. Copied in place from left to right, its first
    // pixel would spread along the row as gggg instead of giving gg.r.
    canvas.Blit({1, 0, 4, 2}, canvas);
    EXPECT_EQ(Rows(target), "gg.r/rrgX");
    // Three rows need at least 2 * 4 + 3 = 11 bytes and there are 8, so the view comes out empty.
    EXPECT_TRUE(ImageView(indexes, {3, 3}, 8, 4).Empty());
}

// Parts many rows tall and few pixels wide are read ahead; what they give is what single rows give.
TEST(Canvas, TallNarrowPartsCombineAsTheirRowsDoOneByOne) {
    std::mt19937 random(1);
    const auto noise = [&](Size size, int depth) {
        Bitmap bitmap = Bitmap::Create(size, depth).value();
        for (uint8_t& byte : bitmap.Bytes()) byte = random();
        return bitmap;
    };
    // Gives -4 to length + 3, so a rectangle may be mirrored, empty or partly outside.
    const auto near = [&](int32_t length) { return static_cast<int32_t>(random() % (length + 8)) - 4; };
    for (const int depth : {1, 4, 8, 24, 32}) {
        for (const int sourceDepth : {1, 8, 32}) {
            const Bitmap source = noise({13, 40}, sourceDepth), brush = noise({8, 8}, sourceDepth);
            for (uint32_t table = 0; table < 256; ++table) {
                const Rect area{near(17), near(30), near(17), near(30)};
                const Rect from{near(13), near(40), near(13), near(40)};
                const RasterOp op{table << 16};
                const Point origin{near(8), near(8)};
                Bitmap whole = noise({17, 30}, depth), byRows = whole;
                const auto draw = [&](Canvas& canvas) {
                    canvas.brush = Brush::Pattern(brush);
                    canvas.brushOrigin = origin;
                    canvas.Stretch(area, source, from, op);
                    canvas.Blit(area, source, from.TopLeft(), op);
                };
                Canvas canvas(whole);
                draw(canvas);
                for (int32_t y = 0; y < byRows.Height(); ++y) {
                    Canvas row(byRows);
                    // With a clip one row high, each pass changes a single row. Both draws keep
                    // their order there, so the rows together must equal the whole.
                    row.SetClip(Rect{0, y, byRows.Width(), y + 1});
                    draw(row);
                }
                ASSERT_TRUE(std::ranges::equal(whole.Bytes(), byRows.Bytes()))
                    << "depth " << depth << " from " << sourceDepth << " table " << table;
            }
        }
    }
}

TEST(Canvas, LinesLeaveOutTheirLastPixel) {
    Bitmap target = Picture("......../......../........");
    Canvas canvas(target);
    canvas.DrawLine({0, 0}, {2, 2}, {kRed});
    canvas.DrawLine({7, 2}, {7, 0}, {kBlue});
    // Three pixels on and three off cover 0 to 2 and 6; pixel 7, the end of the line, keeps the
    // blue drawn before.
    canvas.DrawLine({0, 2}, {7, 2}, {kBlack, Pen::Style::Dotted});
    EXPECT_EQ(Rows(target), "r......./.r.....b/XXX...Xb");
}

TEST(Canvas, AnyCoordinatesStayWithinTheClip) {
    std::mt19937 random(1);
    const auto any = [&] {
        constexpr int32_t kValues[] = {INT32_MIN, INT32_MIN + 1, -70000,        -3,       0, 1, 2,
                                       5,         70000,         INT32_MAX - 1, INT32_MAX};
        return kValues[random() % std::size(kValues)];
    };
    const auto anyRect = [&] { return Rect{any(), any(), any(), any()}; };
    const Bitmap source = Picture("XXX/XXX", 1);
    Bitmap target = Picture("..../..../....");
    Canvas canvas(target);
    // Just (1, 1) and (2, 1) are open. The source is black throughout, so anything drawn past the
    // clip would show on the white ground.
    canvas.SetClip(Rect{1, 1, 3, 2});
    for (int i = 0; i < 3000; ++i) {
        canvas.brushOrigin = {any(), any()};
        canvas.FrameRect(anyRect(), Brush::Pattern(source));
        canvas.Blit(anyRect(), source, {any(), any()});
        canvas.Stretch(anyRect(), source, anyRect());
        canvas.DrawLine({any(), any()}, {any(), any()}, {});
        canvas.FillMask(anyRect(), source, {any(), any()}, kBlack);
    }
    EXPECT_EQ(Rows(target), "..../.XX./....");
    EXPECT_FALSE(Bitmap::Create({INT32_MAX, 1}) || Bitmap::Create({30000, 30000}) ||
                 Bitmap::Create({-1, -1}));
}

}  // namespace
}  // namespace platform
