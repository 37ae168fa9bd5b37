// The limits of the Unicode blocks by which the fonts decide where a character comes from and how wide it
// is. Each is the first code of its block.
#pragma once

inline constexpr char16_t kGeneralPunctuation = 0x2000;
inline constexpr char16_t kFirstDash = 0x2010;  // After the spaces of the block.
inline constexpr char16_t kSuperscriptsAndSubscripts = 0x2070;
inline constexpr char16_t kCurrencySymbols = 0x20A0;
inline constexpr char16_t kLetterlikeSymbols = 0x2100;
inline constexpr char16_t kArrows = 0x2190;
inline constexpr char16_t kControlPictures = 0x2400;
inline constexpr char16_t kBraillePatterns = 0x2800;
inline constexpr char16_t kCjkSymbolsAndPunctuation = 0x3000;
inline constexpr char16_t kPrivateUseArea = 0xE000;
inline constexpr char16_t kCompatibilityIdeographs = 0xF900;

// U+FF00-U+FF5F: the ASCII characters in the width of an ideograph.
constexpr bool IsFullWidthForm(char16_t code) {
    return code >= 0xFF00 && code <= 0xFF5F;
}

// U+FF60-U+FF9F: CJK punctuation and katakana in half the width of an ideograph.
constexpr bool IsHalfWidthForm(char16_t code) {
    return code >= 0xFF60 && code <= 0xFF9F;
}
