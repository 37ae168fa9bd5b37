// Captions and labels in the dot fonts: a few fixed sizes, tabs, several lines, and '&' to underline
// the character after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/geometry.h"
#include "raster/codes/kernel_code.h"

class DeviceCONTEXT;

// Bits 0-3 are the font: 0-3 have a fixed pitch and 4-11 are proportional, each four being 13, 16, 20 and
// 24 pixels high. Bits 20-23 are quarter turns, anticlockwise.
struct DotTextStyle {
    static constexpr uint32_t kPlainAmpersand = 0x10000;

    uint32_t bits = 0;

    constexpr uint32_t Font() const { return bits & 15; }
    constexpr uint32_t SizeClass() const { return bits & 3; }
    constexpr int QuarterTurns() const { return bits >> 20 & 3; }
    constexpr int32_t Height() const {
        constexpr int32_t kHeights[] = {13, 16, 20, 24};
        return kHeights[SizeClass()];
    }
};

// Bits 0-3 are the write mode; the others say which part of the text lands on the drawing point.
struct DotTextFlags {
    static constexpr uint32_t kCopy = 3;
    static constexpr uint32_t kCenter = 0x10000;
    static constexpr uint32_t kRight = 0x20000;
    static constexpr uint32_t kMiddle = 0x100000;
    static constexpr uint32_t kBottom = 0x200000;
    static constexpr uint32_t kAsImage = 0x1000000;  // Goes out through the device's PutImage.

    uint32_t bits = kCopy;

    constexpr uint32_t Mode() const { return bits & 15; }
    // From the drawing point to the top left of a text of that size.
    constexpr Point Alignment(Size size) const {
        const auto along = [](uint32_t field, int32_t extent) {
            return field & 1 ? -(extent / 2) : field & 15 ? -extent : 0;
        };
        return {along(bits >> 16, size.width), along(bits >> 20, size.height)};
    }
};

// As a colour: white, with grey one pixel up and left, as for something that is disabled.
inline constexpr uint32_t kEmbossedText = 0xFFFFFFFF;
inline constexpr uint32_t kEmbossShade = 0x808080;

// Ascending; they end early at one that is not positive.
using TabStops = std::span<const int32_t>;

// The first stop beyond x, else the next multiple of `width`.
int32_t fontNextTabStop(int32_t x, int32_t width, TabStops stops = {});

// The width of the widest line, in pixels.
int32_t fontTextWidth(const KernelText& text, DotTextStyle style, TabStops stops = {});

// The bytes of the first line up to the character boundary nearest to `width`.
size_t fontFitChars(const KernelText& text, DotTextStyle style, int32_t width, TabStops stops = {});

// `at` is in pixels from the device's origin.
void fontDrawText(DeviceCONTEXT& device, Point at, const KernelText& text, DotTextStyle style,
                  DotTextFlags flags, uint32_t color, TabStops stops = {});
