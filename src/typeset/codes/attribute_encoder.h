// Writes attributes as tags, each in its shortest form.
#pragma once

#include "typeset/codes/attribute.h"

// `extra` is the y offset of a Shadow, or the scale of a Size (whose `value` is the placement).
// Effects and colours have functions of their own; they, like unknown kinds, give no codes here.
CodeString txtEncodeAttr(AttrKind kind, uint32_t value, uint32_t extra = 0);

CodeString txtEncodeCjkFont(uint32_t key);
CodeString txtEncodeWesternFont(uint32_t key);

// Slots 0-3 are the colours of the text's effect, 4-7 those of the annotations' effect.
CodeString txtEncodeColor(const ColorRECORD& color, int slot = 0);
// The counted form that holds any colour.
CodeString txtEncodeFullColor(const ColorRECORD& color, int slot);

// Slot 0 is the text's effect, slot 1 the annotations'. With `fits`, glyphs shrink so that the effect
// stays inside the character cell.
CodeString txtEncodeEffect(uint32_t code, int slot = 0, bool fits = false);
// The effect's code, then whichever of the colours and lengths that it uses differ from the standard.
CodeString txtEncodeEffectRecord(const TextEffect& effect, int slot, bool fits);

// The switch to a named text format.
CodeString txtEncodeCharCode(uint32_t formatId);
CodeString txtEncodeSpacing(int32_t spacing);

CodeString txtEncodeHotTextStart(int32_t id);
CodeString txtEncodeHotTextEnd();
