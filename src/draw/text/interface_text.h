// Captions of buttons and sounds: text of the titles' code page in the font of the user interface.
#pragma once

#include <cstdint>
#include <string_view>

#include "raster/text/dot_text.h"

class WinDC;

// The font of captions. Opening a title sets it to kFirstInterfaceFont plus the screen's font size class.
inline constexpr uint32_t kFirstInterfaceFont = 8;
inline DotTextStyle interfaceFont{kFirstInterfaceFont};

// In the interface font and in copy mode, single-byte characters are drawn in the host's font and the
// others in the dot fonts; everything else is drawn in the dot fonts alone. `color` is a kernel colour
// word or kEmbossedText.
void txtWinTextOut(WinDC& device, Point at, std::string_view text, DotTextStyle font, DotTextFlags flags,
                   uint32_t color, TabStops stops = {});

int32_t txtWinTextExtent(WinDC& device, std::string_view text, DotTextStyle font, TabStops stops = {});
