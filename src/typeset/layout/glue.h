// The glue model. Between two units lies glue: a natural width that may shrink or stretch at five levels.
// A justified line uses up one level before it touches the next:
//
//   0  word spaces      1  around middle dots      2  the blank halves of punctuation
//   3  between ideographs and letters              4  between all other characters
#pragma once

#include <array>
#include <cstdint>

#include "raster/math/fixed.h"
#include "typeset/layout/char_class.h"

// One character, group or item, as a line sees it.
struct TxtUnit {
    TxtClass charClass;
    int32_t width = 0;
    // How far it reaches beyond its width, and beyond the character cell.
    int32_t left = 0;
    int32_t right = 0;
    int32_t above = 0;
    int32_t below = 0;
    int32_t overlap = 0;        // How much of `left` and `right` may hang over a neighbour.
    int32_t stretchPoints = 0;  // Of a run of characters: the gaps that can be widened,
    int32_t spread = 0;         // and how much of `width` an annotation has added to them.
};

constexpr size_t kGlueLevels = 5;

// Of one gap, or summed over a line together with its units' widths.
struct Glue {
    int64_t natural = 0;
    std::array<int64_t, kGlueLevels> shrink{};  // Negative.
    std::array<int64_t, kGlueLevels> stretch{};
    int64_t fill = 0;  // Takes all the slack there is.
    // Shares of what the stretch levels cannot take.
    int64_t firstWeight = 0;
    int64_t otherWeight = 0;

    Glue& operator+=(const Glue& other);
    int64_t Minimum() const;
};

// `state` is a running state, whose SpaceMin and SpaceMax are amounts of shrink and stretch.
Glue txtPairGlue(const ParaFORMAT& state, int32_t size, const TxtUnit& before, const TxtUnit& after);

// Adds a unit and the glue before it; returns the least that the line can now be squeezed to.
int64_t txtAddLineWidths(Glue& line, const Glue& glue, int32_t width);

// The natural space between two classes. `spacings` are lengths, or for the scaled form, fractions.
int32_t txtPairSpacing(int32_t size, const SpacingTable& spacings, TxtClass before, TxtClass after,
                       int level);
int32_t txtPairSpacingScaled(int32_t size, const SpacingTable& fractions, TxtClass before, TxtClass after,
                             int level);

// The blank half that a full stop keeps (positive) or may take (negative) at the end of a line.
int32_t txtEdgeSpacing(int32_t size, TxtClass last, char16_t nextCode, int level);

// The part of the glue that takes up what is left of a line's slack.
enum class SpreadLevel : uint8_t {
    Stretch = 0,  // Plus the level.
    Fill = 5,
    FirstGaps = 6,
    OtherGaps = 7,
    Shrink = 8,  // Plus the level.
    Exhausted = 13,
};

// Deals a line's slack out to its gaps, one after the other, so that no rounding is left over.
struct SlackSpreader {
    // The width of the next gap.
    int64_t Advance(const Glue& glue);

    SpreadLevel level = SpreadLevel::Exhausted;  // As it is, leaves every gap natural.
    SharePool pool;                              // The slack left for that level, and the level's total.
    int32_t lastAddedSpacing = 0;                // What the last gap got beyond its stretch.
};

SlackSpreader txtDistributeSlack(const Glue& line, int64_t slack);
