// What is put on a pixel: a colour, and the way it is combined with what is there.
#pragma once

#include <cstdint>

// 0x00RRGGBB, or with kKcmyColor set four 7-bit inks: K from bit 0, C from 7, M from 14, Y from 21.
using DeviceColor = uint32_t;

inline constexpr DeviceColor kKcmyColor = 0x80000000;
inline constexpr DeviceColor kNoColor = 0x20FFFFFF;  // Fills and text layers in it draw nothing.
inline constexpr DeviceColor kDeviceBlack = 0x000000;
inline constexpr DeviceColor kDeviceWhite = 0xFFFFFF;

enum class WriteMode : uint8_t {
    NotXor = 0,  // With black, inverts the destination.
    And = 1,
    Or = 2,
    Copy = 3,
    NotCopy = 4,
    Xor = 5,
    AndNot = 6,
    OrNot = 7,
};

// Titles and drivers give the mode as a number, of which three bits count.
constexpr WriteMode WriteModeFrom(uint32_t number) {
    return static_cast<WriteMode>(number & 7);
}

// The result in all 32 bits; a device keeps those that it has.
constexpr uint32_t ApplyWriteMode(WriteMode mode, uint32_t destination, uint32_t color) {
    switch (mode) {
        case WriteMode::NotXor: return ~(destination ^ color);
        case WriteMode::And: return destination & color;
        case WriteMode::Or: return destination | color;
        case WriteMode::Copy: return color;
        case WriteMode::NotCopy: return ~color;
        case WriteMode::Xor: return destination ^ color;
        case WriteMode::AndNot: return destination & ~color;
        case WriteMode::OrNot: return destination | ~color;
    }
    return destination;
}

struct Ink {
    WriteMode mode = WriteMode::Copy;
    DeviceColor color = kDeviceBlack;

    constexpr bool operator==(const Ink&) const = default;
};
