#include "raster/text/dot_text.h"

#include <algorithm>
#include <vector>

#include "raster/codes/unicode_blocks.h"
#include "raster/device/device_context.h"
#include "raster/text/glyph_source.h"
#include "raster/text/outline_effects.h"
#include "raster/text/pictograms.h"

namespace {

// Far wider than any screen; it bounds the picture that a wild tab stop can ask for.
constexpr int32_t kWidestLine = 1 << 18;

struct DotChar {
    KernelCode code;
    int32_t x = 0;
    int32_t advance = 0;
    size_t end = 0;  // The bytes of its line up to and including it.
    bool underlined = false;

    int32_t Right() const { return Saturate32(int64_t{x} + advance); }
};

using DotLine = std::vector<DotChar>;

int32_t WidthOf(const DotLine& line) {
    return line.empty() ? 0 : line.back().Right();
}

int32_t AdvanceOf(KernelCode code, DotTextStyle style) {
    constexpr int32_t kNarrowestDegreeSign = 7;
    if (code.Length() == 1) return fontWesternGlyph(style.Font(), code.Trail()).advance;
    if (code == kDegreeSign) return kNarrowestDegreeSign + static_cast<int32_t>(style.SizeClass());
    const char16_t wide = code.Length() == 2 ? codeMbToWide(code) : 0;
    const bool halfWidth = IsScriptForm(wide) || IsHalfWidthForm(wide);
    return halfWidth ? style.Height() / 2 : style.Height();
}

// There is always at least one line.
std::vector<DotLine> LayOut(const KernelText& text, DotTextStyle style, TabStops stops) {
    std::vector<DotLine> lines(1);
    std::string_view rest = text.bytes;
    size_t lineStart = rest.size();
    bool marked = false;
    for (KernelCode code; (code = codeTakeMb(rest)).value != 0;) {
        const bool ampersand = code.value == '&' && !(style.bits & DotTextStyle::kPlainAmpersand);
        if (code.value == '\n') {
            lines.emplace_back();
            lineStart = rest.size();
        } else if (!ampersand || marked) {
            const int32_t x = WidthOf(lines.back());
            const int32_t advance =
                code.value == '\t' ? fontNextTabStop(x, style.Height(), stops) - x : AdvanceOf(code, style);
            lines.back().push_back({code, x, advance, lineStart - rest.size(), marked && !ampersand});
        }
        marked = ampersand && !marked;
    }
    return lines;
}

// Letters and symbols beyond Latin look better from outlines; general punctuation does not.
bool IsDrawnFromOutline(KernelCode code) {
    const char16_t wide = codeMbToWide(code);
    if (wide >= kGeneralPunctuation && wide < kLetterlikeSymbols) {
        // The dot fonts have the superscripts 0 and 4 to n, but no subscripts.
        constexpr char16_t kSuperscriptFour = 0x2074, kSubscriptZero = 0x2080;
        return IsScriptForm(wide) && wide != kSuperscriptsAndSubscripts &&
               (wide < kSuperscriptFour || wide >= kSubscriptZero);
    }
    // From the middle of Latin Extended-B: phonetic letters, Greek, Cyrillic, punctuation, symbols, dingbats.
    constexpr uint8_t kFirstLetterLead = 0x82, kLastSymbolLead = 0x8F;
    return code.Length() == 3 || (code.Lead() >= kFirstLetterLead && code.Lead() <= kLastSymbolLead);
}

// A plain glyph at the line's height, in the device's fonts.
void vctRenderGlyphBitmap(MonoImage& line, int32_t x, char16_t code, const TextState& fonts) {
    const TextState state{line.Height(), line.Height(), fonts.faceKey, fonts.fontKey};
    const std::optional<PlacedGlyph> glyph = FindGlyph(code, state);
    const auto* outline = glyph ? std::get_if<GlyphOutline>(&glyph->shape) : nullptr;
    if (!outline) return;
    const Box window = Box{-line.Height(), 0, 2 * line.Height(), line.Height() - 1}.Moved(-glyph->origin);
    const EffectRecord plainFill{EffectPass::Fill};
    gkOrBits1(line, {x - line.Height(), 0}, vctOutlineEffects(*outline, {&plainFill, 1}, window),
              window.Width());
}

void RenderChar(MonoImage& line, const DotChar& character, DotTextStyle style, const TextState& fonts) {
    const KernelCode code = character.code;
    const Point at{character.x, 0};
    if (code.value == '\t') return;
    if (code.Length() == 1) {
        gkOrBits1(line, at, fontWesternGlyph(style.Font(), code.Trail()).bitmap, character.advance);
    } else if (const auto pictogram = fontPictogram(code, style)) {
        gkOrBits1(line, at, *pictogram, pictogram->Width());
    } else if (IsDrawnFromOutline(code)) {
        vctRenderGlyphBitmap(line, at.x, codeMbToWide(code), fonts);
    } else if (const auto glyph = fontGetGlyph(code, style.Height())) {
        gkOrBits1(line, at, *glyph, glyph->Width());
    }
}

MonoImage fontRenderLine(const DotLine& characters, DotTextStyle style, const TextState& fonts) {
    constexpr int32_t kLargestSmallFont = 16;
    const int32_t height = style.Height();
    const int32_t underlineRow = height - (height <= kLargestSmallFont ? 2 : 3);
    MonoImage line({std::min(WidthOf(characters), kWidestLine), height});
    for (const DotChar& character : characters) {
        if (character.x >= line.Width()) break;
        RenderChar(line, character, style, fonts);
        if (character.underlined) line.SetSpan(underlineRow, {character.x, character.Right() - 1});
    }
    const int turns = style.QuarterTurns();
    if (turns == 0) return line;
    return gkStretchBits1(line, {turns % 2 ? Size{height, line.Width()} : Size{line.Width(), height}, turns});
}

void PutLine(DeviceCONTEXT& device, Point at, const MonoBitmap& line, DotTextFlags flags, uint32_t color) {
    const auto put = [&](Point where, Ink ink) {
        if (flags.bits & DotTextFlags::kAsImage) {
            device.PutImage(
                where, {line.width, line.rows, ImageFormat::Mono, line.BytesPerRow(), {}, line.bits}, ink);
        } else {
            device.PutMonoBitmap(where, line, ink);
        }
    };
    const WriteMode mode = WriteModeFrom(flags.Mode());
    if (color != kEmbossedText) return put(at, {mode, color});
    if (device.bitsPerPixel <= 1 && device.planes <= 1) return put(at, {mode, kEmbossShade});
    put(at, {WriteMode::Copy, kDeviceWhite});
    put(at - Point{1, 1}, {WriteMode::Copy, kEmbossShade});
}

}  // namespace

int32_t fontNextTabStop(int32_t x, int32_t width, TabStops stops) {
    for (int32_t stop : stops) {
        if (stop <= 0) break;
        if (stop > x) return stop;
    }
    return width <= 0 ? x : Saturate32((int64_t{x} / width + 1) * width);
}

int32_t fontTextWidth(const KernelText& text, DotTextStyle style, TabStops stops) {
    int32_t widest = 0;
    for (const DotLine& line : LayOut(text, style, stops)) widest = std::max(widest, WidthOf(line));
    return widest;
}

size_t fontFitChars(const KernelText& text, DotTextStyle style, int32_t width, TabStops stops) {
    const std::vector<DotLine> lines = LayOut(text, style, stops);
    size_t fitted = 0;
    for (const DotChar& character : lines.front()) {
        if (character.Right() >= width) {
            return int64_t{character.Right()} - width > int64_t{width} - character.x ? fitted : character.end;
        }
        fitted = character.end;
    }
    return fitted;
}

void fontDrawText(DeviceCONTEXT& device, Point at, const KernelText& text, DotTextStyle style,
                  DotTextFlags flags, uint32_t color, TabStops stops) {
    const std::vector<DotLine> lines = LayOut(text, style, stops);
    const int32_t pitch = style.Height() * 3 / 2;
    const int32_t height = Saturate32((std::ssize(lines) - 1) * style.Height() * 3 / 2 + style.Height());
    at += {device.deviceOriginX, device.deviceOriginY};
    for (const DotLine& line : lines) {
        if (WidthOf(line) > 0) {
            PutLine(device, at + flags.Alignment({WidthOf(line), height}),
                    fontRenderLine(line, style, device.text), flags, color);
        }
        at += {0, pitch};
    }
}
