#include "typeset/formula/glyph_data.h"

#include <span>

#include "typeset/codes/code_stream.h"

namespace {

template <class Value>
struct Row {
    CodeView codes;
    Value value;
};

template <class Value>
Value Find(std::span<const Row<Value>> rows, char16_t code, Value otherwise = {}) {
    for (const Row<Value>& row : rows) {
        if (row.codes.find(code) != CodeView::npos) return row.value;
    }
    return otherwise;
}

// The lines that letters reach.
constexpr int8_t kAscender = 12;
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

constexpr Row<FmlOverhang> kOverhangs[] = {
    {u"f", FmlOverhang::BothEnds},
    {u"FHIJMNPTUVWYΓΗΙΜΝΠΡΤΥΨ", FmlOverhang::Marked},
    {u"CEKSXZdjlrΕΖΚΞΣΧβγζθξπστψ", FmlOverhang::Slight},
};

constexpr Row<FmlStretch> kStretches[] = {
    {u"←→↔↦↩↪↼↽⇀⇁⇌⇐⇒⇔−", FmlStretch::Horizontal},
    {u"↑↓↕⇑⇓⇕∣∥\u21F0\u21F1\u23F2\u23F3\u23F4\u23F5", FmlStretch::Vertical},
    {u"\u23F6\u23F7", FmlStretch::VerticalAroundMiddle},
};

}  // namespace

FmlBlanks fmlBlanksOf(char16_t code) {
    return Find<FmlBlanks>(kBlanks, code);
}

FmlOverhang fmlOverhangOf(char16_t code) {
    return Find<FmlOverhang>(kOverhangs, code);
}

FmlStretch fmlStretchOf(char16_t code) {
    return Find<FmlStretch>(kStretches, code);
}
