#include "raster/font/font_index.h"

#include <algorithm>
#include <cstdlib>

#include "raster/text/text_state.h"

namespace {

constexpr int kSerifShift = 28;

// A digit of a key is its bits below the serif style, divided by `unit`, modulo `radix`.
struct Digit {
    uint32_t unit;
    uint32_t radix;
    uint32_t unknown;  // For a classification that leaves it open.
};
constexpr Digit kWeight{24084480, 10, 9}, kProportion{3010560, 8, 4}, kContrast{376320, 8, 4},
    kStroke{53760, 7, 3}, kArm{5376, 10, 5}, kLetterform{384, 14, 7}, kMidline{32, 12, 6}, kXHeight{5, 6, 5};
constexpr Digit kDigits[] = {kWeight, kProportion, kContrast, kStroke, kArm, kLetterform, kMidline, kXHeight};

// Level 0 is the serif style, then come the digits, and last what is left below the x-height.
constexpr int kMidlineLevel = 7;
constexpr int kLevels = 10;

uint32_t BelowSerif(uint32_t key) {
    return key & ((1u << kSerifShift) - 1);
}

int32_t DigitAt(uint32_t key, int level) {
    if (level == 0) return static_cast<int32_t>(key >> kSerifShift);
    const uint32_t low = key % kMidline.unit;
    if (level > kMidlineLevel)
        return static_cast<int32_t>(level == kLevels - 1 ? low % kXHeight.unit : low / kXHeight.unit);
    const Digit& digit = kDigits[level - 1];
    const uint32_t quotient = BelowSerif(key) / digit.unit;
    return static_cast<int32_t>(level == 1 ? quotient : quotient % digit.radix);
}

// The first level at which two keys differ, the midline at the most.
int FirstDifference(uint32_t a, uint32_t b) {
    int level = 0;
    while (level < kMidlineLevel && DigitAt(a, level) == DigitAt(b, level)) ++level;
    return level;
}

// The same, but proportions from different halves of their range count as a difference in weight.
int Similarity(uint32_t a, uint32_t b) {
    constexpr int kProportionLevel = 2;
    const int level = FirstDifference(a, b);
    const auto half = [](uint32_t key) { return DigitAt(key, kProportionLevel) / (kProportion.radix / 2); };
    return level == kProportionLevel && half(a) != half(b) ? level - 1 : level;
}

using Candidates = std::vector<const FontRecord*>;

// Keeps the fonts on the side of the key whose nearest one is more like it, and of those the ones that
// are as much like it. Returns the level from which they still have to be told apart.
int KeepMostSimilar(Candidates& fonts, uint32_t key) {
    const auto above = std::ranges::upper_bound(fonts, key, {}, &FontRecord::key);
    const int belowLevel = Similarity(key, (above == fonts.begin() ? *above : above[-1])->key);
    const int aboveLevel = Similarity(key, (above == fonts.end() ? above[-1] : *above)->key);
    if (aboveLevel < belowLevel) fonts.erase(above, fonts.end());
    if (aboveLevel > belowLevel) fonts.erase(fonts.begin(), above);

    const int level = std::max(belowLevel, aboveLevel);
    std::erase_if(fonts, [&](const FontRecord* font) { return FirstDifference(key, font->key) < level; });
    return level;
}

void KeepNearestDigit(Candidates& fonts, uint32_t key, int level) {
    const auto distance = [&](const FontRecord* font) {
        return std::abs(DigitAt(font->key, level) - DigitAt(key, level));
    };
    const int32_t least = distance(std::ranges::min(fonts, {}, distance));
    std::erase_if(fonts, [&](const FontRecord* font) { return distance(font) > least; });
}

const FontRecord* BestMatch(std::span<const FontRecord> sorted, uint32_t key, uint32_t scriptMask) {
    Candidates fonts;
    for (const FontRecord& font : sorted) {
        if ((font.scriptMask & scriptMask) == 0) continue;
        if (font.key == key) return &font;
        fonts.push_back(&font);
    }
    if (fonts.empty()) return nullptr;
    for (int level = KeepMostSimilar(fonts, key); level < kLevels; ++level)
        KeepNearestDigit(fonts, key, level);
    return fonts.front();
}

// Hand-written, decorative and symbol faces are classified by other digits than text faces.
std::array<int32_t, 10> AsTextFace(const std::array<uint8_t, 10>& p) {
    const int32_t kind = p[0];
    if (kind < 3 || kind > 5) return {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]};

    constexpr int32_t kNoSerifStyle = 17;
    const bool classed = p[1] >= 2 && p[1] <= 15;
    const int32_t weight = (kind - 3) * 3 + 2 + (classed ? (p[1] - 2) / 7 : 0);
    const int32_t proportion = classed ? (p[1] - 2) % 7 + 2 : 9;
    const int32_t contrast = p[2] < 2 ? 6 : std::clamp(p[2] - 1, 2, 9);
    const int32_t xHeight = (p[8] + 1) % 3 + (p[7] < 9 ? 2 : 5);
    return {kind, kNoSerifStyle, weight, proportion, contrast, p[3] - (p[3] >= 3), p[4], p[5], p[6], xHeight};
}

}  // namespace

uint32_t fontPanoseKey(const std::array<uint8_t, 10>& panose) {
    constexpr int32_t kFirstValue = 2;  // 0 and 1 mean "any" and "none fits".
    constexpr uint32_t kUnknownSerif = 0xE;
    const std::array<int32_t, 10> values = AsTextFace(panose);

    uint32_t key = (values[1] < kFirstValue ? kUnknownSerif : values[1] - kFirstValue) << kSerifShift;
    const int32_t* value = &values[2];
    for (const Digit& digit : kDigits) {
        const auto given = static_cast<uint32_t>(*value++ - kFirstValue);
        key += (given < digit.radix ? given : digit.unknown) * digit.unit;
    }
    return key;
}

FontIndex::FontIndex(std::vector<FontRecord> records) : records_(std::move(records)) {
    SortByKey(records_);
}

bool FontIndex::HasDefault() const {
    return !records_.empty() && records_.back().key == kDefaultFontKey;
}

const FontRecord* FontIndex::Match(uint32_t key, uint32_t scriptMask) {
    if (key == kDefaultFontKey && HasDefault()) return &records_.back();
    if (key == kDefaultFontKey || key == 0) key = kStandardFontKey;
    if (key != last_.key || scriptMask != last_.scriptMask) {
        last_ = {key, scriptMask,
                 BestMatch(Records().first(records_.size() - HasDefault()), key, scriptMask)};
    }
    return last_.answer;
}
