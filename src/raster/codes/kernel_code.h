// The graphics kernel's own multi-byte code, by which its dot fonts are laid out. It is NOT the code page
// of the titles (see code_page.h), so it has types of its own.
//
//   below 0x80           one byte: ASCII
//   0x80-0xFE, trail     two bytes: cell (lead - 0x80) * 223 + trail - 33 of a table of Unicode ranges
//   0xFF, b1, b2         three bytes: every other code
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// One character, its first byte highest.
struct KernelCode {
    uint32_t value = 0;

    constexpr size_t Length() const { return value > 0xFFFF ? 3 : value > 0xFF ? 2 : 1; }
    constexpr uint8_t Lead() const { return static_cast<uint8_t>(value >> (Length() - 1) * 8); }
    constexpr uint8_t Trail() const { return static_cast<uint8_t>(value); }
    constexpr bool operator==(const KernelCode&) const = default;
};

struct KernelText {
    std::string bytes;

    bool operator==(const KernelText&) const = default;
};

inline constexpr char16_t kIdeographicSpace = 0x3000;
inline constexpr char16_t kFirstIdeograph = 0x4E00;
inline constexpr char16_t kLastIdeograph = 0x9FA5;

constexpr bool IsIdeograph(char16_t code) {
    return code >= kFirstIdeograph && code <= kLastIdeograph;
}

// What is no character reads as the ideographic space.
char16_t codeMbToWide(KernelCode code);
KernelCode codeWideToMb(char16_t code);

// Takes the first character off `bytes`. At their end, at a zero or inside a cut character it gives 0.
KernelCode codeTakeMb(std::string_view& bytes);

// A capacity counts a terminator, so a result is at least one unit shorter.
std::u16string codeMbStrToWide(const KernelText& text, size_t capacity = std::numeric_limits<size_t>::max());
KernelText codeWideStrToMb(std::u16string_view codes, size_t capacity = std::numeric_limits<size_t>::max());

// In Western fonts the codes 0x80-0x9F hold what they do in the Western code page.
constexpr char16_t WesternCharacterOf(char16_t code) {
    constexpr std::u16string_view kFrom0x80 = u"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
    static_assert(kFrom0x80.size() == 32);
    return code >= 0x80 && code < 0xA0 ? kFrom0x80[code - 0x80] : code;
}
