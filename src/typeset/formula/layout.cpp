// Rows, characters, and the commands that only change how their argument is set.

#include "typeset/formula/layout.h"

#include <algorithm>

namespace {

// An amount of 3 is thus a sixth of the character width.
constexpr int32_t kSpaceUnits = 18;

// The lesser of the two overhangs: a term that reaches 10 above its cell and 4 below counts as 4.
int32_t fmlOperandExtent(const FmlBOX& operand) {
    return std::min(operand.ascent, operand.depth);
}

FmlBOX fmlMeasureRow(const std::vector<FmlNode>& terms, const FmlStyle& style, bool tight) {
    // From the right, since an integral sign takes its size from the term after it.
    std::vector<FmlBOX> boxes;
    std::for_each(terms.rbegin(), terms.rend(), [&](const FmlNode& term) {
        // boxes.back() is the term to the right of this one, measured just before. The last term
        // has none and gets 0.
        boxes.push_back(fmlMeasure(term, style, {tight, boxes.empty() ? 0 : fmlOperandExtent(boxes.back())}));
    });
    FmlBOX row(style);
    // The boxes lie in reverse order, so a second reversal brings back the reading order.
    std::for_each(boxes.rbegin(), boxes.rend(),
                  [&](FmlBOX& box) { fmlAppendBox(row, std::move(box), style); });
    // An empty group would otherwise have no width, and FormulaExtent promises at least 1.
    row.width = std::max(row.width, 1);
    return row;
}

FmlBOX MeasureCharacter(char16_t code, const FmlStyle& style, bool tight) {
    FmlBOX box = fmlCharacterBox(code, style);
    const FmlBlanks blanks = tight ? fmlBlanksOf(code) : FmlBlanks{};
    // A blank at the top makes the ascent negative, so neighbours may move into the cell. A
    // character not set tight keeps its full cell.
    box.ascent = -style.Part(blanks.above);
    box.depth = -style.Part(blanks.below);
    return box;
}

FmlBOX MeasureFunctionName(CodeView name, FmlStyle style) {
    style.fonts.fontKey = style.state.Font().fontKey;
    FmlBOX box(style);
    for (const char16_t code : name) {
        FmlBOX letter = fmlCharacterBox(code, style);
        // The old width is the place of this letter, and the new one the place of the next.
        const int32_t x = std::exchange(box.width, txtClampLength(box.width + letter.width));
        box.Place(std::move(letter), {x, 0});
    }
    box.SetClass(CharClass::Letter);
    return box;
}

FmlBOX MeasureSpace(int32_t amount, const FmlStyle& style) {
    FmlBOX box(style);
    // Multiplies first to keep the fraction. With a unit of 180, -3 gives -30, which pulls the
    // next box back.
    box.width = style.unit * amount / kSpaceUnits;
    return box;
}

FmlBOX MeasureInFont(const FmlNode& command, FmlStyle style, FmlSetting setting) {
    style.fonts = fmlSelectFont(command, style.fonts, style.state);
    return fmlMeasure(command.parts.back(), style, setting);
}

FmlBOX MeasureAligned(const FmlNode& command, const FmlStyle& style) {
    // The share, in 8.24, of what does not fit into the cell that goes above it.
    const int32_t share = command.numbers.empty() ? command.token.amount * (kFix24One / 2)
                                                  : Truncate32(command.numbers.front());
    FmlBOX box = fmlMeasure(command.parts.back(), style);
    // With 30 above, 10 below and a share of one half, the ascent becomes 20 and the depth follows
    // to 20.
    fmlSetAscent(box, txtClampLength(gkMulShift(box.ascent + box.depth, share, 24)));
    return box;
}

// The scaled cell keeps its middle on the axis.
FmlBOX MeasureScaled(const FmlNode& command, const FmlStyle& style) {
    // A factor that was not given leaves its length as it is.
    const auto scaled = [&](int32_t length, size_t factor) {
        return factor < command.numbers.size() ? Truncate32(length * command.numbers[factor]) : length;
    };
    FmlBOX box =
        fmlMeasure(command.parts.back(), style.Resized(scaled(style.unit, 0), scaled(style.size, 1)));
    // A size of 100 scaled to 160 gives a growth of 30: the marks move up by 30, and ascent and
    // depth each gain 30. The box takes back the outer size, so the row treats it like its
    // neighbours.
    const int32_t growth = (std::exchange(box.size, style.size) - style.size) / 2;
    box.Move({0, -growth});
    box.SetExtents(box.width, box.ascent + growth, box.depth + growth);
    return box;
}

FmlBOX MeasurePhantom(const FmlNode& command, const FmlStyle& style, FmlSetting setting) {
    FmlBOX box = fmlMeasure(command.parts.back(), style, setting);
    // Only the marks go; the extents stay and keep the space free.
    box.marks.clear();
    return box;
}

}  // namespace

// Works down the tree, as most branches call it again for their parts. A group passes on `tight`
// but not the operand extent, which its row finds anew for each term. A Fraction must have two
// parts. Kinds without a case, such as Empty, give an empty box.
FmlBOX fmlMeasure(const FmlNode& node, const FmlStyle& style, FmlSetting setting) {
    using enum FmlKind;
    const FmlToken& token = node.token;
    switch (token.kind) {
        case Term: return fmlMeasureTerm(node, style, setting);
        case Character: return MeasureCharacter(token.code, style, setting.tight);
        case GroupOpen: return fmlMeasureRow(node.parts, style, setting.tight);
        case Fraction:
            return fmlMeasureFraction(fmlMeasure(node.parts[0], style), fmlMeasure(node.parts[1], style),
                                      style);
        case BigOperator: return fmlCharacterBox(token.code, style);
        case Integral: return fmlMeasureIntegral(token.code, setting.operandExtent, style);
        case Root: return fmlMeasureRoot(node, style);
        case Matrix: return fmlMeasureMatrix(node, style);
        case Function: return MeasureFunctionName(token.name, style);
        case Left: return fmlMeasureLeftDelimited(node, style);
        case Decoration: return fmlMeasureDecoration(node, style);
        case Align: return MeasureAligned(node, style);
        case Font: return MeasureInFont(node, style, setting);
        case Space: return MeasureSpace(token.amount, style);
        case Scale: return MeasureScaled(node, style);
        case Division: return fmlMeasureDivision(node, style);
        case Phantom: return MeasurePhantom(node, style, setting);
        case StackRel: return fmlMeasureStack(node, style);
        default: return FmlBOX(style);
    }
}

// Shifts the contents down by what the ascent loses and adds that to the depth, so the total
// height is unchanged.
void fmlSetAscent(FmlBOX& box, int32_t ascent) {
    const int32_t drop = box.ascent - ascent;
    box.Move({0, drop});
    box.SetExtents(box.width, ascent, box.depth + drop);
}

void fmlCentreOnAxis(FmlBOX& box) {
    fmlSetAscent(box, (box.ascent + box.depth) / 2);
    // Drops the odd unit: 7 and 2 become 4 and 5, then 4 and 4.
    box.depth = box.ascent;
}
