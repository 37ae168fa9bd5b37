// The constructs that have a sign which grows with them: fractions, integrals, roots, long divisions and
// delimiters; and stacked relations.

#include <cmath>
#include <span>

#include "typeset/formula/layout.h"

namespace {

// In 256ths of the size.
constexpr int32_t kFractionShift = 140;  // Of the numerator's and the denominator's cell from the fraction's.
constexpr int32_t kFractionBarTop = 124;
constexpr int32_t kIntegralDrop = 5;
constexpr int32_t kRoomForBar = 25;  // Over a radicand or a dividend.

// The radical sign, in 262144ths of its width and height. The heavy stroke runs along the hook, down and
// back up beside itself; the light one leads from there to the bar, whose end moves with the radicand.
constexpr int kRadicalShift = 18;
constexpr Point kHeavyRadical[] = {
    {10500, 165000}, {44500, 144000}, {105000, 254000}, {106500, 247000}, {48000, 143000}};
// The last x is three quarters of 262144, just where fmlMeasureRoot starts the radicand. The two
// have to change together.
constexpr Point kLightRadical[] = {{48000, 143000}, {105000, 254000}, {186000, 0}, {196608, 0}};
// At a size of 500 the heavy pen is 500 * 63 / 2000 = 15 wide and the light one 13.
constexpr int32_t kRadicalPenUnits = 2000;
constexpr int32_t kHeavyRadicalPen = 63;
constexpr int32_t kLightRadicalPen = 52;

int32_t GeometricMean(int32_t a, int32_t b) {
    // Multiplied as doubles, since two lengths can overflow 32 bits. A negative product counts as
    // 0, which keeps the root defined.
    return Truncate32(std::sqrt(std::max(1.0 * a * b, 0.0)));
}

void fmlDrawRadical(FmlBOX& box, const Rect& sign, int32_t radicandWidth) {
    const auto stroke = [&](std::span<const Point> outline, int32_t pen) {
        FmlStroke result{.penWidth = box.size * pen / kRadicalPenUnits};
        for (const Point point : outline) {
            result.points.push_back(sign.TopLeft() +
                                    Point{gkMulShift(point.x, sign.Width(), kRadicalShift),
                                          gkMulShift(point.y, sign.Height(), kRadicalShift)});
        }
        return result;
    };
    FmlStroke light = stroke(kLightRadical, kLightRadicalPen);
    // Takes the end of the bar from the radicand's first column to its last, hence the 1: with a
    // sign 40 wide and a radicand of 100, from 30 to 129.
    light.points.back() += {radicandWidth - 1, 0};
    box.marks.emplace_back(stroke(kHeavyRadical, kHeavyRadicalPen));
    box.marks.emplace_back(std::move(light));
}

// As tall as `content`, and with its top level with the content's when both origins are on one line.
FmlBOX DelimiterFor(const FmlBOX& content, const FmlNode& command, const FmlStyle& style) {
    FmlBOX delimiter = fmlMeasure(command.parts.front(), style);
    delimiter.StretchTo(content.TotalHeight(), command.token.variant == FmlVariant::Proportional);
    // Brings the top from -delimiter.ascent to -content.ascent. It must run before SetExtents
    // overwrites the delimiter's ascent.
    delimiter.Move({0, delimiter.ascent - content.ascent});
    delimiter.size = content.size;
    // With the content's size and extents, the delimiter adds nothing to the height of the row it
    // joins.
    delimiter.SetExtents(delimiter.width, content.ascent, content.depth);
    return delimiter;
}

}  // namespace

FmlBOX fmlMeasureFraction(FmlBOX numerator, FmlBOX denominator, const FmlStyle& style) {
    const int32_t shift = style.Part(kFractionShift);
    FmlBOX box(style);
    // At a size of 256 the shift is 140. A numerator of that size without depth ends at 256 - 140
    // = 116 and the denominator's cell starts at 140, which leaves the bar at 124 between them.
    box.SetExtents(std::max(numerator.width, denominator.width), numerator.ascent + numerator.depth + shift,
                   denominator.ascent + denominator.depth + shift);
    // Keeps the bar of a tall, narrow fraction from looking stunted: 100 wide and 400 high becomes
    // 200 wide. Both parts are centred on this width, so it has to be settled before they are
    // placed.
    if (box.width < box.TotalHeight())
        box.width = txtClampLength(GeometricMean(box.width, box.TotalHeight()));
    box.SetClass(CharClass::Symbol);

    // Both lines are worked out before the boxes they depend on are moved away.
    const int32_t numeratorLine = -shift - numerator.depth;
    const int32_t denominatorLine = shift + denominator.ascent;
    box.PlaceCentred(std::move(numerator), numeratorLine);
    box.Place(fmlCharacterBox(kFmlFractionBar, style.Resized(box.width, style.size)),
              {0, style.Part(kFractionBarTop)});
    box.PlaceCentred(std::move(denominator), denominatorLine);
    return box;
}

FmlBOX fmlMeasureIntegral(char16_t sign, int32_t operandExtent, const FmlStyle& style) {
    // A sign with a small operand still reaches a quarter of the size beyond the cell each way: at
    // a size of 256, 64 above and below, 384 in all.
    const int32_t extent = std::max(operandExtent, style.size / 4);
    const int32_t height = 2 * extent + style.size;
    const FmlStyle enlarged = style.Resized(gkMulDiv(style.unit, height, style.size), height);
    FmlBOX box = fmlCharacterBox(sign, enlarged);
    box.Move({0, enlarged.Part(kIntegralDrop) - extent});
    // The box goes back to the ordinary cell, and the rest of the enlarged sign counts as ascent
    // and depth. Neighbours thus line up with the cell, not with the top of the sign.
    box.size = style.size;
    box.ascent = box.depth = extent;
    return box;
}

FmlBOX fmlMeasureRoot(const FmlNode& root, const FmlStyle& style) {
    const FmlStyle half = style.Reduced(1, 2);
    FmlBOX index =
        root.token.variant == FmlVariant::WithIndex ? fmlMeasure(root.parts.front(), half) : FmlBOX(half);
    FmlBOX radicand = fmlMeasure(root.parts.back(), style);
    FmlBOX box(style);
    // The width waits until the sign is known; the sign's height needs only these extents.
    box.SetExtents(0, radicand.ascent + style.Part(kRoomForBar), radicand.depth);
    box.SetClass(CharClass::Symbol);

    // A tall sign widens more slowly than it grows. The index ends over its middle.
    const int32_t height = box.TotalHeight();
    // With size 256 and unit 128, a height of 1024 gives a mean of 512 and a sign 256 wide, where
    // plain scaling would give 512.
    const int32_t signWidth = txtClampLength(
        gkMulDiv(height > style.size ? GeometricMean(style.size, height) : height, style.unit, style.size));
    // An index that is too wide pushes the sign right: index 100 and sign 60 put the sign at 70
    // and the index at 0. An index of 20 leaves the sign at 0 and starts at 10.
    const Rect sign = Rect::At({std::max(index.width - signWidth / 2, 0), -box.ascent}, {signWidth, height});
    // The index, with its depth, ends at the middle of the sign's height.
    const Point indexAt{sign.left + signWidth / 2 - index.width, sign.Center().y - index.size - index.depth};
    const int32_t radicandAt = sign.left + 3 * signWidth / 4;

    box.width = txtClampLength(radicandAt + radicand.width);
    fmlDrawRadical(box, sign, radicand.width);
    box.Place(std::move(index), indexAt);
    box.Place(std::move(radicand), {radicandAt, 0});
    return box;
}

// The divisor stands first, and hangs from the top of the cell.
FmlBOX fmlMeasureDivision(const FmlNode& division, const FmlStyle& style) {
    FmlBOX dividend = fmlMeasure(division.parts[0], style);
    FmlBOX divisor = fmlMeasure(division.parts[1], style);
    const int32_t raise = style.Part(kRoomForBar);
    // Taller by as much as it is raised, so its foot stays at the bottom of the cell: at a size of
    // 256 it runs from -25 to 256.
    FmlBOX sign = fmlCharacterBox(kFmlDivisionSign, style.Resized(style.unit, style.size + raise));

    // A divisor with an ascent of 10 moves down by 10, and its depth counts for 10 more below. A
    // negative ascent does not lift it.
    const Point divisorAt{0, std::max(divisor.ascent, 0)};
    const Point signAt{divisor.width, -raise};
    const Point dividendAt{divisor.width + sign.width, 0};
    FmlBOX box(style);
    box.SetExtents(dividendAt.x + dividend.width, std::max(dividend.ascent, raise),
                   std::max(dividend.depth, divisor.depth + divisorAt.y));
    box.SetClass(CharClass::Symbol);
    box.Place(std::move(divisor), divisorAt);
    box.Place(std::move(sign), signAt);
    box.Place(std::move(dividend), dividendAt);
    return box;
}

FmlBOX fmlMeasureStack(const FmlNode& stack, const FmlStyle& style) {
    FmlBOX upper = fmlMeasure(stack.parts[0], style.Reduced(1, 2), {.tight = true});
    FmlBOX lower = fmlMeasure(stack.parts[1], style, {.tight = true});
    FmlBOX box(style);
    // The upper part stands directly on the lower one's top, so its whole height goes into the
    // ascent.
    box.SetExtents(std::max(upper.width, lower.width), lower.ascent + upper.TotalHeight(), lower.depth);
    box.SetClass(CharClass::Symbol);
    // Must be read before upper is moved away and before centring may change the box.
    const int32_t upperLine = upper.ascent - box.ascent;
    box.PlaceCentred(std::move(upper), upperLine);
    box.PlaceCentred(std::move(lower), 0);
    fmlCentreOnAxis(box);
    return box;
}

FmlBOX fmlMeasureLeftDelimited(const FmlNode& left, const FmlStyle& style) {
    FmlBOX content = fmlMeasure(left.parts.back(), style);
    // Centred before the delimiter is made, which copies the content's ascent and depth.
    fmlCentreOnAxis(content);
    FmlBOX box = DelimiterFor(content, left, style);
    fmlAppendBox(box, std::move(content), style);
    return box;
}

void fmlAppendRightDelimiter(FmlBOX& box, const FmlNode& right, const FmlStyle& style) {
    // The delimiter is measured against the whole row so far, the left delimiter included, before
    // the row grows.
    fmlAppendBox(box, DelimiterFor(box, right, style), style);
}
