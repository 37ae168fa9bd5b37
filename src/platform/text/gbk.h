// The system's texts are bytes of code page 936 (GBK); the host's are UTF-8. A byte 0x81-0xFE leads a
// character of two bytes, whose second byte may look like a letter or a backslash and is neither.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

constexpr bool IsLeadByte(char byte) {
    return static_cast<uint8_t>(byte) >= 0x81 && static_cast<uint8_t>(byte) <= 0xFE;
}

// Bytes of the character that starts at `position`: 1 or 2.
constexpr size_t CharLength(std::string_view text, size_t position) {
    return IsLeadByte(text[position]) && position + 1 < text.size() ? 2 : 1;
}

// One character. `code` is a single byte, or lead << 8 | second.
std::optional<char32_t> GbkToUnicode(uint16_t code);
std::optional<uint16_t> UnicodeToGbk(char32_t character);

// Whole texts. What the other side cannot spell becomes '?'.
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

// Nothing when the bytes are not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(char32_t character);

// These touch and find single-byte characters only.
std::string ToLower(std::string_view gbk);
std::string ToUpper(std::string_view gbk);
bool EqualsNoCase(std::string_view a, std::string_view b);
size_t FindFirstOf(std::string_view gbk, std::string_view characters, size_t from = 0);
size_t FindLastOf(std::string_view gbk, std::string_view characters);

// Whether the user's locale (LC_ALL, LC_MESSAGES, LANG) asks for Chinese.
bool UserLanguageIsChinese();

}  // namespace platform
