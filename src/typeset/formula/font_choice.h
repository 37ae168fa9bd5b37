// Which font a character of a formula is set in.
#pragma once

#include "typeset/format/typeset_status.h"
#include "typeset/formula/parser.h"

// As a Western font key: letters are italic, symbols come from the program's serif font, and the rest
// from the text's.
constexpr uint32_t kFmlFontPerCharacter = 0xFFFFFFFF;

struct FmlFonts {
    uint32_t faceKey = 0;
    uint32_t fontKey = kFmlFontPerCharacter;

    bool operator==(const FmlFonts&) const = default;
};

// The fonts within the argument of a font command.
FmlFonts fmlSelectFont(const FmlNode& command, FmlFonts outside, const TypesetSTATUS& state);

// For measuring and drawing `code` in a cell of `size`, along and across the line.
TextState fmlCharFont(char16_t code, FmlFonts fonts, Size size, const TypesetSTATUS& state);
