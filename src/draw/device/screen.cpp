/*
 * Opens the fonts before looking at the screen's depth, and sorts the interface's text height into
 * a font size by thresholds.
 */
#include "draw/device/screen.h"

#include <algorithm>

#include "platform/graphics/bitmap.h"
#include "platform/ui/screen.h"
#include "raster/font/font_files.h"

ScreenKind gdiInitScreen() {
    if (!fontOpenAll()) return ScreenKind::Failed;
    return platform::ScreenDepth() == 1 ? ScreenKind::Monochrome : ScreenKind::Color;
}

int32_t gdiSystemFontHeight() {
    constexpr int32_t kPoints = 9, kPointsPerInch = 72;
    return platform::kScreenDpi * kPoints / kPointsPerInch;
}

int gdiFontSizeIndex() {
    // A height equal to a threshold already takes the next size: 14 gives 0, 15 gives 1, 23 gives
    // 3.
    constexpr int32_t kNextSizeFrom[] = {15, 19, 23};
    return std::ranges::upper_bound(kNextSizeFrom, gdiSystemFontHeight()) - kNextSizeFrom;
}
