/*
 * Checks how DrawChar places, styles, colours and clips glyphs, mostly by comparing the ink of one
 * drawing with that of another. GoogleTest builds a new fixture for each test, which reopens the
 * fonts and resets the device's font and size. That also restores the face table, which is shared
 * by the whole program and which one test empties. InkOf clears the surface before it draws and
 * gives its box relative to the drawing point, so expected boxes need no offset.
 */
#include <gtest/gtest.h>

#include "memory_device.h"
#include "program_fonts.h"
#include "raster/font/font_settings.h"

namespace {

constexpr DeviceColor kRed = 0xFF0000, kBlue = 0x0000FF;
constexpr Point kMiddle{100, 100};

class RecordingHook : public DcTextHOOKER {
public:
    // Returning true tells DrawChar that the hook has dealt with the character. Here only 'h' is
    // taken, so other characters go on to be drawn.
    bool DrawText(Point at, const TextState&, char16_t code, Flags<TextFlag> flags) override {
        log += (code == 0 ? '0' : static_cast<char>(code)) + std::to_string(at.x) +
               (flags.Has(TextFlag::MetricsStale) ? "! " : " ");
        return code == 'h';
    }
    void Hold() override {}
    void Flush() override { log += "flush "; }
    void Release() override {}

    std::string log;
};

class DrawChar : public testing::Test {
protected:
    DrawChar() {
        OpenProgramFonts();
        device_.SetTextFont(kSongKey, 0x9619E00A);
        device_.SetCharSize(41, 41);
    }

    // The box of the ink, from the drawing point.
    Box InkOf(char16_t code) {
        device_.Clear();
        device_.DrawChar(kMiddle, code);
        return device_.InkedBox().value_or(Box::Between(kMiddle, kMiddle)).Moved(-kMiddle);
    }

    std::vector<std::string> PictureOf(char16_t code) {
        InkOf(code);
        return device_.Picture();
    }

    // Allows one pixel on each side, since an outline that is turned or bent is rounded afresh.
    static testing::AssertionResult Near(const Box& a, const Box& b) {
        const Point first = a.First() - b.First(), last = a.Last() - b.Last();
        if (std::max({std::abs(first.x), std::abs(first.y), std::abs(last.x), std::abs(last.y)}) <= 1) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << a.x1 << "," << a.y1 << " to " << a.x2 << "," << a.y2;
    }

    MemoryDevice device_{{200, 200}};
};

TEST_F(DrawChar, TheMatrixIsExactAtQuarterTurnsAndFollowsTheDevice) {
    device_.dpiY = 2 * device_.dpiX;
    // Angles are in ten-thousandths of a degree, so 900000 is a quarter turn. The matrix is in
    // 16.16, and the doubled vertical resolution shows as 0x20000.
    device_.SetTextMatrix(900000, 0);
    EXPECT_EQ(device_.text.textMatrix, (TextMatrix{0, -0x20000, 0x10000, 0}));
    EXPECT_EQ(device_.text.AxisQuarterTurns(), 1);
    EXPECT_FALSE(device_.text.textFlags.Has(TextFlag::Oblique));

    device_.dpiY = device_.dpiX;
    device_.SetTransform({3, 0, 0, 2});
    device_.SetTextMatrix(0, 450000, TextMirror::Horizontal);
    // The tangent of 45 degrees is 1, so the slant term equals the horizontal scale of 3. The
    // mirror negates both and leaves the vertical 2 alone.
    EXPECT_EQ(device_.text.textMatrix, (TextMatrix{-0x30000, 0, -0x30000, 0x20000}));
    EXPECT_TRUE(device_.text.textFlags.HasAll({TextFlag::Mirrored, TextFlag::Oblique}));
    device_.SetTextDirection(TextDirection::TopLeft, 0x8000, {1, 2});
    // The offset {1, 2} is scaled to {3, 4}. The further 62 is half the character size of 41,
    // times 3, which is 61.5, rounded.
    EXPECT_EQ(device_.text.refOffset, (Point{3 + 62, 4}));
    device_.SetTextEffect(5, 2, {1, -1}, 0);
    // The size 2 is scaled by 3 and 2 to whole pixels, but the offset is kept in 24.8: 1 * 3 * 256
    // = 768 and -1 * 2 * 256 = -512.
    EXPECT_EQ(device_.text.effectSize1, (Size{6, 4}));
    EXPECT_EQ(device_.text.effectOffset, (Point{768, -512}));

    // Upright text keeps the aspect truncated, as the device's defaults do: 100 * 65536 / 96 = 68266.7.
    device_.SetTransform({});
    device_.dpiY = 100;
    device_.SetTextMatrix(0, 0);
    EXPECT_EQ(device_.text.textMatrix, (TextMatrix{0x10000, 0, 0, 68266}));
}

TEST_F(DrawChar, NoGlyphReachesBeyondItsCellWithNeighboursAndItsEffects) {
    device_.SetCharSize(16, 16);
    // An outline one pixel wide reaches exactly one pixel, 256 in 24.8, beyond each side of the glyph.
    device_.SetTextEffect(2, 1, {}, 0);
    device_.DrawChar(kMiddle, 'x');
    // From -16 to 32 each way, a pixel more for rounding and one for the outline.
    EXPECT_EQ(device_.text.glyphBox, Rect::Between({-18, -18}, {35, 35}));
}

TEST_F(DrawChar, TheBoxOfAHugeGlyphUnderAHugeTransformIsTheWholePlane) {
    device_.SetTransform({1e6F, 0, 0, 1e6F, 0, 0});
    device_.SetCharSize(INT32_MAX, INT32_MAX);
    device_.SetTextMatrix(450000, 0);
    device_.DrawChar(kMiddle, 'x');
    // The true extent is far beyond 32 bits. It has to stop at the limits, because a wrapped box
    // could be small and cut the glyph away.
    EXPECT_EQ(device_.text.glyphBox, Rect::Between({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}));
}

TEST_F(DrawChar, LettersStandOnABaselineThatTheirClassMayShift) {
    EXPECT_EQ(InkOf('H').y2, 31);
    device_.text.classAdjust = {0, 20, 0, 0};
    EXPECT_EQ(InkOf('H').y2, 31);
    // Only the digit moves, from 31 to 35; the letter above stays on its baseline under the same
    // adjustment.
    EXPECT_EQ(InkOf('1').y2, 35);
    device_.text.classAdjust = {};
    EXPECT_NEAR(InkOf(0x2071).y2, 16, 1);
    EXPECT_NEAR(InkOf(0x2081).y2, 36, 1);
}

// By both kinds of font, and each time for a glyph that has just been drawn another way.
TEST_F(DrawChar, DirectionAndTurnsMoveTheCellAroundThePoint) {
    for (int32_t size : {24, 41}) {
        SCOPED_TRACE(size);
        const int32_t last = size - 1;
        device_.ResetTextAttributes(size, 0);
        device_.SetTextStyle(0, 0, 0);
        const Box ink = InkOf(u'。');

        device_.SetTextDirection(TextDirection::BottomRight);
        // The drawing point is now the last pixel of the cell instead of its first, so the ink
        // moves by size - 1: 40 pixels at size 41.
        EXPECT_EQ(InkOf(u'。'), ink.Moved({-last, -last}));
        device_.SetTextDirection(TextDirection::TopLeft);

        // With y pointing down, a turn to the left takes (x, y) to (y, -x). The right edge becomes
        // the top one: (4, 30)-(10, 36) turns into (30, -10)-(36, -4).
        const Box turned{ink.y1, -ink.x2, ink.y2, -ink.x1};
        device_.SetTextMatrix(kQuarterTurn, 0);
        EXPECT_TRUE(Near(InkOf(u'。'), turned));
        device_.SetTextMatrix(0, 0);
        device_.SetTextStyle(static_cast<uint8_t>(GlyphStyle::QuarterTurn), 0, 0);
        // The style turns the glyph within its cell, not around the drawing point, so the turned
        // box comes back down by size - 1.
        EXPECT_TRUE(Near(InkOf(u'。'), turned.Moved({0, last})));

        device_.SetTextStyle(0, 0, 0);
        const Box bracket = InkOf(u'「');
        device_.SetTextStyle(static_cast<uint8_t>(GlyphStyle::Vertical), 0, 0);
        // In vertical text the bracket turns to the right within its cell, taking (x, y) to (last
        // - y, x), whereas the full stop below stays upright and only moves.
        EXPECT_TRUE(Near(InkOf(u'「'), {last - bracket.y2, bracket.x1, last - bracket.y1, bracket.x2}));
        // The factors are about 0.6 and -0.646 in 16.16. The shift rounds down, so size 41 moves
        // the ink 24 right and 27 up.
        EXPECT_TRUE(Near(InkOf(u'。'), ink.Moved({size * 39322 >> 16, size * -42346 >> 16})));
    }
}

TEST_F(DrawChar, SmallSongTextComesFromTheDotFontsWhichAlsoStandIn) {
    device_.SetCharSize(16, 16);
    const auto dots = PictureOf(u'龍');
    device_.SetTextFont(0x40700000, 0);
    EXPECT_NE(PictureOf(u'龍'), dots);
    // With no faces left, the font that drew differently a moment ago falls back to the dot fonts.
    fontSetFaceTable({});
    EXPECT_EQ(PictureOf(u'龍'), dots);

    device_.SetTextStyle(0, 0, 0x20);
    // This style draws the simplified character in its traditional form, hence the same dots.
    EXPECT_EQ(PictureOf(u'龙'), dots);
    device_.SetCharSize(300, 300);
    EXPECT_GT(InkOf(u'国').Width(), 50);
}

TEST_F(DrawChar, TheHookIsAskedFirst) {
    RecordingHook hook;
    device_.textHook = &hook;
    device_.deviceOriginX = 5;
    for (char16_t code : {u' ', u'\u3000', u'h'}) device_.DrawChar({1, 1}, code);
    device_.DrawChar({900, 1}, 'x');
    EXPECT_EQ(device_.InkedCount(), 0);
    device_.DrawChar({2, 1}, 'k');
    EXPECT_GT(device_.InkedCount(), 0);
    // Neither space reaches the hook. The origin of 5 is added to x, so 'h' is logged at 6, and
    // with no ink as the hook took it. The character off the surface is reported as code 0 at 905.
    // 'k' is refused by the hook, which is then flushed before the device draws.
    EXPECT_EQ(hook.log, "h6! 0905 k7 flush ");
}

TEST_F(DrawChar, LayersAreDrawnInOrderInTheirColours) {
    const Box plain = InkOf('I');
    const Point inside = kMiddle + plain.AsRect().Center();
    device_.SetTextColors({kRed, kBlue, kNoColor, 0});

    device_.SetTextEffect(0x0126, 0, {20, 10}, 0);
    // The box grows by exactly the offset of the blue layer, while the red one stays at the
    // drawing point.
    EXPECT_EQ(InkOf('I').Last(), (plain.Last() + Point{20, 10}));
    EXPECT_EQ(device_.At(inside.x, inside.y), kRed);
    EXPECT_EQ(device_.At(inside.x + 20, inside.y + 10), kBlue);

    device_.SetTextEffect(7, 0, {60, 0}, 0);
    InkOf('I');
    EXPECT_EQ(device_.At(inside.x, inside.y), kRed);
    EXPECT_EQ(device_.At(inside.x + 61, inside.y), kBlue);
    // Halfway along the 60 pixels the shade is halfway from red to blue, so the blue byte is near
    // 0x80.
    EXPECT_NEAR(device_.At(inside.x + 30, inside.y) & 0xFF, 0x80, 0x18);

    device_.SetTextEffect(7, 1, {}, 0);
    EXPECT_TRUE(Near(InkOf('I'), plain.Inflated(1, 1)));

    // No colour; no such kind; no such colour; no colour to shade towards.
    for (uint32_t layers : {0x41, 0x12, 0x81, 0x67}) {
        device_.SetTextEffect(layers, 1, {5, 5}, 1);
        InkOf('I');
        EXPECT_EQ(device_.InkedCount(), 0) << layers;
    }
}

TEST_F(DrawChar, ClippingShowsThePixelsOfTheWholeGlyph) {
    MemoryDevice whole({300, 300});
    for (MemoryDevice* device : {&whole, &device_}) {
        device->SetCharSize(280, 280);
        device->SetTextEffect(9, 2, {7, -9}, 0);
        // A glyph of 280 on a surface of 200, started at (-70, -60), is cut on all four sides. Its
        // pixel (x, y) must match (x + 70, y + 60) of the whole one.
        device->DrawChar(device == &whole ? Point{} : Point{-70, -60}, u'永');
    }
    for (int32_t y = 0; y < 200; ++y) {
        for (int32_t x = 0; x < 200; ++x)
            ASSERT_EQ(device_.At(x, y), whole.At(x + 70, y + 60)) << x << ", " << y;
    }
}

TEST_F(DrawChar, MarginsLengthenAGlyphWithoutThickeningIt) {
    constexpr char16_t kBracket = 0x23F4;
    // Counts the inked rows down the right edge of the bracket, which gives the thickness of its
    // serif. InkOf's box is moved back to surface coordinates for the lookup.
    const auto serifRows = [&] {
        const Box ink = InkOf(kBracket).Moved(kMiddle);
        int rows = 0;
        while (device_.IsInked(ink.x2, ink.y1 + rows)) ++rows;
        return rows;
    };
    device_.SetCharSize(41, 99);
    const int scaled = serifRows();
    // The ratio of height to width in 128ths, less the 128 of an unstretched glyph: 12672 / 41 is
    // 309, which leaves 181.
    fontGlyphMargins = {0, (99 << 7) / 41 - 128};
    EXPECT_LT(serifRows(), scaled);
    EXPECT_GT(InkOf(kBracket).Height(), 94);
    // The margins are global and the fixture does not reset them, so they would carry over into
    // later tests.
    fontGlyphMargins = {};
}

TEST_F(DrawChar, WarpsBendTheOutline) {
    const Box plain = InkOf('H');
    // Swapping x and y mirrors the outline across the diagonal. The drawing point (100, 100) lies
    // on it, so the relative box only has its coordinates exchanged.
    device_.PushTransform([](Point& point) { std::swap(point.x, point.y); });
    EXPECT_TRUE(Near(InkOf('H'), {plain.y1, plain.x1, plain.y2, plain.x2}));
}

TEST_F(DrawChar, AnySizeAngleOrEffectIsSafe) {
    device_.SetCharSize(0, -5);
    EXPECT_EQ(device_.text.charHeight, 1);
    MemoryDevice small({8, 8});
    small.SetTextColors({kRed, kBlue, kRed, kBlue});
    // The loop expects only that each call returns. The sizes and amounts reach both ends of the
    // 32-bit range, where sums and products overflow most easily.
    for (int32_t size : {0, 20, 100000, INT32_MAX}) {
        for (int32_t amount : {INT32_MIN, 900000, INT32_MAX}) {
            for (uint32_t layers : {1, 0x110C06, 7}) {
                small.SetCharSize(size, size);
                small.SetTextMatrix(amount, amount);
                small.SetTextDirection(TextDirection::BottomRight, amount, {1, amount});
                small.SetTextEffect(layers, size, {amount, size}, amount);
                small.DrawChar({size, 0}, u'中');
                small.ResetTextAttributes(0, 0);
                small.DrawChar({-size / 2, -size / 2}, u'中');
                small.DrawChar({-size / 2, -size / 2}, 0x3401);
            }
        }
    }
    // The loop leaves ink behind, which would count towards the 64 below.
    small.Clear();
    small.SetCharSize(100000, 100000);
    small.DrawChar({-50000, -50000}, u'■');
    // The square is centred on the surface's corner and far larger than it, so all 8 * 8 pixels
    // must be inked.
    EXPECT_EQ(small.InkedCount(), 64);
}

}  // namespace
