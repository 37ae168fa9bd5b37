/*
 * Walks multi-byte text from its start, since only the bytes before a byte tell whether it begins
 * a character. MbCharLength gives each step, and searches and case changes act on steps of one
 * byte alone. The multi-byte comparisons recase both texts and then compare bytes, while the
 * 16-bit ones fold unit by unit. Lengths follow the lead-byte table, so another driver may divide
 * the same bytes differently.
 */
#include "raster/codes/mb_string.h"

#include <algorithm>

#include "raster/codes/code_page.h"

namespace {

template <class Unit>
Unit Upper(Unit unit) {
    return unit >= 'a' && unit <= 'z' ? static_cast<Unit>(unit - 'a' + 'A') : unit;
}

template <class Unit>
Unit Lower(Unit unit) {
    return unit >= 'A' && unit <= 'Z' ? static_cast<Unit>(unit - 'A' + 'a') : unit;
}

// Calls visit(position) for each single-byte character.
template <class Visit>
void ForEachSingleByte(std::string_view text, Visit visit) {
    for (size_t position = 0; position < text.size();) {
        const size_t length = MbCharLength(text.substr(position));
        if (length == 1) visit(position);
        position += length;
    }
}

// Letters are replaced in place, so the result keeps the length and character positions of the
// text.
std::string Recased(std::string_view text, char (*recase)(char)) {
    std::string result(text);
    ForEachSingleByte(text, [&](size_t position) { result[position] = recase(text[position]); });
    return result;
}

// The end of a text counts as a zero.
template <class Unit, class Fold>
int FirstDifference(std::basic_string_view<Unit> a, std::basic_string_view<Unit> b, Fold fold) {
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, fold, fold);
    const auto value = [&](auto at, auto end) -> int {
        // WStrICmp of "B" and "a" gives 98 - 97 = 1; of "ab" and "a" it gives 98 - 0.
        return at == end ? 0 : static_cast<std::make_unsigned_t<Unit>>(fold(*at));
    };
    return value(inA, a.end()) - value(inB, b.end());
}

}  // namespace

size_t MbCharLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<uint8_t>(text[0]);
    const bool longEscape = lead == kLowEscape && text.size() > 1 && static_cast<uint8_t>(text[1]) < 0x80;
    // The cap keeps a character cut off by the end of the text from reaching past it; a lone lead
    // byte there counts as a single-byte character.
    return std::min(longEscape ? 3 : cpLeadByteLength(lead), text.size());
}

size_t MbStrChr(std::string_view text, char wanted) {
    for (size_t position = 0; position < text.size();) {
        const size_t length = MbCharLength(text.substr(position));
        if (length == 1 && text[position] == wanted) return position;
        position += length;
    }
    return std::string_view::npos;
}

// The walk cannot start from the end, because a trail byte may equal `wanted`.
size_t MbStrRChr(std::string_view text, char wanted) {
    size_t last = std::string_view::npos;
    ForEachSingleByte(text, [&](size_t position) {
        if (text[position] == wanted) last = position;
    });
    return last;
}

std::string mbStrUpr(std::string_view text) {
    return Recased(text, Upper);
}

std::string mbStrLwr(std::string_view text) {
    return Recased(text, Lower);
}

// The case chosen matters for the signs between Z and a: "_" (0x5F) sorts after "A" (0x41) here,
// but before "a" (0x61) in MbStrCaseCmp.
int MbStrICmp(std::string_view a, std::string_view b) {
    return mbStrUpr(a).compare(mbStrUpr(b));
}

int mbStrNICmp(std::string_view a, std::string_view b, size_t bytes) {
    return MbStrICmp(a.substr(0, bytes), b.substr(0, bytes));
}

int MbStrCaseCmp(std::string_view a, std::string_view b) {
    return mbStrLwr(a).compare(mbStrLwr(b));
}

int WStrCmp(std::u16string_view a, std::u16string_view b) {
    return FirstDifference(a, b, std::identity{});
}

int WStrICmp(std::u16string_view a, std::u16string_view b) {
    return FirstDifference(a, b, Lower<char16_t>);
}

std::string MbFoldFullWidth(std::string_view text) {
    constexpr size_t kCapacity = 200;
    constexpr char16_t kFullWidthSpace = 0xFF00;
    constexpr char16_t kLastFullWidth = 0xFF5F;

    std::u16string codes = txtMultiByteToCodes(text, kCapacity);
    // In a text of blanks alone the search gives npos, and the erase then empties it.
    codes.erase(0, codes.find_first_not_of(u" \t\r\n\u3000"));
    for (char16_t& code : codes) {
        if (code == kIdeographicSpace) code = ' ';
        // The shift is 0xFF00 - 0x20 = 0xFEE0, so 0xFF21 becomes 0x41, "A".
        if (code >= kFullWidthSpace && code <= kLastFullWidth) code -= kFullWidthSpace - ' ';
    }
    return txtCodesToMultiByte(codes);
}
