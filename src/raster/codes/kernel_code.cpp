#include "raster/codes/kernel_code.h"

#include <algorithm>

namespace {

constexpr uint32_t kFirstLead = 0x80;
constexpr uint32_t kThreeByteLead = 0xFF;
constexpr int32_t kFirstTrail = 33;
constexpr int32_t kCellsPerLead = 223;

// Three-byte codes count from one of two bases: the second serves the codes from kHighCodes up.
constexpr uint32_t kLowBase = 0x2121;
constexpr uint32_t kHighBase = 0x8021;
constexpr char16_t kHighCodes = 0x9F00;

// The cells from `firstCell` to the next row's stand for the codes from `firstCode`.
struct CellRange {
    int32_t firstCell;
    char16_t firstCode;
};
constexpr CellRange kCellRanges[] = {
    {95, 0x0080},    // Latin
    {493, 0x0250},   // Phonetic letters
    {748, 0x0370},   // Greek and Cyrillic
    {1784, 0x2000},  // Punctuation
    {1960, 0xFFE0},  // Full-width signs, in a gap among the currencies
    {1975, 0xFFFD},  // The replacement character
    {1976, 0x20C0},  // Arrows and operators
    {2616, 0xFE30},  // Vertical and small forms
    {2676, 0x2400},  // Enclosed forms and shapes
    {3345, 0x2700},  // Dingbats
    {3568, 0x3000},  // CJK marks, kana and zhuyin
    {3998, 0x3200},  // Enclosed CJK
    {4778, 0x3400},  // Rare ideographs
    {7136, 0xFF01},  // Full-width and half-width forms
    {7359, kFirstIdeograph},
};

// The codes `first` to `last` take the cells from `base` + `skip` on.
struct CodeRange {
    char16_t first;
    char16_t last;
    uint32_t base;
    int32_t skip = 0;
};
constexpr CodeRange kCodeRanges[] = {
    {kFirstIdeograph, kLastIdeograph, 0xA121},
    {0x0080, 0x01FF, 0x8080},
    {0x0250, 0x034F, 0x8250},
    {0x0370, 0x04DF, 0x8370},
    {0x2000, 0x20AF, 0x8821},
    {0x20C0, 0x233F, 0x8821, 0xC0},
    {0x2400, 0x269B, 0x8C21},
    {0x2700, 0x27DF, 0x8F21},
    {0x3000, 0x31AF, 0x9021},
    {0x3200, 0x33EF, 0x91F0},
    {0x3400, 0x3D3F, 0x9580},
    {0xFE30, 0xFE6B, 0x8821, 0x340},
    {0xFF01, 0xFF5F, 0xA021},
    {0xFF60, 0xFFDF, 0xA080},
    {0xFFE0, 0xFFEE, 0x8821, 0xB0},
    {0xFFFD, 0xFFFD, 0x8821, 0xBF},
};

// The pair of bytes that lies `distance` cells after the pair `base`.
uint32_t codeCellSplit(uint32_t base, int32_t distance) {
    const int32_t cells = static_cast<int32_t>(base & 0xFF) - kFirstTrail + distance;
    return ((base >> 8) + cells / kCellsPerLead) << 8 | (cells % kCellsPerLead + kFirstTrail);
}

int32_t CellsBetween(uint32_t base, uint32_t pair) {
    const auto cell = [](uint32_t bytes) {
        return static_cast<int32_t>((bytes >> 8 & 0xFF) * kCellsPerLead + (bytes & 0xFF));
    };
    return cell(pair) - cell(base);
}

}  // namespace

char16_t codeMbToWide(KernelCode code) {
    if (code.value < kFirstLead) return static_cast<char16_t>(code.value);
    const bool highPair = (code.value >> 8 & 0xFF) >= kFirstLead;
    if (code.Length() == 3) {
        return static_cast<char16_t>(highPair ? kHighCodes + CellsBetween(kHighBase, code.value)
                                              : CellsBetween(kLowBase, code.value));
    }
    if (!highPair || code.Trail() < kFirstTrail) return kIdeographicSpace;

    const int32_t cell = CellsBetween(kHighBase, code.value);
    const auto* after = std::ranges::upper_bound(kCellRanges, cell, {}, &CellRange::firstCell);
    if (after == kCellRanges) return kIdeographicSpace;
    return static_cast<char16_t>(after[-1].firstCode + cell - after[-1].firstCell);
}

KernelCode codeWideToMb(char16_t code) {
    if (code < kFirstLead) return {code};
    for (const CodeRange& range : kCodeRanges) {
        if (code >= range.first && code <= range.last) {
            return {codeCellSplit(range.base, range.skip + code - range.first)};
        }
    }
    return {kThreeByteLead << 16 | (code > kHighCodes ? codeCellSplit(kHighBase, code - kHighCodes)
                                                      : codeCellSplit(kLowBase, code))};
}

KernelCode codeTakeMb(std::string_view& bytes) {
    const uint8_t lead = bytes.empty() ? 0 : bytes.front();
    const size_t length = lead == kThreeByteLead ? 3 : lead >= kFirstLead ? 2 : 1;
    if (lead == 0 || length > bytes.size()) {
        bytes = {};
        return {};
    }
    KernelCode code;
    for (uint8_t byte : bytes.substr(0, length)) code.value = code.value << 8 | byte;
    bytes.remove_prefix(length);
    return code;
}

std::u16string codeMbStrToWide(const KernelText& text, size_t capacity) {
    std::u16string codes;
    std::string_view rest = text.bytes;
    while (codes.size() + 1 < capacity) {
        const KernelCode code = codeTakeMb(rest);
        if (code.value == 0) break;
        codes += codeMbToWide(code);
    }
    return codes;
}

KernelText codeWideStrToMb(std::u16string_view codes, size_t capacity) {
    KernelText text;
    for (char16_t wide : codes) {
        const KernelCode code = codeWideToMb(wide);
        if (wide == 0 || text.bytes.size() + code.Length() >= capacity) break;
        for (size_t byte = code.Length(); byte-- > 0;)
            text.bytes += static_cast<char>(code.value >> byte * 8);
    }
    return text;
}
