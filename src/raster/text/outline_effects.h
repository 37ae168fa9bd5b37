// The scan converter of glyphs: fills an outline, traces it with a round pen, or does either to the body
// that it sweeps along an offset.
#pragma once

#include <span>

#include "raster/font/glyph_outline.h"
#include "raster/font/mono_bits.h"
#include "raster/text/text_effects.h"

// The pixels, from the outline's origin, that the records can set.
Box vctEffectBounds(const GlyphOutline& outline, std::span<const EffectRecord> records);

// Renders the records one after the other. The picture is the part `window` of those pixels.
MonoImage vctOutlineEffects(const GlyphOutline& outline, std::span<const EffectRecord> records,
                            const Box& window);
