#include "font_maker/cjk_symbols.h"

#include <string_view>

namespace {

struct MarkRow {
    std::u16string_view marks;
    MarkPlace place;
};

constexpr MarkRow kMarks[] = {
    {u"，﹐﹑", {0.19, 0.21}},
    {u"、", {0.23, 0.23}},
    {u"。", {0.2, 0.18}},
    {u"．﹒", {0.14, 0.18}},
    {u"：；﹔﹕", {0.18, 0.39}},
    {u"！", {0.19}},
    {u"？", {0.26}},
    {u"‘“〝", {0.76, 0.8}},
    {u"’”〞", {0.22, 0.8}},
    {u"（［｛〈《【〔〖〘〚", {0.72}},
    {u"）］｝〉》】〕〗〙〛", {0.28}},
    {u"「『", {0.66}},
    {u"」』", {0.34}},
    {u"・\u3100\u3102\u3103\u3104", {0.5, 0.5}},
};

}  // namespace

std::optional<MarkPlace> PlaceOfMark(char16_t code) {
    for (const MarkRow& row : kMarks) {
        if (row.marks.find(code) != std::u16string_view::npos) return row.place;
    }
    return std::nullopt;
}

char16_t SymbolCharacter(char16_t code) {
    switch (code) {
        case 0x3100: return u'˙';
        case 0x3101: return u' ';  // The first tone has no mark.
        case 0x3102: return u'ˊ';
        case 0x3103: return u'ˇ';
        case 0x3104: return u'ˋ';
        case 0x3127: return u'丨';
        case 0x312D: return u'一';
        default: return code;
    }
}
