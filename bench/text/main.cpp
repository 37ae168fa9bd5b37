// A page of 16-pixel Western and Chinese text by each of the three roads, against QPainter.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "draw/device/win_dc.h"
#include "platform/resources/resource_library.h"
#include "program_fonts.h"
#include "raster/font/char_metrics.h"
#include "support/ratios.h"
#include "typeset/fonts/font_registry.h"
#include "typeset/format/para_format.h"

namespace {

constexpr Size kPage{640, 480};
constexpr int32_t kTextSize = 16;
// A page 480 high holds 480 / 20 = 24 lines.
constexpr int32_t kLinePitch = 20;

// Every line has other ideographs, some 600 on the page.
std::vector<std::u16string> PageOfText() {
    std::vector<std::u16string> lines;
    char16_t ideograph = u'一';
    for (int32_t y = 0; y < kPage.height; y += kLinePitch) {
        // The letter comes from the number of lines so far, A on the first and X on the 24th.
        std::u16string line = u"The quick brown fox, " + std::u16string(1, u'A' + lines.size()) + u" 1998 ";
        // The step is added before the character is appended, and the count carries on from line
        // to line: the first ideograph is U+4E07, the 600th U+5E68, and none comes twice.
        for (int count = 0; count < 25; ++count) line += ideograph += 7;
        lines.push_back(line + u"，。");
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) try {
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const std::vector<std::u16string> lines = PageOfText();

    OpenProgramFonts();
    platform::Bitmap bitmap = platform::Bitmap::Create(kPage).value();
    const auto ours = [&](uint32_t faceKey, uint32_t fontKey = kStandardFontKey) {
        // The device is made anew on each call, as the QPainter is below, so both sides pay for
        // their setup.
        const auto device = dcCreateMemoryDC(&bitmap);
        device->SetCharSize(kTextSize, kTextSize);
        device->SetTextFont(faceKey, fontKey);
        Point at;
        for (const std::u16string& line : lines) {
            for (char16_t code : line) {
                device->DrawChar(at, code);
                at.x += vctGetCharWidth(code, device->text);
            }
            at = {0, at.y + kLinePitch};
        }
    };

    QImage image(kPage.width, kPage.height, QImage::Format_RGB32);
    QFont font("AR PL UMing CN");
    font.setPixelSize(kTextSize);
    font.setStyleStrategy(QFont::NoAntialias);
    const auto theirs = [&] {
        QPainter painter(&image);
        painter.setFont(font);
        int y = kTextSize;
        for (const std::u16string& line : lines) {
            // drawText takes the baseline, so the first line goes to y = 16 and the second to 36;
            // exchange passes the old y and stores the new.
            painter.drawText(0, std::exchange(y, y + kLinePitch), QString::fromStdU16String(line));
        }
    };

    ReportRatio(
        "page of text, dot fonts / QPainter", [&] { ours(kSongKey); }, theirs, 1.5);
    ReportRatio(
        "page of text, vector fonts / QPainter", [&] { ours(kHeiKey); }, theirs, 1.5);

    platform::UseResourceLibrary("run_eng.dll");
    fontInit();
    const DefaultFontKeys keys = txtDefaultFonts();
    ReportRatio(
        "page of text, host faces / QPainter", [&] { ours(keys.cjk, keys.western); }, theirs, 1.5);
} catch (const std::exception& error) {
    // The try block is the whole body of main, so an exception from setup or measurement ends here
    // with status 1.
    return ReportFailure(error);
}
