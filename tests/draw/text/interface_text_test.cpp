/*
 * Measures and draws interface captions that mix single-byte letters with Chinese characters. The
 * fixture opens the program's fonts and fills a memory bitmap with grey paper; txtWinTextOut then
 * draws on it, and AreaOf finds the box around the pixels of one colour. Comparing these boxes
 * shows where a caption lies without depending on the shape of its letters.
 */
#include "draw/text/interface_text.h"

#include <gtest/gtest.h>

#include "draw/device/screen.h"
#include "draw/device/win_dc.h"
#include "platform/fonts/plain_text.h"
#include "platform/text/gbk.h"
#include "platform/ui/headless/headless_display.h"
#include "program_fonts.h"
#include "support/png.h"

namespace {

constexpr DeviceColor kPaper = 0xC0C0C0;
constexpr DeviceColor kRed = 0xFF0000;

class InterfaceText : public testing::Test {
protected:
    InterfaceText() {
        OpenProgramFonts();
        device_->FillBox(device_->SurfaceBox(), {WriteMode::Copy, kPaper});
    }

    Rect AreaOf(DeviceColor color) const {
        Rect area;
        for (int32_t y = 0; y < kSize.height; ++y) {
            for (int32_t x = 0; x < kSize.width; ++x) {
                if ((bitmap_.Words(y)[x] & kDeviceWhite) == color)
                    area = area.United(Rect::At({x, y}, {1, 1}));
            }
        }
        return area;
    }

    static constexpr Size kSize{200, 60};
    platform::HeadlessDisplay display_;
    // The device draws on the bitmap, so the bitmap is declared first and destroyed last.
    platform::Bitmap bitmap_ = platform::Bitmap::Create(kSize).value();
    std::unique_ptr<WinDC> device_ = dcCreateMemoryDC(&bitmap_);
};

TEST_F(InterfaceText, MeasuresSingleBytesInTheHostsFontAndTheRestInTheDotFonts) {
    const int32_t host = platform::TextWidth("&Ok", *platform::InterfaceFont(gdiSystemFontHeight()));
    // The two Chinese characters take 13 pixels each, and the line break between them adds
    // nothing.
    EXPECT_EQ(txtWinTextExtent(*device_, platform::Utf8ToGbk("&O确\n定k"), interfaceFont), host + 2 * 13);
    EXPECT_EQ(txtWinTextExtent(*device_, platform::Utf8ToGbk("a\t确"), interfaceFont), 2 * 13);
    // In font 1 the ampersand has no width: two letters of 8 and one character of 16 give 32.
    EXPECT_EQ(txtWinTextExtent(*device_, platform::Utf8ToGbk("&Ok确"), {1}), 2 * 8 + 16);
}

TEST_F(InterfaceText, CentresAndEtchesACaption) {
    const std::string caption = platform::Utf8ToGbk("Next 下一页");
    const DotTextFlags centred{DotTextFlags::kCopy | DotTextFlags::kCenter | DotTextFlags::kMiddle};
    txtWinTextOut(*device_, {100, 15}, caption, interfaceFont, centred, kRed);
    const Rect ink = AreaOf(kRed);
    EXPECT_NEAR(ink.Center().x, 100, 1);
    EXPECT_NEAR(ink.Center().y, 15, 1);
    EXPECT_NEAR(ink.Width(), txtWinTextExtent(*device_, caption, interfaceFont), 3);

    txtWinTextOut(*device_, {100, 45}, caption, interfaceFont, centred, kEmbossedText);
    // The shade lies one pixel up and left of the white copy, so from y 15 to y 45 it moves 30 - 1
    // = 29. It leaves the white copy's lower right corner uncovered, which is compared next.
    EXPECT_EQ(AreaOf(kEmbossShade), ink.Moved({-1, 29}));
    EXPECT_EQ(AreaOf(kDeviceWhite).BottomRight(), (ink.BottomRight() + Point{0, 30}));
    SaveSheet("captions", bitmap_);
}

}  // namespace
