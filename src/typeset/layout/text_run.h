// A run: characters in one font that are set at their natural spacing and never broken, such as an
// annotation or the base under it.
#pragma once

#include <vector>

#include "typeset/format/typeset_status.h"

struct RunMetrics {
    TextState font;
    SpacingTable spacings{};  // Lengths; the word space stays a fraction.
    uint32_t paraFlags = 0;
    bool kerning = false;
};

// The state's font and spacings at another character size, with `letterSpacing` (a fraction) added.
RunMetrics txtScaleMetrics(const TypesetSTATUS& state, Size size, int32_t letterSpacing = 0);
RunMetrics txtRunMetrics(const TypesetSTATUS& state);
// Those of annotations: their fonts, at `ratio` of the character size.
RunMetrics txtAnnotationMetrics(const TypesetSTATUS& state, int32_t ratio);

struct RunGlyph {
    char16_t code = 0;
    int32_t x = 0;
};

struct MeasuredRun {
    // Widens the stretch points by `extra` in all.
    void Spread(int32_t extra);

    std::vector<RunGlyph> glyphs;
    std::vector<size_t> stretchPoints;  // The glyphs before which the gap can be widened.
    int32_t width = 0;
};

// Of the characters before the first tag.
MeasuredRun txtMeasureRun(CodeView codes, const RunMetrics& metrics);
