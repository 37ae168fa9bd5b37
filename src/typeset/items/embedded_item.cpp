/*
 * Converts embedded items between their codes in the text and structures. An item is a tag, a kind
 * word, a payload, a separator, its text and an end code; the payload may open with a placement
 * word, and its values take two codes each. Constructors read the values in the order in which the
 * encoders write them, so the two must be changed together.
 */
#include "typeset/items/embedded_item.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "typeset/lengths.h"

namespace {

// The upper bits of the kind word hold the number of payload codes.
constexpr int kPayloadCountShift = 10;
constexpr char16_t kNoPlacement = 0x200;  // In the kind word.
constexpr size_t kPayloadStart = 2;

// A kind word of 0x0C00 announces 3 payload codes, so the separator is at 5 and the text begins at
// 6. Without an end code, the rest of the element is the text.
CodeView TextOf(CodeView element) {
    const size_t separator = kPayloadStart + (txtWordAt(element, 1) >> kPayloadCountShift);
    const CodeView rest = txtSlice(element, separator + 1);
    return rest.substr(0, rest.find(kTagBlockEnd));
}

// Gives the element's values one after the other.
auto ValuesOf(CodeView element) {
    // True counts as 1 here, so the values begin one code later when a placement word precedes
    // them.
    const bool placed = (txtWordAt(element, 1) & kNoPlacement) == 0;
    // The returned function keeps its own position and moves on by two codes per call, so the
    // order of calls decides which value a field gets. It holds a view, so the codes must outlive
    // it.
    return [element, at = kPayloadStart + placed]() mutable {
        return txtDecodeValue(element, std::exchange(at, at + 2));
    };
}

// The payload's length is not written from the payload itself: the count within the kind must
// already match it.
CodeString EncodeItem(ItemKind kind, const CodeString& payload, CodeView text) {
    CodeString characters(text);
    // Codes that are no characters become spaces, since an end code inside the text would cut the
    // item short.
    std::ranges::replace_if(characters, std::not_fn(txtIsCharacter), u' ');
    return CodeString{kTagItem, static_cast<char16_t>(kind)} + payload + char16_t{kTagSeparator} +
           characters + char16_t{kTagBlockEnd};
}

}  // namespace

bool txtIsItem(CodeView codes, ItemKind kind) {
    return codes.starts_with(kTagItem) && txtWordAt(codes, 1) == static_cast<char16_t>(kind);
}

bool txtIsObjectCode(CodeView codes) {
    if (codes.starts_with(kTagInlineObject)) return InlineObjectTag(codes).placement.Floats();
    // The placement bit is tested first, because without a placement word the same code belongs to
    // a value.
    return codes.starts_with(kTagItem) && (txtWordAt(codes, 1) & kNoPlacement) == 0 &&
           ItemPlacement{txtWordAt(codes, kPayloadStart)}.Floats();
}

TechObjINFO::TechObjINFO(CodeView element)
    : placement{txtWordAt(element, kPayloadStart)}, text(TextOf(element)) {
    std::ranges::generate(values, ValuesOf(element));
}

CodeString txtPutFormulaCode(const TechObjINFO& formula) {
    return EncodeItem(
        ItemKind::Formula,
        formula.placement.word + txtEncodeValues({formula.values.begin(), formula.values.end()}),
        formula.text);
}

ScaledRunItem::ScaledRunItem(CodeView element) : text(txtLeadingCharacters(TextOf(element))) {
    auto next = ValuesOf(element);
    scale = next();
    aspect = next();
    letterSpacing = next();
}

CodeString ScaledRunItem::Encode() const {
    return EncodeItem(ItemKind::ScaledRun, txtEncodeValues({scale, aspect, letterSpacing}), text);
}

PictureItem::PictureItem(CodeView element)
    : placement{txtWordAt(element, kPayloadStart)}, fileName(txtLeadingCharacters(TextOf(element))) {
    auto next = ValuesOf(element);
    const auto length = [&next] { return txtClampLength(next()); };
    fileType = next();
    baselineRatio = next();
    // Braces evaluate their contents from left to right, so the width is read before the height,
    // and the margins below in their order. Arguments of an ordinary function call would not
    // promise that.
    size = {length(), length()};
    margins = {length(), length(), length(), length()};
    levelFactor = next();
}

CodeString PictureItem::Encode() const {
    return EncodeItem(
        ItemKind::Picture,
        placement.word + txtEncodeValues({fileType, baselineRatio, size.width, size.height, margins.left,
                                          margins.top, margins.right, margins.bottom, levelFactor}),
        fileName);
}
