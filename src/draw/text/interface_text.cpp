/*
 * Draws and measures captions that mix single-byte and double-byte text. ForEachRun splits the
 * text and is the one place where x advances, so a drawn caption and its MixedWidth agree. Without
 * a host font, or in another mode than plain copy, the whole text goes to the kernel's functions
 * instead.
 */
#include "draw/text/interface_text.h"

#include "draw/device/screen.h"
#include "draw/device/win_dc.h"
#include "platform/fonts/plain_text.h"
#include "raster/codes/code_page.h"

namespace {

// Null for a font that only the kernel has.
std::shared_ptr<platform::Font> HostFontFor(DotTextStyle font) {
    // Only the low byte is compared, so higher style bits do not matter.
    const bool isInterfaceFont = static_cast<uint8_t>(font.bits) == static_cast<uint8_t>(interfaceFont.bits);
    return isInterfaceFont ? platform::InterfaceFont(gdiSystemFontHeight()) : nullptr;
}

// Calls single(x, text) and wide(x, kernel text) for the runs of each kind, and returns the width of all.
template <class Single, class Wide>
int32_t ForEachRun(std::string_view text, DotTextStyle font, platform::Font& hostFont, TabStops stops,
                   Single single, Wide wide) {
    int32_t x = 0;
    while (!text.empty()) {
        // Stands for a tab or line end; the run branches overwrite it inside their calls. A line
        // end is skipped and takes no width.
        size_t length = 1;
        if (text.front() == '\t') {
            x = fontNextTabStop(x, font.Height(), stops);
        } else if (const size_t wideLength = cpDoubleByteRun(text)) {
            const KernelText run = txtMbToKernelText(text.substr(0, length = wideLength));
            wide(x, run);
            x = Saturate32(int64_t{x} + fontTextWidth(run, font));
        } else if (text.front() != '\n') {
            // Cut before the next tab or line end, so that a single-byte run cannot swallow it.
            const std::string_view line = text.substr(0, text.find_first_of("\t\n"));
            const std::string_view run = line.substr(0, length = cpSingleByteRun(line));
            single(x, run);
            x = Saturate32(int64_t{x} + platform::TextWidth(run, hostFont));
        }
        text.remove_prefix(length);
    }
    return x;
}

int32_t MixedWidth(std::string_view text, DotTextStyle font, platform::Font& hostFont, TabStops stops) {
    // Generic in its second parameter, because it receives both plain and kernel text.
    const auto skip = [](int32_t, const auto&) {};
    return ForEachRun(text, font, hostFont, stops, skip, skip);
}

}  // namespace

void txtWinTextOut(WinDC& device, Point at, std::string_view text, DotTextStyle font, DotTextFlags flags,
                   uint32_t color, TabStops stops) {
    const bool copies = flags.Mode() == DotTextFlags::kCopy && !(flags.bits & DotTextFlags::kAsImage);
    const auto hostFont = copies ? HostFontFor(font) : nullptr;
    if (!hostFont) return fontDrawText(device, at, txtMbToKernelText(text), font, flags, color, stops);

    const auto draw = [&](Point start, DeviceColor ink) {
        const auto single = [&](int32_t x, std::string_view run) {
            // The canvas does not know the device's origin, so it is added here; fontDrawText gets
            // the device and the point without it.
            const Point onCanvas = start + Point{x, 0} + Point{device.deviceOriginX, device.deviceOriginY};
            platform::DrawTextLine(device.GetCanvas(), onCanvas, run, *hostFont,
                                   platform::Color::FromRgb(ink));
        };
        const auto wide = [&](int32_t x, const KernelText& run) {
            // The flags are left empty because the alignment is already in `start`; passing them
            // on would shift each run by its own width.
            fontDrawText(device, start + Point{x, 0}, run, font, {}, ink);
        };
        ForEachRun(text, font, *hostFont, stops, single, wide);
    };
    // Aligned once, by the width of all runs together, before anything is drawn.
    at += flags.Alignment({MixedWidth(text, font, *hostFont, stops), gdiSystemFontHeight()});
    if (color != kEmbossedText) return draw(at, color);
    // The white copy must come first: the shade, one pixel up and to the left, then covers it
    // except along the lower right edges.
    draw(at, kDeviceWhite);
    draw(at - Point{1, 1}, kEmbossShade);
}

int32_t txtWinTextExtent(WinDC&, std::string_view text, DotTextStyle font, TabStops stops) {
    const auto hostFont = HostFontFor(font);
    return hostFont ? MixedWidth(text, font, *hostFont, stops)
                    : fontTextWidth(txtMbToKernelText(text), font, stops);
}
