#include "draw/text/interface_text.h"

#include "raster/codes/code_page.h"

void txtWinTextOut(DeviceCONTEXT& device, Point at, std::string_view text, DotTextStyle font,
                   DotTextFlags flags, uint32_t color, TabStops stops) {
    fontDrawText(device, at, txtMbToKernelText(text), font, flags, color, stops);
}

int32_t txtWinTextExtent(DeviceCONTEXT&, std::string_view text, DotTextStyle font, TabStops stops) {
    return fontTextWidth(txtMbToKernelText(text), font, stops);
}
