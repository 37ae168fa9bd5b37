#include "typeset/annotation/zhuyin.h"

#include "typeset/annotation/pinyin.h"

namespace {

// Each of these plus its number, which counts from 1.
constexpr char16_t kInitials = 0x3104;
constexpr char16_t kMedials = 0x3126;
constexpr char16_t kFinals = 0x3119;
constexpr char16_t kFirstMedialInColumn = 0x312D;

// The program's fonts have the tone marks just before the letters. Shifts are in 256ths of a letter.
struct Tone {
    char16_t code;
    bool beside;
    int32_t shiftInRow;
    int32_t shiftInColumn;
};
constexpr Tone kTones[Syllable::kTones] = {
    {0x3101, false, 0, 0}, {0x3100, false, 0, 0},   {0x3102, true, 30, -30},
    {0x3103, true, 40, 0}, {0x3104, true, -30, 30},
};

// In tenths of a letter, by the number of letters.
struct Spacing {
    int32_t pitch;
    int32_t tone;
};
constexpr Spacing kSpacings[] = {{0, -5}, {10, 5}, {8, 12}};

}  // namespace

ZhuyinSyllable txtZhuyinLayout(char16_t reading, bool column, int32_t letterSize) {
    const auto [initial, medial, final, tone] = Syllable::Of(reading);
    const int count = (initial != 0) + (medial != 0) + (final != 0);
    if (count == 0) return {};

    // The medials are slim, so their neighbours close up.
    const Spacing spacing = kSpacings[count - 1];
    const int32_t closedUp = medial != 0 && final != 0 ? letterSize / 3 : 0;
    ZhuyinSyllable syllable;
    const auto add = [&](int code, int32_t back) {
        const auto index = static_cast<int32_t>(syllable.letters.size());
        syllable.letters.push_back(
            {static_cast<char16_t>(code), index * spacing.pitch * letterSize / 10 - back});
    };
    if (initial != 0) add(kInitials + initial, 0);
    if (medial != 0) add(medial == 1 && column ? kFirstMedialInColumn : kMedials + medial, letterSize / 6);
    if (final != 0) add(kFinals + final, closedUp);
    syllable.length = syllable.letters.back().offset + letterSize;

    const Tone& mark = kTones[tone];
    const int32_t shift = (column ? mark.shiftInColumn : mark.shiftInRow) * letterSize / 256;
    const int32_t offset =
        tone == Syllable::kNeutralTone ? -2 * letterSize / 3 : spacing.tone * letterSize / 10 - closedUp;
    syllable.letters.push_back({mark.code, offset + shift, mark.beside});
    return syllable;
}
