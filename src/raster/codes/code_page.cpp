/*
 * Converts text between multibyte characters of one to three bytes and 16-bit codes. Both
 * directions look in the tables of codePage, a global that starts empty and that cpLoadDriver
 * replaces as a whole. Codes without a pair are written as escapes, which carry the number of the
 * code itself and so need no table. Values hold a character's first byte highest, so their size
 * tells how many bytes it has.
 */
#include "raster/codes/code_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/text/gbk.h"
#include "raster/codes/code_page_format.h"
#include "raster/codes/mb_string.h"
#include "raster/driver/driver_loader.h"

namespace {

constexpr uint32_t kFirstNonAscii = 0x80;
constexpr char16_t kUnknown = '?';

// An escape's two bytes are digits of this base, counted from kEscapeZero.
constexpr int32_t kEscapeBase = 222;
// With digits from 0 to 221 these bytes run from 33 to 254, and never hold the zero that ends a
// text.
constexpr int32_t kEscapeZero = 33;
// The high form counts from here. Without it code 65535 would need 295 as its first digit, more
// than a byte holds.
constexpr int32_t kFirstHighEscapeCode = 20480;

constexpr std::array<uint8_t, kLeadBytes> HostLeadLengths() {
    std::array<uint8_t, kLeadBytes> lengths{};
    lengths.fill(2);
    return lengths;
}

// Where a table is empty the host answers.
struct CodePage {
    std::vector<uint16_t> toCodes;
    std::vector<uint16_t> fromCodes;
    std::array<uint8_t, kLeadBytes> leadLengths = HostLeadLengths();
};
constinit CodePage codePage;

// The bytes that a slot points to; none when it is empty.
ByteSpan SlotTable(const DriverImage& driver, CodePageSlot slot, size_t size) {
    const uint32_t address = driver.InterfaceRecord().At(static_cast<size_t>(slot) * sizeof(uint32_t)).U32();
    return address == 0 ? ByteSpan{} : driver.At(address).Bytes(size);
}

std::vector<uint16_t> WordTable(const DriverImage& driver, CodePageSlot slot, size_t count) {
    ByteReader reader(SlotTable(driver, slot, count * sizeof(uint16_t)));
    std::vector<uint16_t> words(reader.Size() / sizeof(uint16_t));
    for (uint16_t& word : words) word = reader.U16();
    return words;
}

// 0 for none, here and below.
char16_t CodeOfPair(uint16_t pair) {
    // Smaller values would index before the start of the table.
    if (pair < kFirstDoubleByte) return 0;
    if (!codePage.toCodes.empty()) return codePage.toCodes[pair - kFirstDoubleByte];
    return static_cast<char16_t>(platform::GbkToUnicode(pair).value_or(0));
}

uint16_t PairOfCode(char16_t code) {
    const uint16_t pair =
        codePage.fromCodes.empty() ? platform::UnicodeToGbk(code).value_or(0) : codePage.fromCodes[code];
    return pair >= kFirstDoubleByte ? pair : 0;
}

char16_t CodeOfEscape(uint32_t value) {
    const int32_t high = static_cast<int32_t>(value >> 8 & 0xFF) - kEscapeZero;
    const int32_t low = static_cast<int32_t>(value & 0xFF) - kEscapeZero;
    const bool highForm = value >> 16 == kHighEscape;
    // In the low form a first digit below 0 would give a negative number; in the high form 20480
    // outweighs it.
    if (high < 0 && !highForm) return kUnknown;
    return static_cast<char16_t>((highForm ? kFirstHighEscapeCode : 0) + high * kEscapeBase + low);
}

uint32_t EscapeOfCode(char16_t code) {
    // Callers pass 0x80 or more, so the second byte is at least 0x80. In the three-byte low form,
    // for 256 to 20479, it is 34 to 125, which keeps the two apart.
    if (code <= 0xFF) return kLowEscape << 8 | code;
    const bool highForm = code >= kFirstHighEscapeCode;
    const uint32_t number = code - (highForm ? kFirstHighEscapeCode : 0);
    // Code 19968 is 89 * 222 + 210, so the bytes 122 and 243 follow the lead.
    return (highForm ? kHighEscape : kLowEscape) << 16 | (number / kEscapeBase + kEscapeZero) << 8 |
           (number % kEscapeBase + kEscapeZero);
}

size_t RunLength(std::string_view text, bool singleBytes) {
    size_t position = 0;
    while (position < text.size()) {
        const size_t length = MbCharLength(text.substr(position));
        if ((length == 1) != singleBytes) break;
        position += length;
    }
    return position;
}

}  // namespace

bool cpLoadDriver(const std::string& path) {
    const std::optional<DriverImage> driver = gkLoadDriver(path, DriverKind::CodePage);
    if (!driver) return false;
    try {
        CodePage loaded{WordTable(*driver, CodePageSlot::ToCodes, kDoubleByteValues),
                        WordTable(*driver, CodePageSlot::FromCodes, kTextCodes)};
        // An empty slot copies nothing and leaves every length at 2.
        std::ranges::copy(SlotTable(*driver, CodePageSlot::LeadLengths, kLeadBytes),
                          loaded.leadLengths.begin());
        // Reached only when all three tables have been read; damaged data throws before this and
        // leaves the previous code page in use.
        codePage = std::move(loaded);
        return true;
    } catch (const DamagedData&) {
        return false;
    }
}

size_t cpLeadByteLength(uint8_t lead) {
    if (lead < kFirstNonAscii) return 1;
    if (lead == kHighEscape) return 3;
    // The escape is tested before the table, so a driver cannot change its length.
    return lead == kLowEscape || codePage.leadLengths[lead - kFirstNonAscii] == 2 ? 2 : 1;
}

size_t cpSingleByteRun(std::string_view text) {
    return RunLength(text, true);
}

// Three-byte escapes count too, as any length but 1 carries the run on.
size_t cpDoubleByteRun(std::string_view text) {
    return RunLength(text, false);
}

char16_t txtCodeFromMultiByte(uint32_t value) {
    if (value < kFirstNonAscii) return static_cast<char16_t>(value);
    if (value > 0xFFFF) return CodeOfEscape(value);
    if (value >> 8 == kLowEscape) return (value & 0xFF) >= kFirstNonAscii ? value & 0xFF : kUnknown;
    const char16_t code = CodeOfPair(static_cast<uint16_t>(value));
    return code != 0 ? code : kUnknown;
}

uint32_t txtMultiByteFromCode(char16_t code) {
    if (code < kFirstNonAscii) return code;
    const uint16_t pair = PairOfCode(code);
    return pair != 0 ? pair : EscapeOfCode(code);
}

std::u16string txtMultiByteToCodes(std::string_view text, size_t capacity) {
    text = text.substr(0, text.find('\0'));
    std::u16string codes;
    codes.reserve(std::min(text.size(), capacity));
    // One place stays free for a terminator: a capacity of 5 gives at most 4 codes, and 0 or 1
    // gives none.
    while (!text.empty() && codes.size() + 1 < capacity) {
        const size_t length = MbCharLength(text);
        uint32_t value = 0;
        for (uint8_t byte : text.substr(0, length)) value = value << 8 | byte;
        text.remove_prefix(length);

        const char16_t code = txtCodeFromMultiByte(value);
        if (code == 0) break;
        // A longer character may not yield a control code: an escape with the digits 0 and 9
        // becomes a space, not a tab.
        codes += length > 1 ? std::max(code, u' ') : code;
    }
    return codes;
}

std::string txtCodesToMultiByte(std::u16string_view codes, size_t capacity) {
    std::string text;
    for (char16_t code : codes) {
        const uint32_t value = txtMultiByteFromCode(code);
        const size_t length = value > 0xFFFF ? 3 : value > 0xFF ? 2 : 1;
        // A character goes in whole or not at all, with a byte to spare: at a capacity of 4, a
        // second pair no longer fits.
        if (code == 0 || text.size() + length >= capacity) break;
        for (size_t byte = length; byte-- > 0;) text += static_cast<char>(value >> byte * 8);
    }
    return text;
}

KernelText txtMbToKernelText(std::string_view text) {
    return codeWideStrToMb(txtMultiByteToCodes(text));
}
