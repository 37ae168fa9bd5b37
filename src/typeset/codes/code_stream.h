// All rich text is one kind of data: 16-bit words, of which 32 and above are characters and the rest
// are tags. A character, or a tag with its payload, is an *element*.
//
//   fixed      7 a v 7                   the tag stands at both ends
//   counted    11 n (n words) n 11
//   open       20 (words >= 21) 21       so a backward walk finds the opening tag
//
// Positions are offsets into a view. No walker leaves the view, and each step advances: an element that
// is cut short ends where the view does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using CodeString = std::u16string;
using CodeView = std::u16string_view;

enum TxtTag : char16_t {
    kTagRunStart = 4,  // Up to kTagRunEnd: characters that are set as one unit.
    kTagRunEnd = 5,
    kTagByteAttr = 6,
    kTagWordAttr = 7,
    kTagLongAttr = 8,
    kTagWordLongAttr = 9,
    kTagPairAttr = 10,
    kTagCountedAttr = 11,
    kTagAnnotationValue = 12,  // 12-15 prepare the character that follows.
    kTagCountedNote = 14,
    kTagAnnotationBlock = 15,
    kTagHookItem = 16,
    kTagBlankItem = 17,
    kTagInlineObject = 18,
    kTagGroup = 19,
    kTagItem = 20,
    kTagBlockEnd = 21,
    kTagSeparator = 22,
    kTagLineBreak = 24,
    kTagEndOfText = 25,  // What the end of a paragraph counts as.
    kTagFill = 28,
    kTagTab = 29,
};

constexpr char16_t kFirstCharacterCode = 32;

// A group of this subtype shows only what follows its kGroupPartMark; one of subtype + n is set in n
// small lines.
constexpr char16_t kGroupSubtypeBase = 256;
constexpr char16_t kGroupPartMark = 0xF8F1;

constexpr bool txtIsCharacter(char16_t code) {
    return code >= kFirstCharacterCode;
}
constexpr bool txtIsFormatTag(char16_t code) {
    return code >= kTagByteAttr && code <= kTagCountedAttr;
}
constexpr bool txtIsAttrOrLineTag(char16_t code) {
    return code >= kTagByteAttr && code <= kTagAnnotationBlock;
}

// The word at a position, or 0 outside the view.
constexpr char16_t txtWordAt(CodeView codes, size_t at) {
    return at < codes.size() ? codes[at] : u'\0';
}
// Two words, the low one first.
constexpr uint32_t txtLongAt(CodeView codes, size_t at) {
    return txtWordAt(codes, at) | uint32_t{txtWordAt(codes, at + 1)} << 16;
}
// The words from..to, as far as the view has them.
constexpr CodeView txtSlice(CodeView codes, size_t from, size_t to = CodeView::npos) {
    return from < codes.size() && from < to ? codes.substr(from, to - from) : CodeView{};
}
// The characters before the first tag.
CodeView txtLeadingCharacters(CodeView codes);

// The position after the element at `at`.
size_t txtNextCode(CodeView codes, size_t at);
// The position of the element that ends before `at`. A closing word that closes nothing there is an
// element of its own, so stepping back retraces the steps forward.
size_t txtPrevCode(CodeView codes, size_t at);
// The whole element at `at`.
CodeView txtElementAt(CodeView codes, size_t at);

// Over tags 6-11.
size_t txtSkipFormatCodes(CodeView codes, size_t at);
size_t txtSkipFormatCodesBack(CodeView codes, size_t at);
// Over tags 6-15.
size_t txtSkipAttrAndLineTags(CodeView codes, size_t at);
size_t txtSkipAttrAndLineTagsBack(CodeView codes, size_t at);
// Over tags 12-15.
size_t txtSkipTagsBack(CodeView codes, size_t at);

// The characters alone, with CR LF for each forced line break.
CodeString txtCollectPlainText(CodeView codes);

// Inside open blocks a 32-bit value travels as two words of 32 and above, so that it never reads as a tag.
CodeString txtEncodeValues(const std::vector<int32_t>& values);
int32_t txtDecodeValue(CodeView codes, size_t at);
