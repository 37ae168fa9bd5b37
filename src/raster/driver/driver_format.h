// The relocatable driver file, as its loader and its writer both see it. All words are 32 bits.
//
//   signature | kind | image bytes | zero-fill bytes | R | first fix-up | R relocations | image
//
// The image begins with its head. Addresses inside it are stored as offsets from the start of the
// head; the relocations and the fix-up chain say which words are such addresses.
#pragma once

#include <cstdint>

constexpr uint32_t kDriverSignature = 0x57CA48CC;
constexpr uint32_t kDriverHeadSize = 256;

// Where the head keeps the address of the driver's interface record.
constexpr uint32_t kDriverInterfaceSlot = 128;

constexpr uint32_t DriverTag(const char (&tag)[5]) {
    return tag[0] | tag[1] << 8 | tag[2] << 16 | tag[3] << 24;
}

// A file of one family is never taken for another.
enum class DriverKind : uint32_t {
    CodePage = DriverTag("Cdrv"),
    Hyphenation = DriverTag("Hdrv"),
};
