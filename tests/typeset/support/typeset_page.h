// A text frame drawn with metrics that are easy to reckon with: at the default size of 16, a western
// character or a half-width mark is 8 wide and anything else 16, and "AV" is kerned by -2.
//
// Lines begin at x = 2, the first at y = 4, and follow each other every 24.
#pragma once

#include <map>
#include <ostream>

#include "draw/support/surface.h"
#include "platform/text/gbk.h"
#include "rich_text/rich_text.h"
#include "typeset/layout/glyph_metrics.h"

// While one lives, the typesetter measures with these metrics; afterwards with those it had before.
class FixedMetrics {
public:
    FixedMetrics()
        : before_(txtUseGlyphMetrics({[](char16_t code, const TextState& font) {
                                          const bool halfMark =
                                              font.HalfWidthPunctuation() &&
                                              CodeView(u"，。、：（）「」").find(code) != CodeView::npos;
                                          return code < 0x2000 || halfMark ? font.charWidth / 2
                                                                           : font.charWidth;
                                      },
                                      [](char16_t first, char16_t second, const TextState&) {
                                          return first == u'A' && second == u'V' ? -2 : 0;
                                      }})) {}
    ~FixedMetrics() { txtUseGlyphMetrics(before_); }
    FixedMetrics(const FixedMetrics&) = delete;
    FixedMetrics& operator=(const FixedMetrics&) = delete;

private:
    GlyphMetrics before_;
};

struct DrawnGlyph {
    char16_t code;
    Point at;
    TextState font;
};

// Notes characters in place of drawing them.
class GlyphRecorder : public WinDC {
public:
    using WinDC::WinDC;
    void DrawChar(Point at, char16_t code) override { glyphs.push_back({code, at, text}); }

    std::vector<DrawnGlyph> glyphs;
};

using Rows = std::vector<std::string>;

class TypesetPage {
public:
    // `lineWidth` is what the frame leaves to its lines.
    TypesetPage(const rich_text::Story& story, int32_t lineWidth, int32_t height = 400)
        : frame({0, 0, lineWidth + 2 * kFrameInset, height}) {
        frame.SetPenLineType(0);
        frame.SetText(story.text);
    }
    TypesetPage(const rich_text::Text& text, int32_t lineWidth)
        : TypesetPage(rich_text::Story(text), lineWidth) {}

    std::vector<DrawnGlyph> Draw(DrawPass pass = DrawPass::Color, EditMarks marks = EditMarks::Hidden) {
        surface.Clear(kDeviceWhite);
        GlyphRecorder device{platform::Canvas(surface.bitmap)};
        frame.Draw(device, pass, marks);
        return device.glyphs;
    }

    // The characters drawn, by their y.
    Rows DrawnRows() {
        std::map<int32_t, std::string> byY;
        for (const DrawnGlyph& glyph : Draw()) byY[glyph.at.y] += platform::EncodeUtf8(glyph.code);
        Rows rows;
        for (const auto& [y, row] : byY) rows.push_back(row);
        return rows;
    }

    // The first that is drawn of this character.
    DrawnGlyph Glyph(char16_t code) {
        const std::vector<DrawnGlyph> glyphs = Draw();
        return glyphs.at(std::ranges::find(glyphs, code, &DrawnGlyph::code) - glyphs.begin());
    }
    Point At(char16_t code) { return Glyph(code).at; }

    template <class Record = TxtLINE>
    std::vector<Record> Records() {
        std::vector<Record> found;
        for (const LineRecord& record : frame.Lines()->Records()) {
            if (const auto* wanted = std::get_if<Record>(&record)) found.push_back(*wanted);
        }
        return found;
    }

    bool AllSet() {
        return frame.Lines() && frame.frameInfo.Attached()->end.section == TextPosition::kNothingLeft;
    }

private:
    FixedMetrics metrics_;  // Before the frame, which measures with them.

public:
    ShapeTxtFRAME frame;
    Surface surface{{480, 420}};
};

inline std::string Repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

namespace platform {
inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}
}  // namespace platform
