// The fonts, colours and text effects that the short forms of attributes name by index.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw/color/color_record.h"

// How glyphs are painted: up to four layers, such as a shadow, an outline and the fill.
// The lengths are fractions of the character height.
struct TextEffect {
    uint32_t code = 0;                  // One byte a layer: its kind, and a colour index in bits 5-7.
    std::array<ColorRECORD, 4> colors;  // The first is the text's colour.
    int32_t outline = 0;
    int32_t shadowX = 0;
    int32_t shadowY = 0;
    int32_t outerOutline = 0;

    bool operator==(const TextEffect&) const = default;
};

constexpr uint32_t kInheritedEffectCode = 0xFFFFFFFF;

enum class StandardEffect : uint8_t {
    Inherit,
    Plain,
    Bold,
    Hollow,
    Shadow,
    Solid,
    GradedSolid,
    HollowSolid,
    HollowShadow,
    HollowGradedSolid,
    DoubleOutline,
    PlainSeparable,
};

enum class StandardColor : uint8_t { Black = 0, White = 2, Red, Green, Blue, Cyan, Magenta, Yellow, Grey };

constexpr ColorRECORD kInheritedColor = {ColorRecordFlag::Any, {.red = 0xFFFF}, {}};

// Entry 0 is no font and entry 1 the inherit marker.
std::span<const uint32_t> txtStandardCjkFonts();
std::span<const uint32_t> txtStandardWesternFonts();

std::span<const ColorRECORD> txtStandardColors();
const ColorRECORD& txtStandardColor(StandardColor color);

std::span<const TextEffect> txtStandardEffects();
const TextEffect& txtStandardEffect(StandardEffect effect);
// The colours and lengths of an effect code that is no standard one.
const TextEffect& txtDefaultEffect();
