#include "draw/text/font_face.h"

#include <algorithm>

#include "platform/fonts/font.h"
#include "raster/font/char_metrics.h"
#include "raster/font/font_settings.h"

namespace {

constexpr int32_t kWesternBaseline = 0xCCCC;
constexpr char16_t kYenSign = 0xA5;
constexpr char16_t kBoxedIdeograph = u'国';  // reaches equally far up and down

int32_t BaselineThatCenters(const platform::Typeface& design) {
    const auto outline = design.Outline(kBoxedIdeograph, TextMatrix::kOne);
    if (!outline || outline->empty()) return kWesternBaseline;
    const auto [low, high] =
        std::ranges::minmax(*outline, {}, [](const auto& step) { return step.points[0].y; });
    return (TextMatrix::kOne + low.points[0].y + high.points[0].y) / 2;
}

}  // namespace

platform::Typeface* FontFACE::Design() const {
    if (!design_) design_ = platform::Typeface::Of(*host);
    return *design_;
}

char16_t FontFACE::ShownFor(char16_t code) const {
    return code == '\\' && fontBackslashYen && IsWestern() ? kYenSign : code;
}

int32_t FontFACE::Baseline() const {
    if (!baseline_) baseline_ = IsWestern() || !Design() ? kWesternBaseline : BaselineThatCenters(*Design());
    return *baseline_;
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
