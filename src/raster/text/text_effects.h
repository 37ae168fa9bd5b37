// Outlines, shadows and extrusions of characters. An effect is up to four layers, drawn one over the
// other, each a byte of a 32-bit word, lowest first. A layer has a colour and a kind, and the kind is a
// recipe of up to three passes over the glyph's outline.
#pragma once

#include <cstdint>
#include <vector>

#include "raster/text/text_state.h"

// The settings that a kind of layer makes use of.
enum class EffectNeed : uint32_t { Outline = 1, Offset = 2, OuterOutline = 4 };

// Nothing for a kind that does not exist.
Flags<EffectNeed> grStyleFlags(uint32_t kind);

struct EffectLayer {
    static constexpr uint8_t kShadow = 6;           // A moved copy.
    static constexpr uint8_t kGradedExtrusion = 7;  // Shaded from its colour to the next one.

    uint8_t kind = 0;
    uint8_t colorIndex = 0;
    uint8_t position = 0;  // In the effect, 0-3.

    bool IsMoved() const { return kind == kShadow || kind == kGradedExtrusion; }
};

// Leaves out the layers whose kind or colour does not exist.
std::vector<EffectLayer> grEffectLayers(uint32_t effect);

// For TextState::effectExtent.
Rect grEffectExtent(const TextState& state);

enum class EffectPass : uint8_t {
    Sweep = 0x01,  // Works on the area that the outline covers on its way along the offset.
    Pen = 0x02,
    Fill = 0x04,
    PenClears = 0x10,
    FillClears = 0x20,
};

struct EffectRecord {
    Flags<EffectPass> flags;
    Point offset;  // 24.8.
    Size pen;      // Pixels. The pen is round and as large as its height.
};

std::vector<EffectRecord> grBuildEffectRecords(const TextState& state, EffectLayer layer);
