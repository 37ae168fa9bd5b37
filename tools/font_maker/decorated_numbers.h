// The numbers 0-99 of list marks, each in one cell: ringed, boxed, bracketed or followed by a stop.
#pragma once

#include "font_maker/source_font.h"

class DecoratedNumbers {
public:
    static constexpr int kStyles = 12;
    static constexpr int kCodesPerStyle = 112;
    static constexpr int kNumbers = 100;

    explicit DecoratedNumbers(const std::string& folder);

    Shape Glyph(int style, int number) const;

private:
    Shape Row(std::u16string_view text) const;

    SourceFont western_;
    SourceFont cjk_;
};
