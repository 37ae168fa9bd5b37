// The pen that lines and outlines are drawn with.
#pragma once

#include <cstdint>
#include <span>

#include "raster/device/ink.h"

enum class LineEndKind : uint8_t { None = 0, Dot = 1, Arrow = 2, BarbedArrow = 3 };
enum class JoinKind : uint8_t { Miter, Bevel, Round };

// The style word as titles and drivers give it.
//
//   bit 24        bits 16-19   bits 12-15   bits 8-11   bits 0-7
//   fill last     join         end mark     start mark  compound kind
struct PenStyle {
    uint32_t bits = 0;

    // A compound pen draws several parallel strokes, and is never drawn as a one-pixel line.
    constexpr bool IsCompound() const { return (bits & 0xFF) != 0; }
    constexpr uint32_t CompoundKind() const { return bits & 0x0F; }
    // Single lines and upright rectangles know only the first eight kinds.
    constexpr uint32_t BasicCompoundKind() const { return bits & 0x07; }

    constexpr bool HasLineEnds() const { return (bits & 0xFF00) != 0; }
    constexpr LineEndKind StartMark() const { return static_cast<LineEndKind>(bits >> 8 & 0x0F); }
    constexpr LineEndKind EndMark() const { return static_cast<LineEndKind>(bits >> 12 & 0x0F); }

    constexpr JoinKind Join() const {
        switch (bits >> 16 & 0x0F) {
            case 0:
            case 2: return JoinKind::Miter;
            case 3: return JoinKind::Round;
            default: return JoinKind::Bevel;
        }
    }

    // For a transformed rectangle that is both outlined and filled.
    constexpr bool FillsLast() const { return (bits & 0x1000000) != 0; }

    constexpr PenStyle CompoundOnly() const { return {bits & 0xFF}; }
};

// In 1/1024 of the pen's width; 1/512 for a compound pen.
struct Dash {
    int32_t length = 0;
    int32_t gap = 0;
};

// One pixel wide, whatever the mapping.
inline constexpr int32_t kHairlineWidth = -1;

struct Pen {
    int32_t width = 0;  // Logical units; 0 draws nothing.
    PenStyle style;
    Ink ink;
    std::span<const Dash> dashes;  // None: solid. Only DrawLine and DrawEllipse draw dashes.
};
