// A base with what follows it: a note, right delimiters, scripts and a denominator.

#include <span>

#include "typeset/formula/layout.h"

namespace {

// Scripts that go above and below their base, and their size in 64ths of the base's.
enum class Limits : int32_t { None = 0, HalfSize = 32, FullSize = 64 };

// In 256ths of the width of an integral sign, whose foot lies far to the left of its head.
constexpr int32_t kSubscriptPull = 48;
constexpr int32_t kSuperscriptPull = 12;

Limits LimitsAfter(const FmlToken& token) {
    if (token.kind == FmlKind::Note)
        return token.variant == FmlVariant::HalfSize ? Limits::HalfSize : Limits::FullSize;
    const bool limits = token.kind == FmlKind::BigOperator || token.variant == FmlVariant::WithLimits ||
                        token.variant == FmlVariant::Brace;
    return limits ? Limits::HalfSize : Limits::None;
}

int32_t ItalicCorrection(uint8_t flags, const FmlStyle& style) {
    if ((flags & kFmlItalicFlags) == kFmlLeansFar) return style.unit / 2 * 2 / 5;
    if ((flags & kFmlLeansOut) != 0) return style.unit / 8;
    if ((flags & kFmlLeansFar) != 0) return style.unit / 10;
    return 0;
}

// Adds what a script reaches beyond its own cell to what the base does.
int32_t Extended(int32_t ofBase, int32_t ofScript) {
    return ofBase < 0 ? std::max(ofBase, ofScript) : ofBase + ofScript;
}

// A superscript takes the upper half of the cell and a subscript the lower; both start where the base ends.
void AddSideScripts(FmlBOX& box, std::span<const FmlNode> scripts, int32_t integralWidth,
                    const FmlStyle& style) {
    const int32_t start = box.width;
    for (const FmlNode& node : scripts) {
        FmlBOX script = fmlMeasure(node.parts.back(), style.Reduced(1, 2));
        if (node.token.variant == FmlVariant::Subscript) {
            const Point at{start - integralWidth * kSubscriptPull / 256,
                           script.size + std::max(box.depth, 0)};
            const int32_t slant = integralWidth * (kSubscriptPull - kSuperscriptPull) / 256;
            box.SetExtents(std::max(box.width, start + script.width - slant), box.ascent,
                           Extended(box.depth, script.depth));
            box.Place(std::move(script), at);
        } else {
            const int32_t x = start + ItalicCorrection(box.right.italicFlags, style);
            const Point at{x - integralWidth * kSuperscriptPull / 256, -std::max(box.ascent, 0)};
            box.SetExtents(std::max(box.width, x + script.width), Extended(box.ascent, script.ascent),
                           box.depth);
            box.Place(std::move(script), at);
        }
    }
}

// Each is stacked outside the last, and all are centred on the widest.
void AddLimits(FmlBOX& box, std::span<const FmlNode> scripts, Limits limits, const FmlStyle& style) {
    const FmlStyle reduced =
        style.Reduced(static_cast<int32_t>(limits), static_cast<int32_t>(Limits::FullSize));
    std::vector<std::pair<FmlBOX, int32_t>> stacked;
    const int32_t baseWidth = box.width;
    for (const FmlNode& node : scripts) {
        FmlBOX script = fmlMeasure(node.parts.back(), reduced);
        const bool below = node.token.variant == FmlVariant::Subscript;
        const int32_t height = script.TotalHeight();
        const int32_t y = script.ascent + (below ? box.size + box.depth : -box.ascent - height);
        box.SetExtents(std::max(box.width, script.width), box.ascent + (below ? 0 : height),
                       box.depth + (below ? height : 0));
        stacked.emplace_back(std::move(script), y);
    }
    box.Move({(box.width - baseWidth) / 2, 0});
    for (auto& [script, y] : stacked) box.PlaceCentred(std::move(script), y);
}

// Takes the words of one kind off the front.
std::span<const FmlNode> TakeAll(std::span<const FmlNode>& nodes, FmlKind kind) {
    size_t count = 0;
    while (count < nodes.size() && nodes[count].token.kind == kind) ++count;
    return std::exchange(nodes, nodes.subspan(count)).first(count);
}

}  // namespace

FmlBOX fmlMeasureTerm(const FmlNode& term, const FmlStyle& style, FmlSetting setting) {
    const FmlNode& base = term.parts.front();
    std::span<const FmlNode> rest = std::span(term.parts).subspan(1);
    // Delimiters and fraction bars go by the cell.
    const auto byCell = [](const FmlNode& node) {
        return node.token.kind == FmlKind::Right || node.token.kind == FmlKind::Over;
    };
    setting.tight = setting.tight && std::ranges::none_of(rest, byCell);

    FmlBOX box = fmlMeasure(base, style, setting);
    const int32_t integralWidth = base.token.kind == FmlKind::Integral ? box.width : 0;
    Limits limits = LimitsAfter(base.token);
    for (const FmlNode& note : TakeAll(rest, FmlKind::Note)) limits = LimitsAfter(note.token);
    for (const FmlNode& right : TakeAll(rest, FmlKind::Right)) fmlAppendRightDelimiter(box, right, style);

    if (const auto scripts = TakeAll(rest, FmlKind::Script); !scripts.empty()) {
        if (limits == Limits::None) {
            AddSideScripts(box, scripts, integralWidth, style);
        } else {
            AddLimits(box, scripts, limits, style);
        }
        box.SetClass(CharClass::Symbol);
    }
    for (const FmlNode& over : TakeAll(rest, FmlKind::Over))
        box = fmlMeasureFraction(std::move(box), fmlMeasure(over.parts.back(), style), style);
    return box;
}
