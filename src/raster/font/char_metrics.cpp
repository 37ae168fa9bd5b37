/*
 * Measures characters for text layout. vctGetCharWidth tries special cases before general ones:
 * fixed spaces, turned text, raised forms, host faces, half-width characters, the Western fonts,
 * and at last the full character width. vctGetKerning picks a Western font in the same way for a
 * pair, and vctBaselineClass sorts characters for the baseline adjustment. The text state is only
 * read.
 */
#include "raster/font/char_metrics.h"

#include <string_view>

#include "raster/codes/kernel_code.h"
#include "raster/codes/unicode_blocks.h"
#include "raster/font/font_hooks.h"
#include "raster/font/font_settings.h"
#include "raster/font/vector_fonts.h"
#include "raster/font/western_font.h"
#include "raster/text/punctuation.h"

namespace {

constexpr char16_t kFirstSpace = kGeneralPunctuation;
constexpr char16_t kFigureSpace = 0x2007;
constexpr char16_t kPunctuationSpace = 0x2008;
// Superscripts and subscripts, half as wide as their ordinary forms.
constexpr char16_t kFirstRaisedForm = 0x2070, kLastRaisedForm = 0x209F;

// By how much each of the spaces from U+2000 divides the character width; 0 takes no room.
constexpr int32_t kSpaceDivisors[16] = {2, 1, 2, 1, 3, 4, 6, 0, 0, 8, 16};

constexpr bool Within(char16_t code, char16_t first, char16_t last) {
    return code >= first && code <= last;
}

int32_t Scaled(int16_t widthUnits, const TextState& state) {
    // The 64-bit product is rounded down, also for negative kerning, then held to the 32-bit
    // range.
    return Saturate32(FloorDiv(int64_t{widthUnits} * state.charWidth, kWidthUnits));
}

bool IsHalfWidthMark(char16_t code, const TextState& state) {
    if (!state.HalfWidthPunctuation()) return false;
    const Flags<PunctClass> kind = vctPunctClass(code);
    // In vertical text a colon-like mark is not halved unless alternative punctuation is set.
    const bool uprightColon = kind.Has(PunctClass::ColonLike) && state.glyphStyle.Has(GlyphStyle::Vertical) &&
                              !state.glyphStyle.Has(GlyphStyle::AlternativePunctuation);
    return kind.HasAny({PunctClass::Opening, PunctClass::Closing}) && !uprightColon;
}

// An empty result means that no host face answers for the code, and the caller goes on to its own
// rules. Codes from general punctuation up to the control pictures, apart from those from the
// dashes to the arrows, count only when faceKey is set.
std::optional<int32_t> WidthInHostFace(char16_t code, const TextState& state) {
    constexpr char16_t kSampleIdeograph = 0x4F69;
    HostFontHooks* hooks = fontHostHooks();
    const bool ofCjkFace = code >= kControlPictures || Within(code, kFirstDash, kArrows - 1) ||
                           (code >= kGeneralPunctuation && state.faceKey != 0);
    if (!hooks || !ofCjkFace) return std::nullopt;

    // Codes from the ideographs up to private use share one lookup, made with the first ideograph.
    const FaceRecord* face = fontFindFaceForChar(
        state.faceKey, Within(code, kFirstIdeograph, kPrivateUseArea - 1) ? kFirstIdeograph : code);
    if (!face || !face->hostFace) return std::nullopt;
    if (IsHalfWidthMark(code, state))
        return hooks->fontMeasureChar(*face->hostFace, kSampleIdeograph, state) / 2;
    // Ideographs, and the symbols that faces keep after them, up to here fill their cells.
    constexpr char16_t kLastCellWide = 0xEFFF;
    // Codes that fill a cell take the measure of the first ideograph instead of their own, which
    // keeps their widths equal.
    const bool fullWidth = Within(code, kFirstIdeograph, kLastCellWide) ||
                           (IsFullWidthForm(code) && (state.punctStyle == 1 || state.punctStyle == 2));
    return hooks->fontMeasureChar(*face->hostFace, fullWidth ? kFirstIdeograph : code, state);
}

int32_t WidthInWesternFont(char16_t code, const TextState& state) {
    const WesternFontChoice font =
        vctFindFontForCode(state.fontKey, state.faceKey, vctScriptMaskForCode(code));
    if (font.hostFace) return fontHostHooks()->fontMeasureChar(*font.hostFace, code, state);
    if (!font.ownFont) return state.charWidth;
    // Without a width of its own in the font, a character takes the full width in a symbol font
    // and half elsewhere.
    if (const int16_t width = font.ownFont->Width(code)) return Scaled(width, state);
    return font.ownFont->IsSymbolFont() ? state.charWidth : state.charWidth / 2;
}

}  // namespace

int32_t vctGetCharWidth(char16_t code, const TextState& state) {
    // These two must come before the table, where their entries are 0 and would give them no room.
    if (code == kFigureSpace) return vctGetCharWidth('0', state);
    if (code == kPunctuationSpace) return vctGetCharWidth(',', state);
    if (code >= kFirstSpace && code < kFirstSpace + std::size(kSpaceDivisors)) {
        // With a character width of 96, U+2004 has divisor 3 and gets 32.
        const int32_t divisor = kSpaceDivisors[code - kFirstSpace];
        return divisor == 0 ? 0 : state.charWidth / divisor;
    }
    if (state.glyphStyle.Has(GlyphStyle::QuarterTurn)) return state.charWidth;
    // Decided ahead of the host face, so the halving holds there too.
    if (Within(code, kFirstRaisedForm, kLastRaisedForm))
        return vctGetCharWidth(OrdinaryFormOf(code), state) / 2;
    if (const auto hosted = WidthInHostFace(code, state)) return *hosted;

    if (code < ' ' || IsHalfWidthForm(code) || IsHalfWidthMark(code, state)) return state.charWidth / 2;
    if (code < kGeneralPunctuation || Within(code, kLetterlikeSymbols, kBraillePatterns - 1))
        return WidthInWesternFont(WithYenForBackslash(code), state);
    return state.charWidth;
}

int32_t vctGetKerning(char16_t first, char16_t second, const TextState& state) {
    if (first >= kFirstSymbolFontCode || second >= kFirstSymbolFontCode) return 0;
    const WesternFontChoice font = vctFindFontForCode(state.fontKey, state.faceKey, kScriptAscii);
    if (font.hostFace) return fontHostHooks()->fontKernPair(*font.hostFace, first, second, state);
    return font.ownFont ? Scaled(font.ownFont->Kerning(first, second), state) : 0;
}

size_t vctBaselineClass(char16_t code) {
    constexpr std::u16string_view kClasses[] = {u"", u"0123456789", u"()[]{}", u"+=±×÷"};
    // '7' gives 1, '[' gives 2 and '×' gives 3; a character in none of the lists falls through to
    // 0.
    for (size_t kind = 0; kind < std::size(kClasses); ++kind) {
        if (kClasses[kind].find(code) != std::u16string_view::npos) return kind;
    }
    return 0;
}
