/*
 * Answers from fixed tables how much of a character's cell is blank, how far it leans and which
 * way it stretches. Blanks and stretches are rows of codes that share a value, searched by Find;
 * the leans are arrays indexed from the first Latin and the first Greek code. A character in no
 * table gets zeros or no stretch.
 */
#include "typeset/formula/glyph_data.h"

#include <iterator>
#include <span>

#include "typeset/codes/code_stream.h"

namespace {

template <class Value>
struct Row {
    CodeView codes;
    Value value;
};

// The first row with the code wins, so a code belongs in one row only.
template <class Value>
Value Find(std::span<const Row<Value>> rows, char16_t code, Value otherwise = {}) {
    for (const Row<Value>& row : rows) {
        if (row.codes.find(code) != CodeView::npos) return row.value;
    }
    return otherwise;
}

// The lines that letters reach.
constexpr int8_t kAscender = 12;
// Of a cell 256 high, "x" leaves 68 free at the top and 32 at the bottom, while "g" reaches 16
// below the cell.
constexpr int8_t kLowerCase = 68;
constexpr int8_t kBaseline = 32;
constexpr int8_t kDescender = -16;

constexpr Row<FmlBlanks> kBlanks[] = {
    {u"acemnorsuvwxz:αεικνοπστυω", {kLowerCase, kBaseline}},
    {u"gpqy;γημρςφχϱ", {kLowerCase, kDescender}},
    {u"ABCDEFGHIJKLMNOPRSTUVWXYZbdhikl0123456789!?#%&/\\", {kAscender, kBaseline}},
    {u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩδθλϐϑϖ∀∂∃∅∇∠", {kAscender, kBaseline}},
    {u"Qfj()[]{}|$@βζξψϕ", {kAscender, kDescender}},
    {u"t", {40, kBaseline}},
    {u"+<>∈∋∧∨∩∪≤≥⊂⊃⊆⊇⊕⊖⊗⊘⊙", {32, kBaseline}},
    {u"=∞∝≃≈≡", {64, 64}},
    {u"-~−∼∘∙⋅⋯", {96, 84}},
    {u"←→↔↦↩↪↼↽⇀⇁", {80, 56}},
    {u"⇐⇒⇔⇌", {56, 36}},
    {u".", {127, kBaseline}},
    {u",_", {127, 0}},
    {u"\"'*^`", {kAscender, 112}},
};

#include "typeset/formula/italic_corrections.inc"
constexpr char16_t kFirstLatin = 0x40, kFirstGreek = 0x380;

constexpr Row<FmlStretch> kStretches[] = {
    {u"←→↔↦↩↪↼↽⇀⇁⇌⇐⇒⇔−", FmlStretch::Horizontal},
    {u"↑↓↕⇑⇓⇕∣∥\u21F0\u21F1\u23F2\u23F3\u23F4\u23F5", FmlStretch::Vertical},
    {u"\u23F6\u23F7", FmlStretch::VerticalAroundMiddle},
};

}  // namespace

FmlBlanks fmlBlanksOf(char16_t code) {
    return Find<FmlBlanks>(kBlanks, code);
}

uint8_t fmlItalicFlagsOf(char16_t code) {
    // Comes before the tables, so it overrides whatever they hold for "f".
    if (code == u'f') return kFmlLeansFar;
    if (code >= kFirstLatin && code - kFirstLatin < std::ssize(kLatinItalicFlags))
        return kLatinItalicFlags[code - kFirstLatin];
    if (code >= kFirstGreek && code - kFirstGreek < std::ssize(kGreekItalicFlags))
        return kGreekItalicFlags[code - kFirstGreek];
    return 0;
}

FmlStretch fmlStretchOf(char16_t code) {
    return Find<FmlStretch>(kStretches, code);
}
