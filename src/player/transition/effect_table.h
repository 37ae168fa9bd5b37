// The effects, by the id that a title stores as the Mode of an enter or exit script.
#pragma once

#include <span>
#include <variant>

#include "player/transition/effect_step.h"

struct EffectENTRY {
    struct AtOnce {};
    struct AtTheEnd {};
    using Builder = std::variant<AtOnce, AtTheEnd, Clip (*)(const EffectStep&),
                                 Reveals (*)(const EffectStep&), Pieces (*)(const EffectStep&)>;

    int32_t id;
    Builder builder;
    Flags<Orientation> orientation;
};

// In order of id, from 0.
extern const std::span<const EffectENTRY> effectTable;

// An id outside the table shows the picture at once.
const EffectENTRY& effFindEntry(int32_t id);
