/*
 * Checks how font keys find faces, how wide characters are, and where they land when drawn. The
 * fixture opens the resource library and the fonts, then draws in black on a white sheet through a
 * memory device. Drawing goes through the device's text hook, or through the kernel when the hook
 * is taken away or declines. Most checks of drawing compare the box around the pixels that are not
 * white.
 */
#include "typeset/fonts/font_registry.h"

#include <gtest/gtest.h>

#include "draw/device/win_dc.h"
#include "platform/resources/resource_library.h"
#include "platform/text/gbk.h"
#include "raster/font/char_metrics.h"
#include "raster/font/font_files.h"
#include "raster/font/font_tables.h"
#include "support/png.h"
#include "typeset/fonts/face_keys.h"
#include "typeset/format/para_format.h"

using platform::Bitmap, platform::Canvas;

namespace {

// From the standard table of Western fonts.
constexpr uint32_t kTimes = 0x05FF0D2A, kTimesBold = 0x08EA5B2A, kHelveticaItalic = 0x9619EA8A,
                   kCourier = 0x52B14F4A;
constexpr uint32_t kOutlined = 2;

// Right and bottom lie one past the last inked pixel, and a blank sheet gives an empty box.
Rect InkBounds(const Bitmap& bitmap) {
    Rect bounds;
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.Pixel({x, y}) != platform::kWhite) bounds = bounds.United({x, y, x + 1, y + 1});
        }
    }
    return bounds;
}

// The largest difference between matching edges, so a limit of 3 holds for all four edges at once.
int32_t Distance(const Rect& a, const Rect& b) {
    return std::max(
        {abs(a.left - b.left), abs(a.top - b.top), abs(a.right - b.right), abs(a.bottom - b.bottom)});
}

class FontRegistry : public testing::Test {
protected:
    void SetUp() override {
        // The order matters: the fonts are opened only if the library was found, and a failure
        // here keeps the test body from running.
        ASSERT_TRUE(platform::UseResourceLibrary("run_eng.dll") && fontOpenAll());
        fontInit();
        Clear();
        device_->SetTextFont(txtDefaultFonts().cjk, txtDefaultFonts().western);
        device_->SetTextColors({0, 0, 0, 0});
    }
    void TearDown() override { fontExit(); }

    void Clear() { Canvas(sheet_).FillRect(sheet_.Bounds(), platform::kWhite); }

    Rect InkOf(char16_t code) {
        Clear();
        // The middle of the sheet leaves room on all sides for characters that are turned or drawn
        // from another corner.
        device_->DrawChar({100, 100}, code);
        return InkBounds(sheet_);
    }

    Rect InkByKernelOf(char16_t code) {
        // Without a hook the device draws the character from its outline. The hook is put back
        // before returning, so later drawing in the same test uses it again.
        DcTextHOOKER* hook = std::exchange(device_->textHook, nullptr);
        const Rect ink = InkOf(code);
        device_->textHook = hook;
        return ink;
    }

    // Declared before device_, which keeps its address and so must be destroyed first.
    Bitmap sheet_ = Bitmap::Create({200, 200}).value();
    std::unique_ptr<WinDC> device_ = dcCreateMemoryDC(&sheet_);
};

TEST(FaceKeys, FollowTheNameListsOrElseWeightAndFamily) {
    const FaceNameLists lists{{"00Ab"}, {"38cc"}, {"002d"}};
    // The name sums are 98, 297 and 300.
    EXPECT_EQ(fontMakeKey({.name = "a"}, lists), 0x41562063u);
    EXPECT_EQ(fontMakeKey({.name = "a", .weight = 350, .family = platform::FaceFamily::Swiss}, lists),
              0x39562663u);
    EXPECT_EQ(fontMakeKey({.name = "abc"}, lists), 0x38AC162Bu);
    EXPECT_EQ(fontMakeKey({.name = "bcd", .weight = 0}, lists), 0x38AC812Eu);
}

TEST_F(FontRegistry, StandardKeysFindTheirFaces) {
    // Compares files, since different keys must lead to different cuts of a family. The face has
    // to be installed, because the result of the search is used at once.
    const auto fileOf = [](std::string_view fullName) {
        return std::ranges::find(fontFaces(), fullName, &FontFACE::fullName)->host->file;
    };
    for (const auto& [key, name] : {std::pair(kTimes, "Times New Roman"),
                                    {kTimesBold, "Times New Roman Bold"},
                                    {kHelveticaItalic, "Arial Italic"},
                                    {kCourier, "Courier New"}}) {
        EXPECT_EQ(fontMatchByKey(key, kScriptAscii)->hostFace->host->file, fileOf(name)) << name;
    }
    EXPECT_EQ(fontFindFaceForChar(txtDefaultFonts().cjk, u'中')->name, platform::kSongFaceName);
    EXPECT_FALSE(fontFindFaceForChar(kStandardFaceKey, u'中')->IsHostFace());
}

// Times has, in 2048ths of the em: A 1479, i 569, and -264 between A and V.
TEST_F(FontRegistry, MeasuresAt256UnitsAndScales) {
    TextState state{.charWidth = 512, .faceKey = txtDefaultFonts().cjk, .fontKey = kTimes};
    // 1479 / 2048 × 256 is 184.9, rounded to 185, and the width of 512 doubles it. In the same way
    // i gives 71 and the kerning -33.
    EXPECT_EQ(vctGetCharWidth('A', state), 2 * 185);
    EXPECT_EQ(vctGetCharWidth('i', state), 2 * 71);
    EXPECT_EQ(vctGetKerning('A', 'V', state), 2 * -33);
    EXPECT_EQ(vctGetCharWidth(u'中', state), 512);
    state.fontKey = kCourier;
    // Courier gives all letters one width and has no kerning.
    EXPECT_EQ(vctGetCharWidth('i', state), vctGetCharWidth('W', state));
    EXPECT_EQ(vctGetKerning('A', 'V', state), 0);
}

TEST_F(FontRegistry, LettersStandOnFourFifthsAndIdeographsFillTheCell) {
    device_->SetCharSize(40, 40);
    // The cell starts at 100, so the baseline is at 100 + 40 × 4 / 5 = 132. The adjustment below
    // moves it down by 4.
    EXPECT_EQ(InkOf('H').bottom, 132);
    device_->text.classAdjust[0] = 180;
    EXPECT_EQ(InkOf('H').bottom, 136);

    device_->SetCharSize(16, 16);
    const Rect ink = InkOf(u'鬱');
    // The ink is unchanged by cutting it to the 16 × 16 cell, so nothing sticks out.
    EXPECT_EQ(ink.Intersected({100, 100, 116, 116}), ink);
    EXPECT_GE(ink.Height(), 15);
}

// Two independent roads: FreeType's glyphs placed by the hook, and the outlines placed by the kernel.
TEST_F(FontRegistry, HintedGlyphsLandWhereTheirOutlinesDo) {
    // Unequal height and width would show up if the two were exchanged on one of the roads.
    device_->SetCharSize(48, 36);
    for (const int32_t degrees : {0, 30, 180}) {
        // Angles are given in ten-thousandths of a degree, so 30 degrees is 300000.
        device_->SetTextMatrix(degrees * 10000, 0);
        for (const uint8_t style : {0x00, 0x01, 0x20}) {
            device_->SetTextStyle(style, 0, 0);
            for (const auto direction : {TextDirection::TopLeft, TextDirection::BottomRight}) {
                device_->SetTextDirection(direction);
                for (const char16_t code : {u'F', u'国', u'。'}) {
                    const Rect hinted = InkOf(code);
                    EXPECT_LE(Distance(hinted, InkByKernelOf(code)), 3)
                        << degrees << " degrees, style " << int{style} << ", corner "
                        << static_cast<int>(direction) << ", code " << int{code};
                }
            }
        }
    }
}

TEST_F(FontRegistry, HookDeclinesWhatAFontCannotShow) {
    // Asks the hook directly, since DrawChar would turn to the kernel after a refusal and hide it.
    const auto takes = [&] {
        return device_->textHook->DrawText({}, device_->text, 'A', device_->text.textFlags);
    };
    EXPECT_TRUE(takes());
    device_->SetTextMatrix(0, 150000);
    EXPECT_FALSE(takes());
    // Sets both angles back to 0, so that the mirror alone causes the refusal.
    device_->SetTextMatrix(0, 0, TextMirror::Horizontal);
    EXPECT_FALSE(takes());
    device_->ResetTextAttributes(INT32_MAX, INT32_MAX);
    EXPECT_FALSE(takes());
    device_->ResetTextAttributes(16, 16);
    device_->SetTextEffect(kOutlined, 1, {}, 0);
    EXPECT_FALSE(takes());
}

TEST_F(FontRegistry, HeldCharactersAppearAtAColourChangeOrTheRelease) {
    device_->textHook->Hold();
    device_->DrawChar({10, 10}, 'A');
    EXPECT_TRUE(InkBounds(sheet_).Empty());
    // The new colour brings out "A", which must appear in its old colour's run, while "B" is held
    // in turn. That is why the ink still ends near 22 and reaches 60 only after the release.
    device_->SetTextColors({0xFF0000, 0, 0, 0});
    device_->DrawChar({50, 10}, 'B');
    EXPECT_NEAR(InkBounds(sheet_).right, 22, 2);
    device_->textHook->Release();
    EXPECT_NEAR(InkBounds(sheet_).right, 60, 2);
}

// Through the hook, or through the kernel with the outlines of the host's faces.
TEST_F(FontRegistry, AnySizeAngleOrEffectIsSafe) {
    // The loop checks nothing but that the calls return. INT32_MIN cannot join the sizes, because
    // -size would overflow.
    for (const int32_t size : {0, -7, 2, 100000, INT32_MAX}) {
        for (const int32_t angle : {0, 300000, INT32_MIN}) {
            for (const uint32_t layers : {1u, 0x2106u, 7u}) {
                device_->ResetTextAttributes(size, size);
                device_->SetTextMatrix(angle, angle / 2);
                device_->SetTextEffect(layers, size, {size, -size}, size);
                for (const char16_t code : std::u16string_view(u"A中，\u2074")) {
                    device_->DrawChar({size / 3, -size / 3}, code);
                    vctGetCharWidth(code, device_->text);
                }
            }
        }
    }
    device_->ResetTextAttributes(40, 40);
    // After all the extremes a plain letter must stand where it did in a fresh device.
    EXPECT_EQ(InkOf('H').bottom, 132);
}

TEST_F(FontRegistry, BracketsInVerticalWritingLieAcrossTheColumn) {
    // The new bitmap is assigned into the same object, so the address that device_ holds stays
    // valid.
    sheet_ = Bitmap::Create({900, 420}).value();
    Clear();
    const auto write = [&](Point at, std::u16string_view text, bool vertical) {
        for (const char16_t code : text) {
            device_->DrawChar(at, code);
            (vertical ? at.y : at.x) += vctGetCharWidth(code, device_->text);
        }
    };
    // Two lines of one and a half times each size add up to 354, so the text ends at 358 on a
    // sheet 420 high.
    int32_t y = 4;
    for (const int32_t size : {12, 14, 16, 20, 24, 32}) {
        device_->SetCharSize(size, size);
        for (const uint32_t face : {txtDefaultFonts().cjk, 0x38600001u}) {
            device_->SetTextFont(face, face == txtDefaultFonts().cjk ? kTimes : kHelveticaItalic);
            write({4, y}, u"Hamburgefonts 123 “春眠不觉晓”，αβγ（处处）。", false);
            y += size * 3 / 2;
        }
    }
    device_->SetTextFont(txtDefaultFonts().cjk, kTimes);
    device_->SetTextStyle(static_cast<uint8_t>(GlyphStyle::Vertical), 0, 0);
    write({850, 4}, u"《春晓》Abc，（孟）「诗」。", true);
    SaveSheet("host_faces", sheet_);

    // The size is still 32, so the cell runs from 100 to 132. An opening bracket lies flat in its
    // lower half, from 116 on, next to the text that follows it; 133 allows one pixel of spill.
    const Rect bracket = InkOf(u'（');
    EXPECT_GT(bracket.Width(), 2 * bracket.Height());
    EXPECT_GE(bracket.top, 116);
    EXPECT_LE(bracket.bottom, 133);
}

}  // namespace
