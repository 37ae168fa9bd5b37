/*
 * Finds the glyph of a character in the outline fonts or the dot fonts and computes the origin
 * that puts its reference corner in place. FindGlyph tries the outline first unless the state
 * allows dot fonts and the code is in the CJK ranges; in that case a missing dot glyph gives no
 * result, without a try at the outline. Both finders return the origin relative to the drawing
 * point, so callers can treat either shape alike.
 */
#include "raster/text/glyph_source.h"

#include <cstdlib>

#include "raster/codes/unicode_blocks.h"
#include "raster/font/vector_fonts.h"
#include "raster/text/punctuation.h"

namespace {

// The dot fonts are better at these; letters and symbols always come from outlines.
bool IsCjkCode(char16_t code) {
    return (code >= kGeneralPunctuation && code < kSuperscriptsAndSubscripts) ||
           (code >= kCurrencySymbols && code < kLetterlikeSymbols) ||
           (code >= kCjkSymbolsAndPunctuation && code < kPrivateUseArea) || code >= kCompatibilityIdeographs;
}

std::optional<PlacedGlyph> FindOutline(char16_t code, const TextState& state) {
    auto outline = vctDrawGlyph(code, state);
    if (!outline) return std::nullopt;
    // The mask keeps the direction within the four corners. Subtracting the chosen corner makes it
    // land on refOffset.
    const Point corner = PixelOf(outline->corners[static_cast<size_t>(state.textDirection) & 3]);
    return PlacedGlyph{std::move(*outline), state.refOffset - corner};
}

// Of an axis-aligned character cell.
Size DeviceCell(const TextState& state) {
    // With a cell along the axes one of the two factors is 0, so the larger magnitude is the
    // scale: after a quarter turn m.a is 0 and m.b carries it.
    const auto scaled = [](int32_t size, int64_t first, int64_t second) {
        return Saturate32(size * std::max(std::abs(first), std::abs(second)) / TextMatrix::kOne);
    };
    const TextMatrix& m = state.textMatrix;
    const Size cell{scaled(state.charWidth, m.a, m.b), scaled(state.charHeight, m.c, m.d)};
    return state.AxisQuarterTurns() % 2 ? Size{cell.height, cell.width} : cell;
}

std::optional<PlacedGlyph> FindDotGlyph(char16_t code, const TextState& state) {
    if (code <= UINT8_MAX || code == kIdeographicSpace) return std::nullopt;
    // Summed in 64 bits, as two large sizes could overflow before the halving; 24 by 16 looks for
    // size 20.
    const int32_t meanSize = Saturate32((int64_t{state.charWidth} + state.charHeight) / 2);
    const auto bitmap = fontNearestGlyph(codeWideToMb(code), meanSize);
    if (!bitmap) return std::nullopt;

    const PunctPlacement placement = vctCjkPunctAdjust(code, state);
    const int clockwise = placement.turn == GlyphTurn::None ? 0 : 1;
    // Turns count counterclockwise, so a clockwise turn of the mark is subtracted; -1 becomes 3.
    const int turns = (state.AxisQuarterTurns() + state.GlyphQuarterTurns() - clockwise) & 3;
    Point vector = placement.vector;
    // Takes the move from the glyph's frame to the picture's: one turn makes rightwards (1, 0)
    // into upwards (0, -1).
    for (int turn = 0; turn < turns; ++turn) vector = {vector.y, -vector.x};

    const Size cell = DeviceCell(state);
    const Point corners[] = {
        {0, 0}, {cell.width - 1, 0}, {cell.width - 1, cell.height - 1}, {0, cell.height - 1}};
    // The corners run clockwise from the top left, so undoing the text's own turns finds the same
    // corner of the turned cell: direction 0 after one turn is index 3, the bottom left.
    const Point corner = corners[(static_cast<int>(state.textDirection) - state.AxisQuarterTurns()) & 3];
    const Point moved{gkMulShift(cell.width, vector.x, 16), gkMulShift(cell.height, vector.y, 16)};
    return PlacedGlyph{ScaledDotGlyph{*bitmap, {cell, turns, /*keepThinLines=*/true}}, moved - corner};
}

}  // namespace

bool DotFontsSuit(const TextState& state) {
    constexpr int32_t kAnyFaceUpTo = 6;  // So small, no face can be told from another.
    constexpr uint32_t kFamilyMask = 0xFF000000, kSongFamily = 0x40000000;
    constexpr uint32_t kWeightMask = 0xF00000, kHeaviestWeight = 0x600000;
    // Both fields are compared in place, without shifting: 0x40600000 passes and 0x40700000 does
    // not.
    const bool likeTheDots =
        (state.faceKey & kFamilyMask) == kSongFamily && (state.faceKey & kWeightMask) <= kHeaviestWeight;
    return std::max(state.charWidth, state.charHeight) <= fontLargestDotSize() &&
           !state.textFlags.Has(TextFlag::Oblique) && state.effectLayers <= kPlainTextEffect &&
           (state.charWidth <= kAnyFaceUpTo || likeTheDots) && !state.glyphStyle.Has(GlyphStyle::Mirror);
}

std::optional<PlacedGlyph> FindGlyph(char16_t code, const TextState& state) {
    if (!state.textFlags.Has(TextFlag::DotFontsUsable) || !IsCjkCode(code)) {
        if (auto outline = FindOutline(code, state)) return outline;
    }
    return FindDotGlyph(code, state);
}
