#include "font_maker/formula_glyphs.h"

#include <string_view>

namespace {

constexpr bool kControl = true;

// The stretchable pieces are symmetrical about the middle of the cell, where the kernel lengthens them.
// Each is given as its upper half, clockwise from the middle and back to it.
Shape FromUpperHalf(Contour contour, double advance) {
    for (size_t index = contour.size(); index-- > 0;) {
        const ShapePoint point = contour[index];
        if (point.y != 0.5) contour.push_back({point.x, 1 - point.y, point.control});
    }
    return {{contour}, advance};
}

Shape Parenthesis() {
    return FromUpperHalf({{0.07, 0.5},
                          {0.07, 0.8, kControl},
                          {0.29, 0.99},
                          {0.31, 0.97},
                          {0.145, 0.8, kControl},
                          {0.145, 0.5}},
                         0.35);
}

Shape Bracket() {
    return FromUpperHalf({{0.1, 0.5}, {0.1, 0.98}, {0.29, 0.98}, {0.29, 0.945}, {0.16, 0.945}, {0.16, 0.5}},
                         0.33);
}

Shape Brace() {
    return FromUpperHalf({{0.06, 0.5},
                          {0.06, 0.512},
                          {0.205, 0.52, kControl},
                          {0.205, 0.64},
                          {0.205, 0.85},
                          {0.205, 0.99, kControl},
                          {0.42, 0.99},
                          {0.42, 0.965},
                          {0.275, 0.96, kControl},
                          {0.275, 0.85},
                          {0.275, 0.64},
                          {0.275, 0.53, kControl},
                          {0.14, 0.5}},
                         0.48);
}

Shape VerticalBar() {
    Shape bar = Shape::Rectangle({0.11, 0.02, 0.16, 0.98});
    bar.advance = 0.27;
    return bar;
}

// It hangs from the top of its cell, which is drawn as wide as the fraction.
Shape FractionBar() {
    return Shape::Rectangle({0, 0.96, 1, 1});
}

Shape LongDivision() {
    return Parenthesis().Mirrored().With(Shape::Rectangle({0.05, 0.96, 0.35, 1}));
}

// Integrals and big operators are sized by their cell, so they fill it.
Shape FillingTheCell(const Shape& shape, double height) {
    constexpr double kSideBearing = 0.05;
    const double scale = height / shape.Ink().Height();
    Shape sized = shape.Scaled(scale, scale);
    sized.advance = sized.Ink().Width() + 2 * kSideBearing;
    return sized.CenteredAt(sized.advance / 2, 0.5);
}

}  // namespace

std::optional<Shape> FormulaGlyph(char16_t code, const GlyphSource& ordinary) {
    constexpr double kIntegralHeight = 0.98;
    constexpr double kOperatorHeight = 0.9;
    const auto glyph = [&](char16_t other) { return ordinary(other).value(); };

    if (std::u16string_view(u"∫∬∭∮∯∰∱∲∳").find(code) != std::u16string_view::npos) {
        return FillingTheCell(glyph(code), kIntegralHeight);
    }
    if (std::u16string_view(u"∏∐∑⋀⋁⋂⋃").find(code) != std::u16string_view::npos) {
        return FillingTheCell(glyph(code), kOperatorHeight);
    }
    switch (code) {
        case 0x21F0: return glyph(u'↿').Moved(-0.15, 0).With(glyph(u'⇂').Moved(0.15, 0));
        case 0x21F1: return VerticalBar();
        case 0x22F2: return glyph(u'…');
        case 0x22F8: {
            const Shape integral = FillingTheCell(glyph(u'∫'), kIntegralHeight);
            return integral.FollowedBy(glyph(u'⋯').Scaled(0.5, 0.5).CenteredAt(0.2, 0.5))
                .FollowedBy(integral);
        }
        case 0x23F1: return FractionBar();
        case 0x23F2: return Parenthesis();
        case 0x23F3: return Parenthesis().Mirrored();
        case 0x23F4: return Bracket();
        case 0x23F5: return Bracket().Mirrored();
        case 0x23F6: return Brace();
        case 0x23F7: return Brace().Mirrored();
        case 0x23F8: return LongDivision();
        default: return std::nullopt;
    }
}
