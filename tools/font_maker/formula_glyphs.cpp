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

// It ends at the height of a line over the dividend.
Shape LongDivision() {
    return Parenthesis().Mirrored().Scaled(1, 0.94).With(Shape::Rectangle({0.05, 0.905, 0.35, 0.935}));
}

Shape AngleBracket() {
    return FromUpperHalf({{0.07, 0.5}, {0.27, 0.98}, {0.31, 0.97}, {0.12, 0.5}}, 0.36);
}

// An arc that is open below.
Shape Frown() {
    return {{{{0.08, 0.38},
              {0.4, 0.76, kControl},
              {0.72, 0.38},
              {0.69, 0.36},
              {0.4, 0.65, kControl},
              {0.11, 0.36}}},
            0.8};
}

// Integral signs are enlarged to several times the text's size, so they are slender.
constexpr double kIntegralAdvance = 0.44;
constexpr double kIntegralPitch = 0.2;

// The lower half is the upper one turned about the middle.
Shape Integral() {
    Contour contour = {{0.196, 0.5},
                       {0.228, 0.76},
                       {0.258, 0.99, kControl},
                       {0.345, 0.99},
                       {0.4, 0.99, kControl},
                       {0.4, 0.925, kControl},
                       {0.335, 0.925, kControl},
                       {0.335, 0.968},
                       {0.285, 0.968, kControl},
                       {0.268, 0.76}};
    for (const ShapePoint& point : Contour(contour))
        contour.push_back({kIntegralAdvance - point.x, 1 - point.y, point.control});
    return {{contour}, kIntegralAdvance};
}

Shape Integrals(int count, double pitch = kIntegralPitch) {
    Shape row = Integral();
    for (int index = 1; index < count; ++index) row = row.With(Integral().Moved(index * pitch, 0));
    row.advance += (count - 1) * pitch;
    return row;
}

constexpr double kLoopRadius = 0.13;

Shape ContourIntegrals(int count) {
    constexpr double kStroke = 0.024;
    constexpr double kMargin = kIntegralAdvance / 2 - kLoopRadius;
    const Shape signs = Integrals(count);
    const auto oval = [&](double inset) {
        return Shape::Ellipse({kMargin + inset, 0.5 - kLoopRadius + inset, signs.advance - kMargin - inset,
                               0.5 + kLoopRadius - inset});
    };
    return signs.With(oval(0)).With(oval(kStroke).Negative());
}

// An arrowhead on the right of the loop shows its direction.
Shape DirectedIntegral(bool clockwise) {
    const Shape up{{{{-0.05, -0.04}, {0, 0.06}, {0.05, -0.04}}}};
    const Shape head = clockwise ? up.Scaled(-1, -1) : up;
    return ContourIntegrals(1).With(head.Moved(kIntegralAdvance / 2 + kLoopRadius - 0.012, 0.5));
}

// With an arc over the middle in place of a loop.
Shape ClockwiseIntegral() {
    const Shape arc = Frown().Scaled(0.42, 0.55).CenteredAt(kIntegralAdvance / 2, 0.58);
    const Shape head{{{{0.3, 0.49}, {0.37, 0.55}, {0.385, 0.44}}}};
    return Integral().With(arc).With(head);
}

// Big operators are sized by their cell, so they fill it.
Shape FillingTheCell(const Shape& shape, double height) {
    constexpr double kSideBearing = 0.05;
    const double scale = height / shape.Ink().Height();
    Shape sized = shape.Scaled(scale, scale);
    sized.advance = sized.Ink().Width() + 2 * kSideBearing;
    return sized.CenteredAt(sized.advance / 2, 0.5);
}

}  // namespace

std::optional<Shape> FormulaGlyph(char16_t code, const GlyphSource& ordinary) {
    constexpr double kOperatorHeight = 0.9;
    const auto glyph = [&](char16_t other) { return ordinary(other).value(); };

    if (std::u16string_view(u"∏∐∑⋀⋁⋂⋃").find(code) != std::u16string_view::npos) {
        return FillingTheCell(glyph(code), kOperatorHeight);
    }
    switch (code) {
        case u'∫': return Integrals(1);
        case u'∬': return Integrals(2);
        case u'∭': return Integrals(3);
        case u'∮': return ContourIntegrals(1);
        case u'∯': return ContourIntegrals(2);
        case u'∰': return ContourIntegrals(3);
        case u'∱': return ClockwiseIntegral();
        case u'∲': return DirectedIntegral(/*clockwise=*/true);
        case u'∳': return DirectedIntegral(/*clockwise=*/false);
        case 0x21F0: return glyph(u'↿').Moved(-0.15, 0).With(glyph(u'⇂').Moved(0.15, 0));
        case 0x21F1: return VerticalBar();
        case 0x22F2: return glyph(u'…');
        case 0x22F8: {
            const Shape signs = Integrals(2, 0.5);
            return signs.With(glyph(u'⋯').Scaled(0.4, 0.4).CenteredAt(signs.advance / 2, 0.5));
        }
        case u'⌢': return Frown();
        case u'⌣': return Frown().Scaled(-1, -1).Moved(Frown().advance, 0.94);
        case 0x2329: return AngleBracket();
        case 0x232A: return AngleBracket().Mirrored();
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
