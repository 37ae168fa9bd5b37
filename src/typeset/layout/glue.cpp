/*
 * Works out the space between neighbouring characters and spreads a line's spare or missing width
 * over it. txtPairGlue gives a pair its natural space with amounts to shrink and stretch by level,
 * and txtAddLineWidths sums these into one Glue for the line. From that sum txtDistributeSlack
 * finds the level at which the slack is met, and the SlackSpreader it returns turns the glues one
 * by one into final widths. Shrink amounts are taken to be zero or negative.
 */
#include "typeset/layout/glue.h"

#include <algorithm>
#include <numeric>

namespace {

// The order is the order of use: slack exhausts one level before it touches the next, so word
// spaces give way first and gaps between characters last. The values index shrink and stretch.
enum GlueLevel : size_t { kWordLevel, kDotLevel, kPunctuationLevel, kLetterLevel, kCharacterLevel };

constexpr int64_t kWesternGapWeight = 192;
constexpr int64_t kGapWeight = 768;
constexpr char16_t kFirstFullWidthCode = 0x2000;

using LevelAmounts = std::array<int64_t, kGlueLevels>;

int64_t SumBelow(const LevelAmounts& amounts, size_t level) {
    return std::accumulate(amounts.begin(), amounts.begin() + level, int64_t{0});
}

int32_t Sixteenths(int32_t size, int32_t count) {
    return gkMulShift(size, count, 4);
}

void AddWordSpace(Glue& glue, const ParaFORMAT& state, int32_t spaceWidth) {
    // The space's own width is already counted as a character's, so a space of 300 that scales to
    // 330 adds 30.
    glue.natural += txtScale(spaceWidth, state.SpaceNatural[kSpacingWord]) - spaceWidth;
    glue.shrink[kWordLevel] = txtScale(spaceWidth, state.SpaceMin[kSpacingWord]);
    glue.stretch[kWordLevel] = txtScale(spaceWidth, state.SpaceMax[kSpacingWord]);
}

void AddPunctuationSpace(Glue& glue, int level, int32_t size, TxtClass before, TxtClass after) {
    const int32_t kept = Sixteenths(size, txtPunctuationSpace(level, before, after));
    const int32_t most = Sixteenths(size, txtPunctuationSpace(kWidestPunctuationLevel, before, after));
    const bool besideDot = before.kind == CharClass::MiddleDot || after.kind == CharClass::MiddleDot;
    // Beside a dot, up to a quarter of the size shrinks one level earlier. With size 1000 and 500
    // kept, the dot level gives 250 and the punctuation level the other 250, together no more than
    // was added.
    const int32_t aroundDot = besideDot ? std::min(kept, size / 4) : 0;
    glue.natural += kept;
    glue.shrink[kDotLevel] = -aroundDot;
    glue.shrink[kPunctuationLevel] = aroundDot - kept;
    glue.stretch[kPunctuationLevel] = std::max(most - kept, 0);
}

// How much of an annotation's overhang needs room of its own.
int32_t Overhang(int32_t extent, const TxtUnit& owner, const TxtUnit& neighbour) {
    // An extent of 300 with an overlap of 200 needs 100 here, but 300 beside a neighbour that may
    // not be overhung.
    return txtMayBeOverhung(neighbour.charClass.kind) ? std::max(extent - owner.overlap, 0) : extent;
}

// Changes the glue so that it is never narrower than `gap`.
void KeepAtLeast(Glue& glue, int64_t gap) {
    // Takes back shrink first, from the last level up, and only then widens. With gap 100, natural
    // 80 and shrink of -20 and -30, 70 is missing: 50 comes from the shrink, and natural rises by
    // 20 to 100.
    int64_t missing = gap - glue.Minimum();
    for (size_t level = kGlueLevels; level-- > 0 && missing > 0;) {
        const int64_t taken = std::min(missing, -glue.shrink[level]);
        glue.shrink[level] += taken;
        missing -= taken;
    }
    if (missing <= 0) return;
    glue.natural += missing;
    // What natural gained comes off the stretch, word spaces first, so the widest setting grows
    // only by what the stretch cannot cover.
    for (int64_t& stretch : glue.stretch) {
        const int64_t taken = std::min(missing, stretch);
        stretch -= taken;
        missing -= taken;
    }
}

SlackSpreader Spreader(SpreadLevel first, size_t level, int64_t slack, int64_t total) {
    return {static_cast<SpreadLevel>(static_cast<size_t>(first) + level),
            {Saturate32(slack), Saturate32(total)}};
}

}  // namespace

Glue& Glue::operator+=(const Glue& other) {
    natural += other.natural;
    for (size_t level = 0; level < kGlueLevels; ++level) {
        shrink[level] += other.shrink[level];
        stretch[level] += other.stretch[level];
    }
    fill += other.fill;
    firstWeight += other.firstWeight;
    otherWeight += other.otherWeight;
    return *this;
}

int64_t Glue::Minimum() const {
    return natural + SumBelow(shrink, kGlueLevels);
}

Glue txtPairGlue(const ParaFORMAT& state, int32_t size, const TxtUnit& before, const TxtUnit& after) {
    const TxtClass first = before.charClass;
    const TxtClass second = after.charClass;
    if (first.kind == CharClass::ZeroWidth || second.kind == CharClass::ZeroWidth) return {};
    const auto kind = txtPairKind(first, second);
    if (!kind) return {};

    Glue glue{.natural = txtScale(size, state.SpaceNatural[*kind])};
    const size_t level = *kind == kSpacingCjkToLetter ? kLetterLevel : kCharacterLevel;
    glue.shrink[level] = txtScale(size, state.SpaceMin[*kind]);
    glue.stretch[level] = txtScale(size, state.SpaceMax[*kind]);
    if (first.kind == CharClass::Space) AddWordSpace(glue, state, before.width);
    if (state.StyleByte2 >= kHalfWidthMarksLevel && (first.fullWidth || second.fullWidth)) {
        AddPunctuationSpace(glue, state.StyleByte2, size, first, second);
    }
    // The natural space draws the next character back over no more than half of the one before.
    // Overhang comes after this limit and may still widen the gap.
    glue.natural = std::max<int64_t>(glue.natural, -before.width / 2);

    const int32_t gap = Overhang(before.right, before, after) + Overhang(after.left, after, before);
    // A gap of 0 must not reach KeepAtLeast, which would then take away all negative spacing.
    if (gap > 0) KeepAtLeast(glue, gap);

    (txtGapFillsFirst(first.kind, second.kind) ? glue.firstWeight : glue.otherWeight) =
        *kind == kSpacingWestern ? kWesternGapWeight : kGapWeight;
    return glue;
}

int64_t txtAddLineWidths(Glue& line, const Glue& glue, int32_t width) {
    line += glue;
    line.natural += width;
    return line.Minimum();
}

int32_t txtPairSpacing(int32_t size, const SpacingTable& spacings, TxtClass before, TxtClass after,
                       int level) {
    const auto kind = txtPairKind(before, after);
    return kind ? spacings[*kind] + Sixteenths(size, txtPunctuationSpace(level, before, after)) : 0;
}

int32_t txtPairSpacingScaled(int32_t size, const SpacingTable& fractions, TxtClass before, TxtClass after,
                             int level) {
    SpacingTable spacings;
    std::ranges::transform(fractions, spacings.begin(),
                           [size](int32_t part) { return txtScale(size, part); });
    return txtPairSpacing(size, spacings, before, after, level);
}

int32_t txtEdgeSpacing(int32_t size, TxtClass last, char16_t nextCode, int level) {
    if (level < kHalfWidthMarksLevel || last != TxtClass{CharClass::FullStop, true}) return 0;
    const bool tight = level == kHalfWidthMarksLevel;
    if (txtIsCharacter(nextCode) && (nextCode < kFirstFullWidthCode || tight)) return 0;
    // At size 1000 the full stop gives up 500 at the tight level, and only before a tag; at higher
    // levels it gains 500, unless a character below 0x2000 follows.
    return tight ? -size / 2 : size / 2;
}

int64_t SlackSpreader::Advance(const Glue& glue) {
    const auto share = [this](int64_t amount) { return gkTakeShare(pool, Saturate32(amount)); };
    lastAddedSpacing = 0;
    switch (level) {
        case SpreadLevel::Exhausted: return glue.natural;
        case SpreadLevel::Fill: return glue.natural + share(glue.fill);
        case SpreadLevel::FirstGaps:
        case SpreadLevel::OtherGaps:
            lastAddedSpacing = share(level == SpreadLevel::FirstGaps ? glue.firstWeight : glue.otherWeight);
            // The pool holds only what was left after the line's stretch was used up, so the whole
            // stretch is added here too.
            return glue.natural + SumBelow(glue.stretch, kGlueLevels) + lastAddedSpacing;
        default: {
            const LevelAmounts& amounts = level >= SpreadLevel::Shrink ? glue.shrink : glue.stretch;
            // Recovers the level that Spreader added, which requires Stretch to be 0 and Shrink to
            // be at least kGlueLevels.
            const size_t index = static_cast<size_t>(level) % static_cast<size_t>(SpreadLevel::Shrink);
            return glue.natural + SumBelow(amounts, index) + share(amounts[index]);
        }
    }
}

SlackSpreader txtDistributeSlack(const Glue& line, int64_t slack) {
    if (slack < 0) {
        for (size_t level = 0; level < kGlueLevels; ++level) {
            // Both amounts are negative, so <= means that the level has enough. Slack of -150
            // against -100 and -80 uses the first level whole, and the second then gives 50 of its
            // 80.
            if (line.shrink[level] <= slack)
                return Spreader(SpreadLevel::Shrink, level, slack, line.shrink[level]);
            slack -= line.shrink[level];
        }
        return Spreader(SpreadLevel::Exhausted, 0, slack, 0);
    }
    // Fill comes before any stretch and takes all the positive slack, so the other spaces keep
    // their natural width.
    if (line.fill > 0) return Spreader(SpreadLevel::Fill, 0, slack, line.fill);
    for (size_t level = 0; level < kGlueLevels; ++level) {
        if (line.stretch[level] >= slack)
            return Spreader(SpreadLevel::Stretch, level, slack, line.stretch[level]);
        slack -= line.stretch[level];
    }
    if (line.firstWeight > 0) return Spreader(SpreadLevel::FirstGaps, 0, slack, line.firstWeight);
    if (line.otherWeight > 0) return Spreader(SpreadLevel::OtherGaps, 0, slack, line.otherWeight);
    return Spreader(SpreadLevel::Fill, 0, slack, 0);
}
