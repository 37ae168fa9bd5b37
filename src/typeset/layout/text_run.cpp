/*
 * Sets characters of one font at their natural places. The metrics functions turn the state's font
 * and spacing fractions into lengths, txtMeasureRun places glyphs with them and notes the gaps
 * that may grow, and Spread moves the glyphs apart at those gaps. Measuring therefore comes first,
 * and a caller that needs the natural width has to read it before Spread changes it.
 */
#include "typeset/layout/text_run.h"

#include "typeset/layout/glue.h"
#include "typeset/layout/glyph_metrics.h"

RunMetrics txtScaleMetrics(const TypesetSTATUS& state, Size size, int32_t letterSpacing) {
    RunMetrics metrics{state.Font(), state.Current().SpaceNatural, state.Current().ParaFlags,
                       state.Kerning()};
    metrics.font.charWidth = txtClampCharSize(size.width);
    metrics.font.charHeight = txtClampCharSize(size.height);
    // At a character width of 40, a fraction of 4096 (a quarter) becomes 10 pixels. The word space
    // is left out because txtMeasureRun scales it by the width of the space character instead.
    for (size_t kind = 0; kind < kSpacingKindCount; ++kind) {
        if (kind == kSpacingWord) continue;
        int32_t& spacing = metrics.spacings[kind];
        spacing = txtScale(metrics.font.charWidth, Saturate32(int64_t{spacing} + letterSpacing));
    }
    return metrics;
}

RunMetrics txtRunMetrics(const TypesetSTATUS& state) {
    return txtScaleMetrics(state, {state.CharWidth(), state.CharHeight()});
}

RunMetrics txtAnnotationMetrics(const TypesetSTATUS& state, int32_t ratio) {
    RunMetrics metrics =
        txtScaleMetrics(state, {txtScale(state.CharWidth(), ratio), txtScale(state.CharHeight(), ratio)});
    const TxtSTATUS& current = state.Current();
    if (current.AnnoCjkFont != 0) metrics.font.faceKey = current.AnnoCjkFont;
    if (current.AnnoWesternFont != 0) metrics.font.fontKey = current.AnnoWesternFont;
    metrics.font.glyphStyle = metrics.font.glyphStyle & GlyphStyle::Vertical;
    return metrics;
}

MeasuredRun txtMeasureRun(CodeView codes, const RunMetrics& metrics) {
    const TextState& font = metrics.font;
    MeasuredRun run;
    TxtClass previous;
    int64_t x = 0;
    for (const char16_t code : txtLeadingCharacters(codes)) {
        const TxtClass current = txtCharClass(code, metrics.paraFlags);
        if (!run.glyphs.empty()) {
            if (metrics.kerning) x += txtKerning(run.glyphs.back().code, code, font);
            x += txtPairSpacing(font.charWidth, metrics.spacings, previous, current, font.punctStyle);
            // The index noted is that of the glyph about to be added, so the first glyph is never
            // a stretch point.
            const auto kind = txtPairKind(previous, current);
            if (kind && (*kind == kSpacingCjk || *kind == kSpacingCjkToLetter))
                run.stretchPoints.push_back(run.glyphs.size());
        }
        run.glyphs.push_back({code, txtClampLength(x)});
        const int32_t width = txtCharWidth(code, font);
        x += code == u' ' ? txtScale(width, metrics.spacings[kSpacingWord]) : width;
        previous = current;
    }
    // Closing space counts only when it is positive; a negative one would cut into the last
    // character's width.
    x += std::max(txtEdgeSpacing(font.charWidth, previous, kTagEndOfText, font.punctStyle), 0);
    run.width = std::max(txtClampLength(x), 0);
    return run;
}

void MeasuredRun::Spread(int32_t extra) {
    if (stretchPoints.empty()) return;
    SharePool pool{extra, static_cast<int32_t>(stretchPoints.size())};
    auto point = stretchPoints.begin();
    for (size_t index = 0; index < glyphs.size(); ++index) {
        if (point != stretchPoints.end() && *point == index) {
            gkTakeShare(pool, 1);
            ++point;
        }
        // With 6 extra and stretch points 1 and 2, equal shares leave glyph 0 in place and move
        // glyph 1 by 3 and glyph 2 by 6.
        glyphs[index].x += extra - pool.total;
    }
    width += extra;
}
