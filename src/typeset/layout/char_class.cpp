/*
 * Gives each 16-bit code a class and a width mark from a table of 65536 bytes, built on first use.
 * Three passes fill it, each overriding the one before: ranges, single characters, selectable
 * marks. For a selectable mark the table holds an index instead of a class, because its class
 * depends on the paragraph's flags at each lookup. The exchange of punctuation for vertical text
 * is separate and does not use the table.
 */
#include "typeset/layout/char_class.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using enum CharClass;

constexpr char16_t kFirstFullWidth = 0x2000;
constexpr char16_t kFirstIdeograph = 0x3400;
constexpr char16_t kLastIdeograph = 0xFB00;

// Later rows override earlier ones.
struct ClassRange {
    char16_t first;
    char16_t last;
    TxtClass is;
};
// 0x3042 becomes a full-width ideograph first and then full-width kana, while 0x4E00 loses its
// width mark to the last row. Codes below 0x20 are in no row and stay Control.
constexpr ClassRange kRanges[] = {
    {0x0020, 0x2FFF, {Symbol}},
    {u'0', u'9', {Digit}},
    {u'A', u'Z', {Letter}},
    {u'a', u'z', {Letter}},
    {0x00C0, 0x01FF, {Letter}},
    {0x1E00, 0x1FFF, {Letter}},
    {0x2000, 0x200F, {WideSpace, true}},
    {0x2010, 0x204F, {Ideograph, true}},
    {0x20A0, 0x20FF, {Ideograph, true}},
    {0x3000, 0xFFFF, {Ideograph, true}},
    {0x3040, 0x30F3, {Kana, true}},
    {kFirstIdeograph, kLastIdeograph, {Ideograph}},
};

// Then single characters, which keep the width mark of their range. Codes 0x80-0x9F are those of the
// western code page.
struct ClassMembers {
    CharClass kind;
    std::u16string_view codes;
};
constexpr ClassMembers kMembers[] = {
    {Opening, u"([{\x91\x93‘‛“‟〈《「『【〔〖〘〚〝︵︷︹︻︽︿﹁﹃﹙﹛﹝（［｛｢"},
    {Closing, u")]}\x92\x94’‚”„〉》」』】〕〗〙〛〞〟︶︸︺︼︾﹀﹂﹄﹐﹑﹔﹕﹚﹜﹞）］｝｣"},
    {NoStart, u"‼⁄々〜ぁぃぅぇぉっゃゅょゎゝゞァィゥェォッャュョヮヵヶーヽヾ"},
    {Exclamation, u"!?"},
    {MiddleDot, u"\x95・"},
    {FullStop, u"。﹒"},
    {Dash, u"\x97—―․‥…"},
    {Prefix, u"$¢¥№＄￡￥￦"},
    {Postfix, u"%\x89£°‰‱′″℃℉\u212A\u212B％￠"},
    {WideSpace, u"\u3000"},
    {Space, u" \u2007\u2008"},
    {Letter, u"\x9F"},
    {Symbol, u"×÷"},
    {WideExclamation, u"﹖﹗！？"},
};

// Each has a paragraph flag, from the bit after kParaCentredColons on, that makes it a full stop.
constexpr std::u16string_view kSelectableMarks = u",，、.．:：;；";
// Index 5. Colons and semicolons must stay at the end, since SelectedClass finds them with a
// single comparison.
constexpr size_t kFirstColon = kSelectableMarks.find(u':');

// One byte for each code: the class, or a selectable mark's index.
class ClassTable {
public:
    ClassTable() {
        for (const ClassRange& range : kRanges) {
            std::fill(entries_.begin() + range.first, entries_.begin() + range.last + 1,
                      static_cast<uint8_t>(range.is.kind) | (range.is.fullWidth ? kFullWidth : 0));
        }
        for (const ClassMembers& members : kMembers) {
            for (const char16_t code : members.codes) {
                entries_[code] = (entries_[code] & kFullWidth) | static_cast<uint8_t>(members.kind);
            }
        }
        for (size_t index = 0; index < kSelectableMarks.size(); ++index) {
            // This drops the width mark of the range, so Find judges the width by the code: the
            // ASCII comma is narrow, 0x3001 is full width.
            entries_[kSelectableMarks[index]] = static_cast<uint8_t>(kSelectable | index);
        }
    }

    TxtClass Find(char16_t code, uint32_t paraFlags) const {
        const uint8_t entry = entries_[code];
        const uint8_t value = entry & kValueMask;
        if (entry & kSelectable) return {SelectedClass(value, paraFlags), code >= kFirstFullWidth};
        return {CharClass{value}, (entry & kFullWidth) != 0};
    }

private:
    // Five bits hold classes up to 31; the highest in the enum is 26.
    static constexpr uint8_t kValueMask = 0x1F;
    static constexpr uint8_t kFullWidth = 0x40;
    static constexpr uint8_t kSelectable = 0x80;

    static CharClass SelectedClass(size_t index, uint32_t paraFlags) {
        // Centred colons win over a mark's own flag. Otherwise index 0 reads the bit just above
        // kParaCentredColons, and index 8 the ninth above it.
        if (index >= kFirstColon && (paraFlags & kParaCentredColons)) return MiddleDot;
        return paraFlags & (kParaCentredColons << (index + 1)) ? FullStop : Closing;
    }

    std::array<uint8_t, 0x10000> entries_{};
};

// Characters pair up by position, so `to` must be as long as `from`.
struct Substitution {
    std::u16string_view from, to;
};

// By the value of the paragraph's kParaVerticalPunctuation bits.
constexpr std::array<Substitution, 8> kVerticalSubstitutions = {{
    {},
    {u"，．", u"、。"},
    {u"“‟”„", u"〝〝〟〟"},
    {u"“‟”„，．", u"〝〝〟〟、。"},
    {u"‘’“”", u"『』「」"},
}};

}  // namespace

TxtClass txtCharClass(char16_t code, uint32_t paraFlags) {
    static const ClassTable table;
    return table.Find(code, paraFlags);
}

char16_t txtVerticalPunctuation(char16_t code, uint32_t paraFlags) {
    // Bits 16 to 18 choose the row. Value 0 and values 5 to 7 have empty rows and change nothing.
    const Substitution& substitution =
        kVerticalSubstitutions[(paraFlags >> 16) % kVerticalSubstitutions.size()];
    const size_t index = substitution.from.find(code);
    return index == std::u16string_view::npos ? code : substitution.to[index];
}
