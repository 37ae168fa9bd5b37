// The effects, by the id that a title stores as the Mode of an enter or exit script.
#pragma once

#include <iterator>
#include <span>
#include <variant>

#include "player/transition/effect_step.h"

struct EffectENTRY {
    struct AtOnce {};
    struct AtTheEnd {};
    // In the order of the kinds that the low byte of the flags gives: 0xFF, 0, 1, 2 and 3.
    using Builder = std::variant<AtOnce, AtTheEnd, Clip (*)(const EffectStep&),
                                 Reveals (*)(const EffectStep&), Pieces (*)(const EffectStep&)>;

    // Marks the effects whose builder goes by the script's BlockRate. The player never asks; it is there
    // for whoever lists the effects.
    static constexpr uint32_t kTakesBlockRate = 0x10000;

    int32_t id;
    Builder builder;
    Flags<Orientation> orientation = {};
    bool takesBlockRate = false;

    // The kind of the builder in the low byte, and kTakesBlockRate.
    constexpr uint32_t EffectFlags() const {
        constexpr uint32_t kKinds[] = {0xFF, 0, 1, 2, 3};
        static_assert(std::size(kKinds) == std::variant_size_v<Builder>);
        return kKinds[builder.index()] | (takesBlockRate ? kTakesBlockRate : 0);
    }
};

// In order of id, from 0.
extern const std::span<const EffectENTRY> effectTable;

// An id outside the table shows the picture at once.
const EffectENTRY& effFindEntry(int32_t id);
