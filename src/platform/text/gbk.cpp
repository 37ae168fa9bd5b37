#include "platform/text/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kLastUnicode = 0x10FFFF;
constexpr size_t kCodeCount = 0x10000;
constexpr uint16_t kFirstDoubleByte = 0x8140;
constexpr uint16_t kEuroByte = 0x80;

// Both directions, asked of iconv once. Zero stands for no character.
struct GbkTables {
    GbkTables() {
        const iconv_t converter = iconv_open("UTF-16LE", "CP936");
        if (reinterpret_cast<intptr_t>(converter) == -1)
            throw std::runtime_error("iconv lacks code page 936");
        Add(converter, kEuroByte);
        for (size_t code = kFirstDoubleByte; code < kCodeCount; ++code) Add(converter, code);
        iconv_close(converter);
    }

    void Add(iconv_t converter, uint16_t code) {
        char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
        char* in = bytes[0] ? bytes : bytes + 1;
        size_t inLeft = std::end(bytes) - in;
        char16_t character = 0;
        char* out = reinterpret_cast<char*>(&character);
        size_t outLeft = sizeof character;
        iconv(converter, &in, &inLeft, &out, &outLeft);
        if (inLeft != 0) return;
        toUnicode[code] = character;
        toGbk[character] = code;
    }

    std::array<char16_t, kCodeCount> toUnicode{};
    std::array<uint16_t, kCodeCount> toGbk{};
};

const GbkTables& Tables() {
    static const GbkTables tables;
    return tables;
}

// Takes one character off the front, or one byte when that starts none.
std::optional<char32_t> TakeUtf8(std::string_view& text) {
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const uint8_t first = text.front();
    text.remove_prefix(1);
    if (first < kFirstNonAscii) return first;

    const size_t length = std::countl_one(first);
    if (length < 2 || length > 4 || text.size() < length - 1) return std::nullopt;
    char32_t character = first & (0x7F >> length);
    for (const uint8_t byte : text.substr(0, length - 1)) {
        if (std::countl_one(byte) != 1) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < kLowestOfLength[length] || character > kLastUnicode) return std::nullopt;
    text.remove_prefix(length - 1);
    return character;
}

std::string ShiftLetters(std::string_view gbk, char fromA, char toA) {
    constexpr int kLetterCount = 26;
    std::string result(gbk);
    for (size_t i = 0; i < gbk.size(); i += CharLength(gbk, i)) {
        if (gbk[i] >= fromA && gbk[i] < fromA + kLetterCount)
            result[i] = static_cast<char>(gbk[i] - fromA + toA);
    }
    return result;
}

}  // namespace

std::optional<char32_t> GbkToUnicode(uint16_t code) {
    if (code < kFirstNonAscii) return code;
    if (const char32_t character = Tables().toUnicode[code]) return character;
    return std::nullopt;
}

std::optional<uint16_t> UnicodeToGbk(char32_t character) {
    if (character < kFirstNonAscii) return character;
    if (character >= kCodeCount || !Tables().toGbk[character]) return std::nullopt;
    return Tables().toGbk[character];
}

std::string GbkToUtf8(std::string_view gbk) {
    std::string utf8;
    for (size_t i = 0; i < gbk.size(); i += CharLength(gbk, i)) {
        uint16_t code = 0;
        for (const uint8_t byte : gbk.substr(i, CharLength(gbk, i))) code = code << 8 | byte;
        utf8 += EncodeUtf8(GbkToUnicode(code).value_or('?'));
    }
    return utf8;
}

std::string Utf8ToGbk(std::string_view utf8) {
    std::string gbk;
    while (!utf8.empty()) {
        const uint16_t code = UnicodeToGbk(TakeUtf8(utf8).value_or('?')).value_or('?');
        if (code >> 8) gbk += static_cast<char>(code >> 8);
        gbk += static_cast<char>(code);
    }
    return gbk;
}

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) {
        const auto character = TakeUtf8(utf8);
        if (!character) return std::nullopt;
        characters += *character;
    }
    return characters;
}

std::string EncodeUtf8(char32_t character) {
    if (character < kFirstNonAscii) return {static_cast<char>(character)};
    const size_t length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    for (size_t i = length - 1; i > 0; --i, character >>= 6)
        bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    bytes[0] = static_cast<char>(0xFF00 >> length | character);
    return bytes;
}

std::string ToLower(std::string_view gbk) {
    return ShiftLetters(gbk, 'A', 'a');
}

std::string ToUpper(std::string_view gbk) {
    return ShiftLetters(gbk, 'a', 'A');
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

size_t FindFirstOf(std::string_view gbk, std::string_view characters, size_t from) {
    for (size_t i = from; i < gbk.size(); i += CharLength(gbk, i)) {
        if (characters.find(gbk[i]) != std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

size_t FindLastOf(std::string_view gbk, std::string_view characters) {
    size_t last = std::string_view::npos;
    for (size_t i = FindFirstOf(gbk, characters); i != std::string_view::npos;
         i = FindFirstOf(gbk, characters, i + 1)) {
        last = i;
    }
    return last;
}

bool UserLanguageIsChinese() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return std::string_view(locale).starts_with("zh");
    }
    return false;
}

}  // namespace platform
