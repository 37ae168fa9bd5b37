/*
 * Supplies the named formats with names, default fonts and starting effects.
 */
#include "typeset/format/para_format.h"

void NameIdNODE::SetName(CodeView text) {
    // Zeroing first keeps the terminator; names are cut at 31 units.
    name = {};
    text.copy(name.data(), name.size() - 1);
}

DefaultFontKeys& txtDefaultFonts() {
    static DefaultFontKeys keys;
    return keys;
}

std::array<TextEffect, 2> ParaFORMAT::DefaultEffects() {
    TextEffect none = txtStandardEffect(StandardEffect::Plain);
    none.code = 0;
    return {txtStandardEffect(StandardEffect::PlainSeparable), none};
}
