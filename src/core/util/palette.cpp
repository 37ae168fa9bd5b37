/*
 * Both functions read the 8-bit screen palette: one copies it whole, the other gives a view of its
 * last 20 entries.
 */
#include "core/util/palette.h"

namespace {

constexpr int kPaletteDepth = 8;
constexpr size_t kStandardColorCount = 20;

}  // namespace

platform::Palette utilMakePalette() {
    const std::span<const platform::Color> colors = platform::ScreenPalette(kPaletteDepth);
    return {colors.begin(), colors.end()};
}

std::span<const platform::Color> utilStdColors() {
    return platform::ScreenPalette(kPaletteDepth).last(kStandardColorCount);
}
