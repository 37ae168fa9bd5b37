#include "typeset/layout/glyph_metrics.h"

#include <utility>

#include "raster/font/char_metrics.h"
#include "typeset/lengths.h"

namespace {

GlyphMetrics metricsInUse = {vctGetCharWidth, vctGetKerning};

}  // namespace

GlyphMetrics txtUseGlyphMetrics(GlyphMetrics metrics) {
    return std::exchange(metricsInUse, metrics);
}

int32_t txtCharWidth(char16_t code, const TextState& font) {
    return txtClampLength(metricsInUse.width(code, font));
}

int32_t txtKerning(char16_t first, char16_t second, const TextState& font) {
    return first > u' ' && second > u' ' ? txtClampLength(metricsInUse.kerning(first, second, font)) : 0;
}
