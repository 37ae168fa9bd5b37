/*
 * Walks rich text element by element in both directions, and builds on those steps to skip tags,
 * collect plain text and pack numbers into words. A forward step takes the element's length from a
 * table by tag, from its count word, or from a search for the closing tag. A backward step
 * proposes a start from the last word and keeps it only if a forward step from there ends at the
 * same place. Nothing is stored between calls; views and positions are the whole state.
 */
#include "typeset/codes/code_stream.h"

#include <algorithm>
#include <array>

namespace {

// Lengths that the table cannot give.
constexpr uint8_t kCounted = 0xFE;
constexpr uint8_t kOpen = 0xFF;
constexpr size_t kCountedFrame = 4;  // tag, n ... n, tag

// In words, by tag.
constexpr std::array<uint8_t, kFirstCharacterCode> kTagLengths = {
    1, 1, 1,        1,     kOpen, 1, 3, 4, 5, 6, 7, kCounted, 4, 5, kCounted, kOpen,
    3, 4, kCounted, kOpen, kOpen, 1, 1, 1, 1, 1, 1, 1,        1, 1, 1,        1,
};

// Two digits in base 65504, each raised by 32, keep clear of the tags. The bias makes room for
// negative values: 0 becomes 0x7FE00000 = 32751 * 65504 + 64992, which travels as the words 0xFE00
// and 0x800F.
constexpr uint32_t kSafeBias = 0x7FE00000;
constexpr uint32_t kSafeRadix = 0x10000 - kFirstCharacterCode;

size_t Back(size_t at, size_t words) {
    return at - std::min(at, words);
}

size_t StartOfBlock(CodeView codes, size_t closingWord) {
    // Payload words in these blocks are 21 or above, so the first lower word on the way back is
    // the opening tag. Without one the walk stops at 0, and the caller checks what stands there.
    size_t at = closingWord;
    while (at > 0 && codes[at] >= kTagBlockEnd) --at;
    return at;
}

// Steps back over elements for as long as their first word is a tag from `lowest` to `highest`.
size_t SkipBack(CodeView codes, size_t at, char16_t lowest, char16_t highest) {
    at = std::min(at, codes.size());
    while (at > 0) {
        const size_t start = txtPrevCode(codes, at);
        if (codes[start] < lowest || codes[start] > highest) break;
        at = start;
    }
    return at;
}

size_t SkipForward(CodeView codes, size_t at, bool (*skips)(char16_t)) {
    while (at < codes.size() && skips(codes[at])) at = txtNextCode(codes, at);
    return std::min(at, codes.size());
}

}  // namespace

CodeView txtLeadingCharacters(CodeView codes) {
    return {codes.begin(), std::ranges::find_if_not(codes, txtIsCharacter)};
}

size_t txtNextCode(CodeView codes, size_t at) {
    if (at >= codes.size()) return codes.size();
    const char16_t code = codes[at];
    if (txtIsCharacter(code)) return at + 1;

    size_t length = kTagLengths[code];
    if (length == kOpen) {
        const size_t closing = codes.find(code == kTagRunStart ? kTagRunEnd : kTagBlockEnd, at);
        return closing == CodeView::npos ? codes.size() : closing + 1;
    }
    // For 11 2 a b 2 11 the count 2 gives 2 + 4 = 6 words. A count that lies past the end reads as
    // 0, and the minimum below ends the element with the view.
    if (length == kCounted) length = txtWordAt(codes, at + 1) + kCountedFrame;
    return std::min(at + length, codes.size());
}

size_t txtPrevCode(CodeView codes, size_t at) {
    at = std::min(at, codes.size());
    if (at == 0) return 0;
    const size_t last = at - 1;
    const char16_t code = codes[last];
    if (txtIsCharacter(code)) return last;

    size_t start = last;
    if (code == kTagBlockEnd) {
        start = StartOfBlock(codes, last);
    } else if (code == kTagRunEnd) {
        // Without a run start before it, rfind gives npos, which the minimum turns into the
        // closing word itself.
        start = std::min(codes.rfind(kTagRunStart, last), last);
    } else if (kTagLengths[code] != kOpen) {
        // Counted elements repeat their count just before the closing tag, so the length can be
        // read from the back.
        const size_t length =
            kTagLengths[code] == kCounted ? txtWordAt(codes, last - 1) + kCountedFrame : kTagLengths[code];
        start = Back(at, length);
    }
    // Where no element that ends here begins there, the word stands alone.
    const char16_t opening = codes[start];
    const bool opens = code == kTagBlockEnd
                           ? opening == kTagAnnotationBlock || opening == kTagGroup || opening == kTagItem
                           : opening == (code == kTagRunEnd ? char16_t{kTagRunStart} : code);
    // For 7 a v 7 and at = 4, the proposed start is 0 and the forward step from 0 returns 4, so 0
    // is kept. A lone closing 7 fails the test and is stepped over as one word.
    return opens && txtNextCode(codes, start) == at ? start : last;
}

CodeView txtElementAt(CodeView codes, size_t at) {
    return txtSlice(codes, at, txtNextCode(codes, at));
}

size_t txtSkipFormatCodes(CodeView codes, size_t at) {
    return SkipForward(codes, at, txtIsFormatTag);
}

size_t txtSkipFormatCodesBack(CodeView codes, size_t at) {
    return SkipBack(codes, at, kTagByteAttr, kTagCountedAttr);
}

size_t txtSkipAttrAndLineTags(CodeView codes, size_t at) {
    return SkipForward(codes, at, txtIsAttrOrLineTag);
}

size_t txtSkipAttrAndLineTagsBack(CodeView codes, size_t at) {
    return SkipBack(codes, at, kTagByteAttr, kTagAnnotationBlock);
}

size_t txtSkipTagsBack(CodeView codes, size_t at) {
    return SkipBack(codes, at, kTagAnnotationValue, kTagAnnotationBlock);
}

CodeString txtCollectPlainText(CodeView codes) {
    constexpr char16_t kOneLineGroup[] = {kTagGroup, kGroupSubtypeBase, kTagSeparator, 0};
    CodeString text;
    // Runs, annotations and groups of other subtypes match no branch below and add nothing.
    for (size_t at = 0; at < codes.size(); at = txtNextCode(codes, at)) {
        const CodeView element = txtElementAt(codes, at);
        if (txtIsCharacter(element[0])) {
            text += element[0];
        } else if (element[0] == kTagLineBreak) {
            text += u"\r\n";
        } else if (const size_t mark = element.find(kGroupPartMark);
                   element.starts_with(kOneLineGroup) && mark != CodeView::npos) {
            // A group 19 256 22 ... mark A B 21 adds A B. If the view cuts off the closing 21, all
            // that follows the mark is taken.
            text += txtSlice(element, mark + 1, element.find(kTagBlockEnd));
        }
    }
    return text;
}

CodeString txtEncodeValues(const std::vector<int32_t>& values) {
    CodeString codes;
    for (const int32_t value : values) {
        const uint32_t biased = static_cast<uint32_t>(value) + kSafeBias;
        codes += static_cast<char16_t>(biased % kSafeRadix + kFirstCharacterCode);
        codes += static_cast<char16_t>(biased / kSafeRadix + kFirstCharacterCode);
    }
    return codes;
}

int32_t txtDecodeValue(CodeView codes, size_t at) {
    // A pair that is cut short reads as 0, which is also a valid value.
    if (at + 1 >= codes.size()) return 0;
    const uint32_t low = codes[at] - uint32_t{kFirstCharacterCode};
    const uint32_t high = codes[at + 1] - uint32_t{kFirstCharacterCode};
    // Unsigned arithmetic wraps, so taking the bias off restores negative values too.
    return static_cast<int32_t>(high * kSafeRadix + low - kSafeBias);
}
