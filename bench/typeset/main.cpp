// Lays out a justified paragraph of Chinese and English, with kerning and hyphenation.
#include <QGuiApplication>
#include <QTextLayout>
#include <cstdio>
#include <cstdlib>

#include "draw/device/screen.h"
#include "platform/resources/resource_library.h"
#include "rich_text/rich_text.h"
#include "support/ratios.h"
#include "typeset/fonts/font_registry.h"

namespace {

constexpr int32_t kLineWidth = 600;
constexpr int kTextSize = 16;

// Whole passages are added until there are at least `length` code units, then the surplus is cut,
// so the text has exactly that length and may stop in mid-sentence.
CodeString MixedText(size_t length) {
    CodeString text;
    while (text.size() < length) {
        text +=
            u"排版是把文字、图形安排在版面上的工作（见第12章）。Typesetting is the composition of text by "
            u"arranging characters in lines, and hyphenation keeps them even. "
            u"行首不能出现句号，行尾不能是前引号。";
    }
    return text.substr(0, length);
}

Work OurLayout(const CodeString& text) {
    // The inset is added for both sides, which leaves lines of kLineWidth, the width that Qt is
    // given too.
    auto frame = std::make_shared<ShapeTxtFRAME>(Rect{0, 0, kLineWidth + 2 * kFrameInset, 400});
    frame->SetText(rich_text::Story(text).text);
    // The frame's flow is long enough for all of it, so that the whole text is timed.
    if (!frame->Lines() || frame->frameInfo.Attached()->end.section != TextPosition::kNothingLeft) {
        std::fprintf(stderr, "the frame does not hold all %zu characters\n", text.size());
        std::exit(1);
    }
    // The Work shares ownership of the frame, which therefore outlives this function.
    return [frame] {
        // Comes before each Lines(), so that a call times a new layout and not the reading of a
        // finished one.
        txtInvalidateFrame(*frame);
        benchmark::DoNotOptimize(frame->Lines());
    };
}

Work QtLayout(const CodeString& text) {
    QFont font(QStringList{"Liberation Serif", "AR PL UMing CN"});
    font.setPixelSize(kTextSize);
    // The text is converted once, here, and stays out of the timing.
    return [font, string = QString::fromStdU16String(text)] {
        QTextLayout layout(string, font);
        layout.setTextOption(QTextOption(Qt::AlignJustify));
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A line takes up its text when its width is set, so this must precede the next
            // createLine().
            line.setLineWidth(kLineWidth);
        }
        layout.endLayout();
    };
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (!platform::UseResourceLibrary("run_eng.dll") || gdiInitScreen() == ScreenKind::Failed) return 1;
    fontInit();

    const CodeString text = MixedText(20000);
    ReportRatio("layout of 20,000 characters / QTextLayout", OurLayout(text), QtLayout(text), 1);
    // Ten times the text may take at most 12 times as long, so growth much faster than linear
    // misses the target.
    ReportRatio("layout of 20,000 characters / of 2,000", OurLayout(text), OurLayout(MixedText(2000)), 12);
}
