/*
 * Finds the glyph of a character and returns its outline on the device, or nothing. Western codes
 * and the rest take separate paths, and both can draw on the host's fonts, through its hooks, and
 * on the program's own. A host outline is returned as it comes, while an own glyph is still on its
 * design grid and has to go through Placed. An empty result from one source lets the next one try,
 * where there is one.
 */
#include "raster/font/vector_fonts.h"

#include "raster/codes/kernel_code.h"
#include "raster/codes/unicode_blocks.h"
#include "raster/font/char_metrics.h"
#include "raster/font/face_file.h"
#include "raster/font/font_hooks.h"
#include "raster/font/font_settings.h"
#include "raster/font/western_font.h"

namespace {

using Outline = std::optional<GlyphOutline>;

// As long as the range of special codes, so that shifting a decorated number always lands on one
// of them.
constexpr char16_t kLastDecoratedNumber = kFirstDecoratedNumber + (kLastSpecialCode - kFirstSpecialCode);

Outline Placed(std::optional<DesignGlyph> glyph, char16_t code, const TextState& state) {
    if (!glyph) return std::nullopt;
    TextState atGridSize = state;
    // With the character as large as the grid, the width is asked for in grid units, as
    // DesignGlyph::advance needs it. The quarter turn is left out because vctPlaceGlyph widens the
    // advance for it itself.
    atGridSize.charWidth = atGridSize.charHeight = glyph->grid;
    atGridSize.glyphStyle.Clear(GlyphStyle::QuarterTurn);
    glyph->advance = vctGetCharWidth(IsScriptForm(code) ? OrdinaryFormOf(code) : code, atGridSize);
    return vctPlaceGlyph(*glyph, code, state);
}

// Takes a null face, so callers can pass on whatever a record or a choice holds.
Outline FromHost(FontFACE* face, char16_t code, const TextState& state) {
    return face && fontHostHooks() ? fontHostHooks()->fontDrawChar(*face, code, state) : std::nullopt;
}

Outline FromNearestFaceIfHost(char16_t code, const TextState& state) {
    const FaceRecord* face = fontFindFaceForChar(state.faceKey, code);
    return face ? FromHost(face->hostFace, code, state) : std::nullopt;
}

std::optional<DesignGlyph> GlyphOfFile(const FaceFile* file, char16_t code, const TextState& state) {
    return file ? file->Glyph(code, state.FaceVariant()) : std::nullopt;
}

Outline FromFaces(char16_t code, const TextState& state) {
    if (code >= kFirstSpecialCode && code <= kLastSpecialCode) {
        if (Outline userDefined = FromNearestFaceIfHost(code, state)) return userDefined;
        return Placed(GlyphOfFile(vctSpecialFace(), code, state), code, state);
    }
    if (code >= kFirstDecoratedNumber && code <= kLastDecoratedNumber) {
        const char16_t special = code - kFirstDecoratedNumber + kFirstSpecialCode;
        // The glyph is looked up by the special code, but measured and placed by the decorated
        // one.
        return Placed(GlyphOfFile(vctSpecialFace(), special, state), code, state);
    }

    Outline hostOutline;
    std::optional<DesignGlyph> ownGlyph;
    // A face counts as found only if it yields a glyph, so a face that fails does not end the
    // search. The result is left in one of the two variables, and the returned record is not
    // needed.
    fontFindFaceForChar(state.faceKey, code, [&](const FaceRecord& face) {
        if (face.IsHostFace()) return (hostOutline = FromHost(face.hostFace, code, state)).has_value();
        return (ownGlyph = GlyphOfFile(vctOpenFaceFile(face), code, state)).has_value();
    });
    return hostOutline ? std::move(hostOutline) : Placed(std::move(ownGlyph), code, state);
}

// Symbols match the CJK face best. Arrows and operators are taken from it only when the key is that of a
// host face, so that formulas get the program's own.
bool PrefersCjkFace(char16_t code, uint32_t faceKey) {
    const bool arrowOrOperator = code >= kArrows && code < kControlPictures;
    return code >= kLetterlikeSymbols && (!arrowOrOperator || (faceKey & 0xFF) != 0);
}

Outline FromWesternFonts(char16_t code, const TextState& state) {
    if (fontHostHooks() && PrefersCjkFace(code, state.faceKey)) {
        if (Outline symbol = FromNearestFaceIfHost(code, state)) return symbol;
    }
    // U+2082 gives '2': the font, glyph and baseline go by the ordinary form, while the host and
    // Placed get the script form.
    const char16_t ordinary = IsScriptForm(code) ? OrdinaryFormOf(code) : code;
    const uint32_t script = vctScriptMaskForCode(ordinary);
    const WesternFontChoice choice = vctFindFontForCode(state.fontKey, state.faceKey, script);
    if (Outline hosted = FromHost(choice.hostFace, code, state)) return hosted;

    // A choice with a host face names no own font, so after the host has failed the choice is made
    // again without it.
    const WesternFont* font =
        vctFindFontForCode(state.fontKey, state.faceKey, script, /*useHost=*/false).ownFont;
    auto glyph = font ? font->Glyph(WithYenForBackslash(ordinary)) : std::nullopt;
    if (!glyph) return std::nullopt;
    const size_t kind = vctBaselineClass(ordinary);
    glyph->baselineShift = vctDecodeRelByte(state.classAdjust[kind], font->Baseline(kind));
    return Placed(std::move(glyph), code, state);
}

}  // namespace

WesternFontChoice vctFindFontForCode(uint32_t fontKey, uint32_t faceKey, uint32_t scriptMask, bool useHost) {
    const uint32_t key = fontKey == kDefaultFontKey ? kStandardFontKey : fontKey;
    if (useHost && fontHostHooks()) {
        // Tests the caller's key, not the replaced one: text that names the standard font outright
        // does not take its ASCII from the ideographs' face.
        if (fontKey == kDefaultFontKey && scriptMask == kScriptAscii) {
            const FaceRecord* face = fontFindFaceForChar(faceKey, kFirstIdeograph);
            if (face && face->hostFace) return {.hostFace = face->hostFace};
        }
        const FontRecord* font = fontMatchByKey(key, scriptMask);
        if (font && font->hostFace) return {.hostFace = font->hostFace};
    }
    return {.ownFont = vctMatchWestFont(key, scriptMask)};
}

std::optional<GlyphOutline> vctDrawGlyph(char16_t code, const TextState& state) {
    if (code <= ' ' || code == kIdeographicSpace) return std::nullopt;
    // Script forms need their own test, as they lie between the two western ranges, among
    // punctuation that is left to the faces.
    const bool western = code < kGeneralPunctuation || IsScriptForm(code) ||
                         (code >= kLetterlikeSymbols && code < kCjkSymbolsAndPunctuation);
    return western ? FromWesternFonts(code, state) : FromFaces(code, state);
}
