// Embedded items: formulas, runs of text with a scale of their own, and pictures from files.
//
//   20 kind (kind >> 10 words) 22 text 21
//
// The words after the kind are a placement (but not in a scaled run) and values of two words each.
#pragma once

#include <array>

#include "typeset/items/inline_object.h"

enum class ItemKind : char16_t { ScaledRun = 6720, Formula = 7200, Picture = 19504 };

// Of the element at the start of `codes`.
bool txtIsItem(CodeView codes, ItemKind kind);
// Whether it is an item or an inline object that floats on a line of its own.
bool txtIsObjectCode(CodeView codes);

struct TechObjINFO {
    static constexpr size_t kMaxTextCodes = 10240;

    TechObjINFO() = default;
    explicit TechObjINFO(CodeView element);

    ItemPlacement placement;
    // In a line, as last measured: the ascent, the width, and the depth plus the character height.
    // Floating: the baseline ratio and the ascent.
    std::array<int32_t, 3> values{};
    CodeView text;  // In the formula language.
};

// Tags in the formula's text, which would break the element apart, become spaces.
CodeString txtPutFormulaCode(const TechObjINFO& formula);

struct ScaledRunItem {
    ScaledRunItem() = default;
    explicit ScaledRunItem(CodeView element);
    CodeString Encode() const;

    int32_t scale = 0;   // Fractions; 0 for none.
    int32_t aspect = 0;  // Width to height.
    int32_t letterSpacing = 0;
    CodeView text;
};

struct PictureItem {
    static constexpr int32_t kFirstVectorType = 0x10000;
    static constexpr int32_t kBlankType = 0x10005;

    PictureItem() = default;
    explicit PictureItem(CodeView element);
    CodeString Encode() const;

    ItemPlacement placement;
    int32_t fileType = 0;  // An image reader's type, or a vector importer's.
    int32_t baselineRatio = 0;
    Size size;
    Rect margins;
    int32_t levelFactor = 1 << 14;
    CodeView fileName;
};
