/*
 * Works out from a typeface's own outlines where its characters sit in their cells. Results are
 * computed on first use and kept in mutable members, so even const calls may write, and `host`
 * must be set before them.
 */
#include "draw/text/font_face.h"

#include "platform/fonts/font.h"
#include "raster/font/char_metrics.h"
#include "raster/font/font_settings.h"

namespace {

constexpr int32_t kWesternBaseline = 0xCCCC;
constexpr char16_t kYenSign = 0xA5;
constexpr char16_t kBoxedIdeograph = u'国';  // reaches equally far up and down

// The middle of a glyph, in 16.16 fractions of the em from its origin, y upwards.
std::optional<Point> MiddleOf(const platform::Typeface* design, char16_t code) {
    const auto outline = design ? design->Outline(code, TextMatrix::kOne) : std::nullopt;
    if (!outline || outline->empty()) return std::nullopt;
    Rect bounds;
    // Only the first point of each step counts, so the other points of a curve do not move the
    // middle.
    for (const platform::OutlineStep& step : *outline)
        bounds = bounds.United(Rect::At(step.points[0], {1, 1}));
    return bounds.Center();
}

}  // namespace

platform::Typeface* FontFACE::Design() const {
    // The optional also remembers a null, so an unreadable face is tried only once.
    if (!design_) design_ = platform::Typeface::Of(*host);
    return *design_;
}

char16_t FontFACE::ShownFor(char16_t code) const {
    return code == '\\' && fontBackslashYen && IsWestern() ? kYenSign : code;
}

int32_t FontFACE::Baseline() const {
    if (!baseline_) {
        const auto middle = IsWestern() ? std::nullopt : MiddleOf(Design(), kBoxedIdeograph);
        // Puts the ideograph's middle at half the cell: if it lies 0.38 em above the baseline, the
        // baseline is 0.88 from the top.
        baseline_ = middle ? TextMatrix::kOne / 2 + middle->y : kWesternBaseline;
    }
    return *baseline_;
}

bool FontFACE::CentersStops() const {
    // A middle at 0.5 em counts as centred, one at 0.2 does not, nor does a missing glyph, which
    // reads as 0.
    if (!centersStops_)
        centersStops_ = MiddleOf(Design(), u'。').value_or(Point{}).x > TextMatrix::kOne * 2 / 5;
    return *centersStops_;
}

int32_t FontFACE::ClassShift(char16_t code, const TextState& state) const {
    if (code > UINT8_MAX) return 0;
    const size_t kind = vctBaselineClass(code);
    return vctDecodeRelByte(state.classAdjust[kind], classBaselines[kind]);
}

HostPlacement fontPunctAdjust(char16_t code, const TextState& state, const FontFACE& face) {
    HostPlacement placement{vctCjkPunctAdjust(code, state)};
    if (placement.turn == GlyphTurn::Quarter && placement.vector == Point{}) {
        const auto form = platform::VerticalFormOf(code);
        placement.verticalFace = form && face.Design() && face.Design()->Has(*form);
    }
    return placement;
}
