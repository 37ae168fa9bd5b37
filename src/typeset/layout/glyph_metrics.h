// Where the typesetter gets character widths from: the kernel's fonts, unless told otherwise.
#pragma once

#include <cstdint>

#include "raster/text/text_state.h"

struct GlyphMetrics {
    int32_t (*width)(char16_t code, const TextState& font);
    int32_t (*kerning)(char16_t first, char16_t second, const TextState& font);
};

// Returns the metrics in use until now.
GlyphMetrics txtUseGlyphMetrics(GlyphMetrics metrics);

// While one of these lives, measures are remembered; the font tables must not change meanwhile.
class GlyphCacheScope {
public:
    GlyphCacheScope();
    ~GlyphCacheScope();
    GlyphCacheScope(const GlyphCacheScope&) = delete;
    GlyphCacheScope& operator=(const GlyphCacheScope&) = delete;

private:
    bool wasOn_;
};

int32_t txtCharWidth(char16_t code, const TextState& font);
// 0 next to a space, a tag or a CJK character.
int32_t txtKerning(char16_t first, char16_t second, const TextState& font);
