// The pen that lines and outlines are drawn with.
#pragma once

#include <cstdint>
#include <iterator>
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
    constexpr bool IsCompound() const { return (bits & kCompoundField) != 0; }
    constexpr uint32_t CompoundKind() const { return bits & kCompoundKindField; }
    // Single lines and upright rectangles know only the first eight kinds.
    constexpr uint32_t BasicCompoundKind() const { return bits & kBasicCompoundKindField; }

    constexpr bool HasLineEnds() const { return (bits & kLineEndsField) != 0; }
    constexpr LineEndKind StartMark() const { return static_cast<LineEndKind>(Field(kStartMarkShift)); }
    constexpr LineEndKind EndMark() const { return static_cast<LineEndKind>(Field(kEndMarkShift)); }

    // Codes 0 and 2 are both miters; codes beyond the table join as bevels.
    constexpr JoinKind Join() const {
        constexpr JoinKind kJoinCodes[] = {JoinKind::Miter, JoinKind::Bevel, JoinKind::Miter,
                                           JoinKind::Round};
        const uint32_t code = Field(kJoinShift);
        return code < std::size(kJoinCodes) ? kJoinCodes[code] : JoinKind::Bevel;
    }

    // For a transformed rectangle that is both outlined and filled.
    constexpr bool FillsLast() const { return (bits & kFillsLastBit) != 0; }

    constexpr PenStyle CompoundOnly() const { return {bits & kCompoundField}; }

private:
    static constexpr uint32_t kCompoundField = 0xFF;
    static constexpr uint32_t kCompoundKindField = 0x0F;
    static constexpr uint32_t kBasicCompoundKindField = 0x07;
    static constexpr uint32_t kLineEndsField = 0xFF00;
    static constexpr uint32_t kNibble = 0x0F;
    static constexpr int kStartMarkShift = 8;
    static constexpr int kEndMarkShift = 12;
    static constexpr int kJoinShift = 16;
    static constexpr uint32_t kFillsLastBit = 0x1000000;

    constexpr uint32_t Field(int shift) const { return bits >> shift & kNibble; }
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
