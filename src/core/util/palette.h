// The default palette of titles, which is that of a 256-colour screen.
#pragma once

#include <span>

#include "platform/graphics/color.h"

// 0-215 the colour cube (red slowest), 216 and 217 greys, 218 the highlight colour, 219-235 black,
// 236-255 the standard colours.
platform::Palette utilMakePalette();

// The twenty colours that every system palette holds.
std::span<const platform::Color> utilStdColors();
