// The font registry gives every face of the host a key, hands them to the kernel together with the
// program's vector faces, and answers the kernel's questions about them.
#pragma once

#include <span>

#include "draw/text/font_face.h"

// Needs the UI resource library. Also sets txtDefaultFonts(). A second call starts anew.
void fontInit();
void fontExit();

// CJK faces first, each kind by key. Empty outside fontInit and fontExit.
std::span<const FontFACE> fontFaces();
