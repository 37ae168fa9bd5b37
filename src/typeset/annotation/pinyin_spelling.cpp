/*
 * Spells a packed syllable in pinyin, and finds the syllable for a spelling. The first direction
 * works from tables and rules: the letters are put together, then the tone mark is set, then the
 * capital. The other has no rules of its own: it looks the text up in a map that is filled once by
 * spelling the combinations the tables have room for, so the two directions agree.
 */
#include <map>

#include "typeset/annotation/pinyin.h"

namespace {

// A place in this list is the initial's number, so the constants below must move with it.
constexpr CodeView kInitials[] = {u"",   u"b",  u"p", u"m", u"f", u"d", u"t",  u"n",
                                  u"l",  u"g",  u"k", u"h", u"j", u"q", u"x",  u"zh",
                                  u"ch", u"sh", u"r", u"z", u"c", u"s", u"ng", u"ng"};
constexpr int kFirstPalatal = 12;   // j, q, x
constexpr int kFirstSibilant = 15;  // zh to s
constexpr int kFirstNasal = 22;

enum Medial { kNoMedial, kMedialI, kMedialU, kMedialV, kMedialCount };
enum Final { kNoFinal = 0, kFinalCircumflexE = 4, kFinalEn = 10, kFinalEng = 12, kFinalCount = 14 };

// clang-format off
constexpr CodeView kFinals[kMedialCount][kFinalCount] = {
    {u"",  u"a",  u"o",  u"e",  u"ê",  u"ai",  u"ei",  u"ao",  u"ou",  u"an",  u"en", u"ang",  u"eng",  u"er"},
    {u"i", u"ia", u"io", u"ie", u"ie", u"iai", u"iei", u"iao", u"iu",  u"ian", u"in", u"iang", u"ing",  u"ier"},
    {u"u", u"ua", u"uo", u"ue", u"ue", u"uai", u"ui",  u"uao", u"uou", u"uan", u"un", u"uang", u"ong",  u"uer"},
    {u"ü", u"üa", u"üo", u"üe", u"üe", u"üai", u"üei", u"üao", u"üou", u"üan", u"ün", u"üang", u"iong", u"üer"},
};
// clang-format on

constexpr CodeView kVowels = u"aeiouü";
constexpr CodeView kGlides = u"iuü";
// Each row keeps the order of kVowels, since MarkTone uses a letter's place there as its place
// here.
constexpr CodeView kMarkedVowels[Syllable::kTones] = {u"āēīōūǖ", kVowels, u"áéíóúǘ", u"ǎěǐǒǔǚ", u"àèìòùǜ"};

// Without an initial, the medial is written as one.
CodeString SpellBare(int medial, int final) {
    if (medial == kNoMedial) return CodeString(kFinals[medial][final]);
    if (medial == kMedialV) return u"y" + CodeString(kFinals[kMedialU][final]);
    // The general rule below would give yê.
    if (medial == kMedialI && final == kFinalCircumflexE) return u"ye";
    // Before a final, the medial turns into y or w: ia becomes ya, and u with en becomes wen. It
    // stays behind that letter when it stands alone, as in yi and wu, and i also stays in yin and
    // ying.
    const bool keepsMedial =
        final == kNoFinal || (medial == kMedialI && (final == kFinalEn || final == kFinalEng));
    return (medial == kMedialI ? u"y" : u"w") + CodeString(kFinals[keepsMedial ? medial : kNoMedial][final]);
}

CodeString pinyinSpell(int initial, int medial, int final) {
    // The packed bits can hold initials up to 25 and finals up to 15, more than the tables have;
    // these are spelt as nothing.
    if (initial >= std::ssize(kInitials) || final >= kFinalCount) return {};
    if (initial == 0) return SpellBare(medial, final);

    CodeString ending(kFinals[medial][final]);
    if (initial >= kFirstSibilant && initial < kFirstNasal && ending.empty()) ending = u"i";
    // So j with ü gives ju, while n and l keep the dots.
    if (initial >= kFirstPalatal && initial < kFirstSibilant && ending.starts_with(u'ü')) ending[0] = u'u';
    return CodeString(kInitials[initial]) + ending;
}

// Passes over a glide that has a vowel after it: iao is marked on a, iu and ui on their second
// letter. A text without any of kVowels, such as ng, stays unmarked.
void MarkTone(CodeString& text, int tone) {
    size_t at = text.find_first_of(kVowels);
    if (at == CodeString::npos) return;
    const auto isIn = [&text](CodeView letters, size_t index) {
        return letters.find(text[index]) != CodeView::npos;
    };
    while (isIn(kGlides, at) && isIn(kVowels, at + 1)) ++at;
    text[at] = kMarkedVowels[tone][kVowels.find(text[at])];
}

// Where two syllables are spelt alike, the one that the language has comes first.
std::map<CodeString, char16_t, std::less<>> AllSpellings() {
    std::map<CodeString, char16_t, std::less<>> spellings;
    // The loops' order matters, because emplace keeps the first reading for a text: ju is stored
    // with ü and not u, zhi without a medial, and the unmarked ng with the neutral tone.
    for (int initial = 0; initial < std::ssize(kInitials); ++initial) {
        for (const int medial : {kNoMedial, kMedialV, kMedialI, kMedialU}) {
            for (int final = kFinalCount; final-- > 0;) {
                for (const int tone : {Syllable::kNeutralTone, 0, 2, 3, 4}) {
                    const char16_t reading = Syllable{initial, medial, final, tone}.Packed();
                    spellings.emplace(pinyinToText(reading), reading);
                }
            }
        }
    }
    spellings.erase(CodeString());
    return spellings;
}

}  // namespace

CodeString pinyinToText(char16_t reading) {
    const Syllable syllable = Syllable::Of(reading);
    CodeString text = pinyinSpell(syllable.initial, syllable.medial, syllable.final);
    // The mark must come before the capital, as MarkTone knows small letters only.
    MarkTone(text, syllable.tone);
    // Beyond Latin-1, each capital stands just before its small letter.
    if ((reading & Syllable::kCapital) != 0 && !text.empty()) text[0] -= text[0] < 0x100 ? u'a' - u'A' : 1;
    return text;
}

std::optional<char16_t> pinyinParse(CodeView text) {
    static const auto spellings = AllSpellings();
    // The match is exact, and the map has no capitals, so mā is found but Mā is not.
    const auto found = spellings.find(text);
    return found != spellings.end() ? std::optional(found->second) : std::nullopt;
}
