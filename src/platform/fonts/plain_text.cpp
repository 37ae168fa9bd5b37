/*
 * One loop turns GBK text into glyphs and adds up their advances; measuring and drawing both go
 * through it, so their widths agree. A second loop cuts text at tabs and line ends into cells one
 * font height tall. MeasureText runs it with a visitor that does nothing, DrawText with one that
 * paints each cell.
 */
#include "platform/fonts/plain_text.h"

#include <algorithm>

#include "platform/text/gbk.h"

namespace platform {
namespace {

constexpr int32_t kTabWidth = 8 * kDefaultTextHeight / 2;

// Calls visit(x, glyph) for each character and gives the width of them all.
template <class Visit>
int32_t ForEachGlyph(std::string_view text, Font& font, Visit visit) {
    int32_t x = 0;
    // Text that fails to decode counts as empty, so it draws nothing and has width 0.
    for (const char32_t character : DecodeUtf8(GbkToUtf8(text)).value_or(U"")) {
        const auto glyph = font.GlyphOf(character);
        visit(x, *glyph);
        x = Saturate32(int64_t{x} + glyph->advance);
    }
    return x;
}

// Calls visit(cell, piece) for each piece between tabs and line ends, and gives the size of them all.
template <class Visit>
Size LayOut(std::string_view text, Font& font, Visit visit) {
    Rect bounds;
    Point at;
    while (true) {
        const std::string_view piece = text.substr(0, FindFirstOf(text, "\t\r\n"));
        const Rect cell = Rect::At(at, {TextWidth(piece, font), font.Height()});
        visit(cell, piece);
        // Cells never move up, so the latest bottom is the lowest, while a tabbed or earlier line
        // may reach further right.
        bounds = {0, 0, std::max(bounds.right, cell.right), cell.bottom};

        text.remove_prefix(piece.size());
        // Tested before the separator is removed, so a line end at the very end still opens an
        // empty line: "a\n" is two lines high.
        if (text.empty()) return bounds.Extent();
        // The next stop lies strictly to the right: with stops every 64 pixels, a cell ending at
        // 63 leads to 64, one ending at 64 to 128.
        const int32_t nextStop = Saturate32((int64_t{cell.right} / kTabWidth + 1) * kTabWidth);
        at = text[0] == '\t' ? Point{nextStop, cell.top} : Point{0, cell.bottom};
        text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
}

}  // namespace

std::shared_ptr<Font> InterfaceFont(int32_t pixelHeight) {
    const HostFace* face = FindHostFace(kSongFaceName);
    if (!face && !HostFaces().empty()) face = &HostFaces().front();
    return Font::Get({face, {pixelHeight, pixelHeight}});
}

int32_t DrawTextLine(Canvas& canvas, Point at, std::string_view text, Font& font, Color color) {
    return ForEachGlyph(text, font, [&](int32_t x, const Glyph& glyph) {
        const Point corner = at + Point{x, font.Ascent()} + glyph.offset;
        canvas.FillMask(Rect::At(corner, glyph.ink.Extent()), glyph.ink, corner, color);
    });
}

int32_t TextWidth(std::string_view text, Font& font) {
    return ForEachGlyph(text, font, [](int32_t, const Glyph&) {});
}

Size MeasureText(std::string_view text) {
    const auto font = InterfaceFont(kDefaultTextHeight);
    return font ? LayOut(text, *font, [](const Rect&, std::string_view) {}) : Size{};
}

void DrawText(Canvas& canvas, const Rect& area, std::string_view text) {
    const auto font = InterfaceFont(kDefaultTextHeight);
    if (!font || area.Empty()) return;
    const std::optional<Region> outer = canvas.Clip();
    canvas.SetClip(outer ? *outer & area : Region(area));
    LayOut(text, *font, [&](const Rect& cell, std::string_view piece) {
        const Rect place = cell.Moved(area.TopLeft());
        // Only cells get the background; the gap that a tab skips keeps its old pixels.
        canvas.FillRect(place, canvas.backgroundColor);
        DrawTextLine(canvas, place.TopLeft(), piece, *font, canvas.textColor);
    });
    canvas.SetClip(outer);
}

}  // namespace platform
