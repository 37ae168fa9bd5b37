/*
 * Answers the kernel's questions about host faces: whether a face serves a character, how wide it
 * is, how a pair kerns, and what its outline is. Widths and kerning are measured once at size 256,
 * cached by face address and scaled to the character width on each call; outlines are fetched
 * afresh on a grid of 1024. Measuring and drawing both go through ShownFor and DesignWidth, so the
 * advance belongs to the character that is really shown.
 */
#include "typeset/fonts/host_font_hooks.h"

#include <cstdlib>

#include "platform/text/gbk.h"
#include "raster/codes/kernel_code.h"
#include "raster/font/font_settings.h"

using platform::OutlineStep;

namespace {

constexpr int32_t kMeasuringSize = 256;
// Must stay a whole multiple of kMeasuringSize: fontDrawChar carries widths over with the integer
// factor 1024 / 256 = 4.
constexpr int32_t kOutlineGrid = 1024;
constexpr char16_t kSampleIdeograph = 0x963F;
constexpr char16_t kFirstNonAscii = 0x80;
constexpr char16_t kEndOfFullWidth = 0xE000;

constexpr bool Within(char16_t code, char16_t first, char16_t last) {
    return code >= first && code <= last;
}

// A face of another country's character set is asked directly.
bool CodePageAllows(const FontFACE& face, char16_t code) {
    const bool foreign = !face.IsWestern() && face.host->characterSet != platform::CharacterSet::Gb2312;
    // Codes up to 0xFF pass for every face. Above that, Western faces too are held to the
    // characters that GBK has.
    return foreign || code <= UINT8_MAX || platform::UnicodeToGbk(code);
}

int32_t AtSize(int32_t measured, const TextState& state) {
    // The product is formed in 64 bits so that it can't overflow. Division rounds down, also below
    // zero: a kerning of -3 at width 100 is -300 / 256, which gives -2.
    return Saturate32(FloorDiv(int64_t{measured} * state.charWidth, kMeasuringSize));
}

PointPath PathOf(std::span<const OutlineStep> steps, Point origin) {
    PointPath path;
    for (const auto& [kind, points] : steps) {
        switch (kind) {
            case OutlineStep::Kind::Move: path.MoveTo(origin + points[0]); break;
            case OutlineStep::Kind::Line: path.LineTo(origin + points[0]); break;
            case OutlineStep::Kind::Quadratic:
                path.Add(origin + points[0], kPathQuadStart);
                path.Add(origin + points[1], kPathQuad);
                break;
            case OutlineStep::Kind::Cubic:
                path.CubicTo(origin + points[0], origin + points[1], origin + points[2]);
                break;
        }
    }
    return path;
}

}  // namespace

bool FaceHooks::fontWinFaceForChar(const FaceRecord& record, char16_t code, uint32_t faceKey) {
    // Only records with a host face may come here; those of the vector faces hold a null pointer.
    const FontFACE& face = *record.hostFace;
    const bool arrowOrOperator = Within(code, 0x2190, 0x23FF);
    if ((arrowOrOperator && faceKey == 0) || !CodePageAllows(face, code)) return false;
    if (!face.Design() || !face.Design()->Has(code)) return false;
    // The rules that place stops start from the bottom left of the cell.
    if (vctPunctClass(code).Has(PunctClass::Stop) && face.CentersStops()) return false;

    // The program's own ideographs are then drawn as wide as this face's.
    if (IsIdeograph(code) && !sawIdeograph_ && FullWidth(face) > 0) {
        // Set once for the life of the hooks, so the first accepted face with a usable width
        // decides the scale. Faces turned down above never get this far, and the test for a
        // positive width guards the division.
        sawIdeograph_ = true;
        fontCjkScale.x = kMeasuringSize * TextMatrix::kOne / FullWidth(face);
    }
    return true;
}

FaceHooks::Measures& FaceHooks::MeasuresOf(const FontFACE& face) {
    // The first request for a face creates an empty entry. The address is the key, so faces must
    // not move while the hooks are in use.
    return measures_[&face];
}

int32_t FaceHooks::FullWidth(const FontFACE& face) {
    std::optional<int32_t>& width = MeasuresOf(face).fullWidth;
    if (!width) {
        const int32_t measured = face.Design()->Advance(kSampleIdeograph, kMeasuringSize);
        // Forgives a rounding error of one unit: 255 and 257 count as 256. The caller must have
        // made sure that the face has a design.
        width = std::abs(measured - kMeasuringSize) <= 1 ? kMeasuringSize : measured;
    }
    return *width;
}

int32_t FaceHooks::DesignWidth(const FontFACE& face, char16_t code) {
    if (!face.Design() ||
        (!CodePageAllows(face, code) && !Within(code, kFirstIdeograph, kEndOfFullWidth - 1)))
        return 0;
    const bool fixedPitch = face.host->fixedPitch;
    if (code > UINT8_MAX) {
        if (!fixedPitch && !Within(code, kFirstIdeograph, kEndOfFullWidth))
            return face.Design()->Advance(code, kMeasuringSize);
        // Only fixed-pitch faces reach this point with such a code; proportional ones had it
        // measured directly above.
        const bool halfWidthKana = Within(code, 0xFF60, 0xFF9F);
        return halfWidthKana ? FullWidth(face) / 2 : FullWidth(face);
    }
    if (!fixedPitch && code < ' ') return kMeasuringSize / 2;

    std::optional<int16_t>& width = MeasuresOf(face).widths[code];
    // In a fixed-pitch face every code up to 0xFF, control codes included, is as wide as X.
    if (!width) width = face.Design()->Advance(fixedPitch ? 'X' : WesternCharacterOf(code), kMeasuringSize);
    return *width;
}

int32_t FaceHooks::fontMeasureChar(FontFACE& face, char16_t code, const TextState& state) {
    return AtSize(DesignWidth(face, face.ShownFor(code)), state);
}

int32_t FaceHooks::fontKernPair(FontFACE& face, char16_t first, char16_t second, const TextState& state) {
    if (face.host->fixedPitch || first >= kFirstNonAscii || second >= kFirstNonAscii || !face.Design())
        return 0;
    // Both codes are below 0x80, so they share one key without clashing: A then V gives 0x5641. A
    // new entry starts at 0 and is measured once; pairs without kerning are remembered as well.
    const auto [pair, isNew] = MeasuresOf(face).kerning.try_emplace(second << 8 | first);
    if (isNew) pair->second = face.Design()->Kerning(first, second, kMeasuringSize);
    return AtSize(pair->second, state);
}

std::optional<GlyphOutline> FaceHooks::fontDrawChar(FontFACE& face, char16_t code, const TextState& state) {
    // A script form borrows the outline of its ordinary character, while vctPlaceGlyph below still
    // receives the original code and can place it accordingly.
    const char16_t shown = face.ShownFor(IsScriptForm(code) ? OrdinaryFormOf(code) : code);
    if (!face.Design() || !CodePageAllows(face, shown)) return std::nullopt;
    const auto steps = face.Design()->Outline(WesternCharacterOf(shown), kOutlineGrid);
    if (!steps || steps->empty()) return std::nullopt;

    // A baseline of a quarter of kOne gives 1024 - 256 = 768, the height at which the outline's
    // origin is put on the grid.
    const int32_t baseline = kOutlineGrid - face.Baseline() * kOutlineGrid / TextMatrix::kOne;
    return vctPlaceGlyph({.path = PathOf(*steps, {0, baseline}),
                          .grid = kOutlineGrid,
                          .advance = DesignWidth(face, shown) * (kOutlineGrid / kMeasuringSize),
                          .baselineShift = face.ClassShift(shown, state),
                          .flags = {GlyphFlag::Winding, GlyphFlag::GuardHairlines}},
                         code, state);
}
