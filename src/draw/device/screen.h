// Start-up of drawing, and the size of the screen's text.
#pragma once

#include <cstdint>

enum class ScreenKind { Failed = 0, Monochrome = 2, Color = 3 };

// Opens the program's fonts. When that fails, gkLastErrorText says why.
ScreenKind gdiInitScreen();

// Nine points, in pixels: the height of the user interface's font.
int32_t gdiSystemFontHeight();

// Which of four sizes of the program's own fonts goes with that height, from 0 for the smallest.
int gdiFontSizeIndex();
