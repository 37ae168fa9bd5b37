// Ternary raster operations: how the bits of pattern (the brush), source and destination combine.
// Bits 16-23 of the code are the truth table, indexed by pattern << 2 | source << 1 | destination;
// any of the 256 may be used, as RasterOp{0xB8074A}.
#pragma once

#include <cstdint>

namespace platform {

enum class RasterOp : uint32_t {
    Blackness = 0x000042,
    Whiteness = 0xFF0062,
    DstInvert = 0x550009,   // ~D
    PatCopy = 0xF00021,     // P
    PatInvert = 0x5A0049,   // P ^ D
    SrcCopy = 0xCC0020,     // S
    NotSrcCopy = 0x330008,  // ~S
    SrcAnd = 0x8800C6,      // S & D
    SrcPaint = 0xEE0086,    // S | D
    SrcInvert = 0x660046,   // S ^ D
    SrcErase = 0x440328,    // S & ~D
    SrcXnor = 0x990066,     // ~(S ^ D)
};

constexpr uint8_t TruthTable(RasterOp op) {
    return static_cast<uint32_t>(op) >> 16;
}

}  // namespace platform
