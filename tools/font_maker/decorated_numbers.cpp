#include "font_maker/decorated_numbers.h"

namespace {

enum class Frame { Ring, Disc, Parentheses, Square, Block, Stop, Comma };

struct NumberStyle {
    bool chinese;
    Frame frame;
};

using enum Frame;
constexpr NumberStyle kNumberStyles[DecoratedNumbers::kStyles] = {
    {false, Ring},  {false, Disc}, {false, Parentheses}, {false, Square},
    {false, Block}, {false, Stop}, {false, Comma},       {true, Parentheses},
    {true, Ring},   {true, Disc},  {true, Comma},        {true, Square},
};

std::u16string Digits(int number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

std::u16string Numerals(int number) {
    constexpr std::u16string_view kNumerals = u"〇一二三四五六七八九";
    std::u16string text;
    if (number >= 20) text += kNumerals[number / 10];
    if (number >= 10) text += u'十';
    if (number % 10 != 0 || number == 0) text += kNumerals[number % 10];
    return text;
}

Box Inset(double by) {
    return {by, by, 1 - by, 1 - by};
}

}  // namespace

DecoratedNumbers::DecoratedNumbers(const std::string& folder)
    : western_(folder, "liberation/LiberationSans-Regular.ttf"), cjk_(folder, kHeiSource) {}

Shape DecoratedNumbers::Row(std::u16string_view text) const {
    Shape row{.advance = 0};
    for (char16_t code : text) row = row.FollowedBy((code < 0x80 ? western_ : cjk_).Outline(code).value());
    return row;
}

Shape DecoratedNumbers::Glyph(int style, int number) const {
    constexpr double kOuter = 0.02;
    constexpr double kInner = 0.065;
    const auto [chinese, frame] = kNumberStyles[style];

    // The number, `scale` times its natural size and at most `width` wide, around a place.
    const Shape natural = Row(chinese ? Numerals(number) : Digits(number));
    const auto sized = [&](double scale, double width, double x) {
        return natural.Scaled(scale, scale).InCell(width).CenteredAt(x, 0.5);
    };
    const Shape inside = sized(chinese ? 0.6 : 0.7, 0.68, 0.5);
    const Shape leading = sized(chinese ? 0.85 : 0.95, 0.74, 0.38);

    switch (frame) {
        case Ring:
            return Shape::Ellipse(Inset(kOuter)).With(Shape::Ellipse(Inset(kInner)).Negative()).With(inside);
        case Disc: return Shape::Ellipse(Inset(kOuter)).With(inside.Negative());
        case Square:
            return Shape::Rectangle(Inset(kOuter))
                .With(Shape::Rectangle(Inset(kInner)).Negative())
                .With(inside);
        case Block: return Shape::Rectangle(Inset(kOuter)).With(inside.Negative());
        case Parentheses: {
            const Shape opening = Row(u"(").FittedInto({0.01, 0.05, 0.17, 0.95});
            return inside.With(opening).With(opening.Scaled(-1, 1).Moved(1, 0).Negative());
        }
        case Stop: return leading.With(Row(u".").CenteredAt(0.86, 0.21));
        case Comma: return leading.With(Row(u"、").Scaled(0.8, 0.8).CenteredAt(0.87, 0.2));
    }
    return {};
}
