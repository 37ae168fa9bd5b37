// Plain GBK text in the fonts of the user interface, which have both Western and Chinese characters.
#pragma once

#include <string_view>

#include "platform/fonts/font.h"
#include "platform/graphics/canvas.h"

namespace platform {

// Of text that names no font.
constexpr int32_t kDefaultTextHeight = 16;

// Null only on a machine without any outline face.
std::shared_ptr<Font> InterfaceFont(int32_t pixelHeight);

// One line, over what is there, from the top left of its first cell. Gives the width, as TextWidth does.
int32_t DrawTextLine(Canvas& canvas, Point at, std::string_view text, Font& font, Color color);
int32_t TextWidth(std::string_view text, Font& font);

// Text in the default font. CR, LF and CR LF end a line, and tabs stop every eight half-width characters.
// An empty text is one line high.
Size MeasureText(std::string_view text);
// In the canvas's text colour on its background colour, from the area's top left and cut to the area.
void DrawText(Canvas& canvas, const Rect& area, std::string_view text);

}  // namespace platform
