// Process-wide settings of the vector fonts, written by the typesetter.
#pragma once

#include "platform/base/geometry.h"

// The backslash is drawn and measured as a yen sign.
inline bool fontBackslashYen = false;

// Stretches the glyphs drawn next, without thickening their strokes, by this many 128ths of their natural
// width (x) and height (y). A positive amount is let in at the middle; a negative one keeps the middle
// whole, as a brace needs, and is let in on both sides of it.
inline Point fontGlyphMargins;

// 16.16: how much larger than their design grid the cell of ideographs is, in faces that ask for it.
inline Point fontCjkScale{0x10000, 68780};

inline char16_t WithYenForBackslash(char16_t code) {
    return fontBackslashYen && code == u'\\' ? u'¥' : code;
}
