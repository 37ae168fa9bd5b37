/*
 * Translates a packed effect number into drawing instructions for the scan converter.
 * grEffectLayers splits the number into layers, and each layer's kind selects a recipe of up to
 * three passes. grBuildEffectRecords turns those passes into records with pen sizes and offsets
 * taken from the text state, in the order in which they are to be drawn. grStyleFlags reads the
 * same recipes to tell which settings a kind depends on, and grEffectExtent uses that to bound the
 * room the effects take.
 */
#include "raster/text/text_effects.h"

#include <algorithm>
#include <array>

#include "raster/math/fixed.h"

namespace {

// The order matters: PenOf uses the value as an index, and grStyleFlags takes everything from
// OuterWide on as an outer pen.
enum class PenSize : uint8_t {
    None,
    Outline,      // Reaches the first effect size to either side of the edge.
    OuterWide,    // With the next: the two rims of a line as thick as the first size, at the second size
    OuterNarrow,  // from the edge.
};

struct Pass {
    Flags<EffectPass> flags;
    PenSize pen = PenSize::None;
};

using enum EffectPass;
constexpr Pass kBody{Fill};
constexpr Pass kEdge{Pen, PenSize::Outline};
constexpr Pass kHollow{{Pen, Fill, FillClears}, PenSize::Outline};
constexpr Pass kSweptBody{{Sweep, Pen, Fill}, PenSize::Outline};
constexpr Pass kSweptEdges{{Sweep, Pen}, PenSize::Outline};
constexpr Pass kSweptHole{{Sweep, Fill, FillClears}};
constexpr Pass kOuterEdge{Pen, PenSize::OuterWide};

// By kind. A pass without flags ends a recipe.
constexpr std::array<Pass, 3> kRecipes[] = {
    {kBody},
    {kBody},
    {kEdge},
    {kHollow},
    {Pass{{Pen, Fill}, PenSize::Outline}},
    {kSweptBody},
    {kBody},
    {kSweptBody},
    {kSweptBody, kEdge},
    {kSweptBody, kHollow},
    {kSweptEdges},
    {kSweptEdges, kSweptHole},
    {kSweptEdges, kSweptHole, kBody},
    {kOuterEdge},
    {Pass{Pen, PenSize::OuterNarrow}},
    {Pass{{Pen, Fill}, PenSize::OuterWide}},
    {Pass{{Pen, Fill}, PenSize::OuterNarrow}},
    {kOuterEdge, Pass{{Pen, Fill, PenClears, FillClears}, PenSize::OuterNarrow}},
};

// These are positions in kRecipes and must move with it.
constexpr uint8_t kPlainKind = 1;
constexpr uint8_t kExtrusionKind = 5;
constexpr Size kHairline{1, 1};

Size PenOf(PenSize size, const TextState& state) {
    const auto across = [size](int64_t first, int64_t second) {
        const int64_t widths[] = {0, 2 * first + 1, 2 * second + first, 2 * second - first};
        return Saturate32(widths[static_cast<size_t>(size)]);
    };
    return {across(state.effectSize1.width, state.effectSize2.width),
            across(state.effectSize1.height, state.effectSize2.height)};
}

}  // namespace

Flags<EffectNeed> grStyleFlags(uint32_t kind) {
    Flags<EffectNeed> needs;
    if (kind >= std::size(kRecipes)) return needs;
    // Runs over the empty passes too; having neither pen nor flags, they add no need of their own.
    for (const Pass& pass : kRecipes[kind]) {
        if (pass.pen == PenSize::Outline || pass.pen == PenSize::OuterNarrow) needs.Set(EffectNeed::Outline);
        if (pass.pen >= PenSize::OuterWide) needs.Set(EffectNeed::OuterOutline);
        if (pass.flags.Has(Sweep) || kind == EffectLayer::kShadow) needs.Set(EffectNeed::Offset);
    }
    return needs;
}

std::vector<EffectLayer> grEffectLayers(uint32_t effect) {
    constexpr int kKindBits = 5;
    constexpr size_t kColors = std::tuple_size_v<decltype(TextState::textColors)>;
    std::vector<EffectLayer> layers;
    // One byte per layer, lowest first, with the kind in the low five bits and the colour above:
    // 0x2301 is kind 1 in colour 0, then kind 3 in colour 1. A zero byte ends the list, even if
    // higher bytes are set.
    for (uint8_t position = 0; (effect & 0xFF) != 0; effect >>= 8, ++position) {
        const EffectLayer layer{static_cast<uint8_t>(effect & ((1 << kKindBits) - 1)),
                                static_cast<uint8_t>((effect & 0xFF) >> kKindBits), position};
        // A graded extrusion also takes the next colour, so that one must exist too. A layer that
        // fails is dropped, but the later ones keep their positions.
        const size_t lastColor = layer.colorIndex + (layer.kind == EffectLayer::kGradedExtrusion);
        if (layer.kind < std::size(kRecipes) && lastColor < kColors) layers.push_back(layer);
    }
    return layers;
}

Rect grEffectExtent(const TextState& state) {
    Rect extent;
    for (EffectLayer layer : grEffectLayers(state.effectLayers)) {
        const Flags<EffectNeed> needs = grStyleFlags(layer.kind);
        // A kind without needs stays within the glyph's own body and adds no room.
        if (needs.Empty()) continue;
        const Size outer = needs.Has(EffectNeed::OuterOutline) ? state.effectSize2 : Size{};
        const Point reach = SaturatedPoint((int64_t{state.effectSize1.width} + outer.width) * kOnePixel,
                                           (int64_t{state.effectSize1.height} + outer.height) * kOnePixel);
        const Point offset = needs.Has(EffectNeed::Offset) ? state.effectOffset : Point{};
        // Including 0 covers the glyph both in place and moved: an offset of -3 gives -3 to 0,
        // before the reach widens each side.
        const Point low = Point{std::min(offset.x, 0), std::min(offset.y, 0)} - reach;
        const Point high = Point{std::max(offset.x, 0), std::max(offset.y, 0)} + reach;
        extent = {std::min(extent.left, low.x), std::min(extent.top, low.y), std::max(extent.right, high.x),
                  std::max(extent.bottom, high.y)};
    }
    return extent;
}

std::vector<EffectRecord> grBuildEffectRecords(const TextState& state, EffectLayer layer) {
    std::vector<EffectRecord> records;
    if (layer.kind >= std::size(kRecipes)) return records;
    for (const Pass& pass : kRecipes[layer.kind]) {
        if (pass.flags.Empty()) break;
        records.push_back(
            {pass.flags, pass.flags.Has(Sweep) ? state.effectOffset : Point{}, PenOf(pass.pen, state)});
    }
    // Replaces the pen of the sweep, which is the first and only pass of this recipe.
    if (layer.kind == kExtrusionKind && layer.colorIndex == 1) records.front().pen = kHairline;
    // A face that lies on other layers is drawn up to their edge, so that no gap shows.
    if (layer.kind == kPlainKind && layer.position > 0) records.front() = {{Fill, Pen}, {}, kHairline};
    return records;
}
