/*
 * Draws characters in the host's fonts, one per call; DrawText returns false where the kernel has
 * to draw the character itself. It finds a face, refreshes the cached cell if the state has
 * changed, selects a font for that size and angle, and queues the glyph at its place. Queued
 * glyphs share one colour and may wait while `holding_` is set, until Flush puts them on the
 * device. Release draws what is left and ends the waiting.
 */
#include "draw/text/win_dc_text.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "draw/device/win_dc.h"
#include "draw/text/font_face.h"
#include "raster/codes/kernel_code.h"
#include "raster/codes/unicode_blocks.h"
#include "raster/font/font_hooks.h"
#include "raster/font/vector_fonts.h"

namespace {

constexpr int32_t kTenthsPerQuarter = 900, kTenthsPerTurn = 3600;
constexpr int32_t kBaselineUnits = 200;
constexpr int32_t kOne = TextMatrix::kOne;
constexpr size_t kLongestRun = 255;

// Of a device vector, whose y runs downwards.
int32_t AngleOf(int32_t x, int32_t y) {
    // Negating y makes angles run anticlockwise: the upward vector (0, -1) gives 900. FloorMod
    // brings -900 to 2700.
    const double tenths = std::atan2(-static_cast<double>(y), x) * kTenthsPerTurn / (2 * std::numbers::pi);
    return static_cast<int32_t>(FloorMod(std::lround(tenths), kTenthsPerTurn));
}

int32_t MulFix16(int64_t value, int64_t fraction) {
    // Half of 100, a fraction of 0x8000, is 50. The shift rounds down, so half of -1 stays -1.
    return Saturate32(value * fraction >> 16);
}

// Null when the character is for one of the kernel's own fonts.
FontFACE* HostFaceFor(char16_t code, const TextState& state) {
    constexpr char16_t kFirstLatin1 = 0x80, kFirstBeyondLatin1 = 0x100;
    if (code < kFirstBeyondLatin1) {
        return vctFindFontForCode(state.fontKey, state.faceKey,
                                  code < kFirstLatin1 ? kScriptAscii : kScriptLatin1)
            .hostFace;
    }
    // Greek, Cyrillic and the like are measured in the Western fonts. A CJK face's glyphs are wider.
    if (code < kFirstDash) return nullptr;
    const FaceRecord* face = fontFindFaceForChar(state.faceKey, code);
    return face ? face->hostFace : nullptr;
}

Size Turned(Size size, int quarter) {
    return quarter % 2 == 0 ? size : Size{size.height, size.width};
}

Point Turned(Point offset, int quarter) {
    // Each pass takes (x, y) to (y, -x), so (3, 5) becomes (5, -3).
    for (int i = 0; i < quarter; ++i) offset = {offset.y, WrapSub(0, offset.x)};
    return offset;
}

}  // namespace

// Splits the text matrix into a pixel size, an angle and two axes of length one. With m.a at twice
// kOne and m.b at 0, a width of 20 becomes 40 and axes.a is kOne.
WinDcTXT::Cell WinDcTXT::Cell::Of(const TextState& state) {
    const TextMatrix& m = state.textMatrix;
    const double across = std::hypot(m.a, m.b), down = std::hypot(m.c, m.d);
    // A collapsed axis would be divided by below; marked as skewed, the cell makes DrawText
    // decline.
    if (across == 0 || down == 0) return {.skewed = true};

    const auto scaled = [](int32_t value, double factor) { return Truncate32(std::round(value * factor)); };
    // Upright text has angles 0 and 2700, and 0 - 2700 wraps to 900. With the second axis flipped
    // it is 0 - 900, which wraps to 2700 and is refused.
    const int32_t angle = AngleOf(m.a, m.b);
    // A mirror image has its other axis a quarter turn the wrong way, and no font shows that.
    const bool square = FloorMod(angle - AngleOf(m.c, m.d), kTenthsPerTurn) == kTenthsPerQuarter;
    return {{scaled(state.charWidth, across / kOne), scaled(state.charHeight, down / kOne)},
            angle,
            !square,
            {scaled(m.a, kOne / across), scaled(m.b, kOne / across), scaled(m.c, kOne / down),
             scaled(m.d, kOne / down)}};
}

bool WinDcTXT::DrawText(Point at, const TextState& state, char16_t code, Flags<TextFlag> flags) {
    // Remembered before any return, so a change announced with a character that is declined here
    // still reaches the next one.
    cellStale_ = cellStale_ || flags.Has(TextFlag::MetricsStale);
    if (state.effectLayers != kPlainTextEffect || flags.Has(TextFlag::Mirrored) || code == 0 ||
        state.glyphStyle.Has(GlyphStyle::Mirror)) {
        return false;
    }
    FontFACE* face = HostFaceFor(code, state);
    if (!face) return false;
    // Comes before placement and measuring, which must see the character that is really shown.
    code = face->ShownFor(code);

    if (std::exchange(cellStale_, false)) cell_ = Cell::Of(state);
    const HostPlacement placement = fontPunctAdjust(code, state, *face);
    if (cell_.skewed || placement.turn == GlyphTurn::Transposed) return false;

    // The mask also wraps negative turns: 0 - 1 becomes 3.
    const int quarter = (state.GlyphQuarterTurns() - static_cast<int>(placement.turn)) & 3;
    const int32_t angle = (quarter * kTenthsPerQuarter + cell_.angle) % kTenthsPerTurn;
    if (!SelectFont({face->host, Turned(cell_.size, quarter), angle, placement.verticalFace})) return false;

    // Computed in the glyph's upright frame, then turned back into that of the cell. The axes
    // below only rotate it, since the cell's size is already in pixels.
    const Point offset = Turned(OriginInCell(state, code, *face, placement, quarter), quarter);
    const TextMatrix& axes = cell_.axes;
    at += {Saturate32((int64_t{offset.x} * axes.a + int64_t{offset.y} * axes.c + kOne / 2) >> 16),
           Saturate32((int64_t{offset.x} * axes.b + int64_t{offset.y} * axes.d + kOne / 2) >> 16)};
    auto glyph = font_->GlyphOf(WesternCharacterOf(code));
    // Must be read before the glyph is moved into the queue.
    const Point corner = at + glyph->offset;
    Queue({std::move(glyph), corner}, state.textColors[0]);
    // Turned text is not held back, and a run goes out once it has 256 glyphs.
    if (!holding_ || angle != 0 || run_.size() > kLongestRun) Flush();
    return true;
}

bool WinDcTXT::SelectFont(const platform::FontRequest& request) {
    // Consecutive characters with the same request share the font. After a failure `font_` is
    // null, so the next character asks again.
    if (!font_ || font_->Request() != request) font_ = platform::Font::Get(request);
    return font_ != nullptr;
}

// From the drawing point to the glyph's origin on its baseline, in the glyph's own upright frame.
//
//     TopLeft  0----------1  TopRight       The text direction says which corner is the drawing
//              |          |                 point. Turning the glyph by a quarter moves that on
//     origin   +----------|  baseline       by one corner.
//              3----------2
Point WinDcTXT::OriginInCell(const TextState& state, char16_t code, FontFACE& face,
                             const HostPlacement& placement, int quarter) const {
    const Size size = Turned(cell_.size, quarter);
    const auto corner = static_cast<TextDirection>((static_cast<int>(state.textDirection) + quarter) & 3);
    const bool fromRight = corner == TextDirection::TopRight || corner == TextDirection::BottomRight;
    const bool fromBottom = corner == TextDirection::BottomRight || corner == TextDirection::BottomLeft;
    // True for the vertical style or a quarter turn, but not for both together.
    const bool centered =
        state.glyphStyle.Has(GlyphStyle::Vertical) != (placement.turn == GlyphTurn::Quarter);

    const int32_t baseline = face.Baseline() + face.ClassShift(code, state) * kOne / kBaselineUnits;
    // Rounded to the nearest row: a height of 40 and a baseline of 0xCCCC give 32.
    const int32_t baselineRow = (size.height * baseline + kOne / 2) >> 16;
    const Point origin{
        MulFix16(size.width, placement.vector.x),
        MulFix16(size.height, placement.vector.y) + baselineRow - (fromBottom ? size.height : 0)};
    if (!centered && !fromRight) return origin;

    // A copy, because the width to measure with is the one in the glyph's frame, which a quarter
    // turn swaps with the height.
    TextState measuring = state;
    measuring.charWidth = size.width;
    const int32_t advance = fontHostHooks()->fontMeasureChar(face, code, measuring);
    const int32_t occupied = centered ? size.width : advance;
    // With a width of 40 and an advance of 20, a centred glyph starts at 10 from a left corner and
    // at 10 - 40 = -30 from a right one. Uncentred from the right, it starts at -20.
    return origin + Point{(occupied - advance) / 2 - (fromRight ? occupied : 0), 0};
}

void WinDcTXT::Queue(QueuedGlyph glyph, uint32_t color) {
    // Must precede the new colour, because Flush draws the waiting glyphs in `runColor_`.
    if (color != runColor_) Flush();
    runColor_ = color;
    run_.push_back(std::move(glyph));
}

void WinDcTXT::Flush() {
    for (const QueuedGlyph& queued : run_) device_.PutGlyph(queued.corner, queued.glyph->ink, runColor_);
    run_.clear();
}

void WinDcTXT::Release() {
    Flush();
    holding_ = false;
}
