/*
 * Chooses how words are hyphenated and keeps the dictionary of the last language asked for.
 * txtSetHyphenLanguage loads that dictionary and returns a plain function pointer, which finds the
 * dictionary through a variable shared by the whole file. Asking for another language therefore
 * also changes what an earlier pointer does.
 */
#include "typeset/hyphen/hyphenation.h"

#include <algorithm>
#include <optional>

#include "core/util/paths.h"
#include "raster/driver/driver_loader.h"
#include "typeset/hyphen/pattern_dictionary.h"
#include "typeset/layout/char_class.h"

namespace {

// By language.
constexpr std::string_view kDriverNames[] = {"",           "english.hyp", "english.hyp",  "germany.hyp",
                                             "french.hyp", "spanish.hyp", "portugue.hyp", "italian.hyp",
                                             "dutch.hyp"};

// Also when its driver could not be loaded, so that it is not tried for every word.
struct LoadedLanguage {
    // 0 while no language has been loaded.
    uint8_t number = 0;
    std::optional<PatternDictionary> dictionary;
};
LoadedLanguage loaded;

// A missing driver and a damaged one both give no dictionary, and the caller then uses the fixed
// rule.
std::optional<PatternDictionary> LoadDictionary(std::string_view name) {
    const auto driver = gkLoadDriver(utilProgramPath(name), DriverKind::Hyphenation);
    if (!driver) return std::nullopt;
    try {
        ByteReader record = driver->InterfaceRecord();
        // Read only to step over it; the next word is the address of the patterns.
        record.U32();  // For the string routines that a driver's own code would call.
        return PatternDictionary(driver->At(record.U32()));
    } catch (const DamagedData&) {
        return std::nullopt;
    }
}

HyphenPoints HyphenateByDictionary(CodeView word) {
    return loaded.dictionary ? loaded.dictionary->Hyphenate(word) : txtDefaultHyphenate(word);
}

}  // namespace

CodeView txtLeadingWord(CodeView codes) {
    codes = codes.substr(0, kMaxHyphenatedLetters);
    const auto isLetter = [](char16_t code) { return txtCharClass(code, 0).kind == CharClass::Letter; };
    // Stops at the first code that is no letter, so the result is empty if the codes do not begin
    // with one.
    return {codes.begin(), std::ranges::find_if_not(codes, isLetter)};
}

HyphenRoutine txtSetHyphenLanguage(uint8_t language) {
    // Numbers outside the table, and 0, get the fixed rule and leave the loaded dictionary in
    // place.
    if (language == 0 || language >= std::size(kDriverNames)) return txtDefaultHyphenate;
    if (language != loaded.number) loaded = {language, LoadDictionary(kDriverNames[language])};
    return HyphenateByDictionary;
}

// Words under 25 letters get no points. For 30 letters the points are 3, 7, 11, 15, 18, 22 and 26;
// beyond 60 letters the word is divided as if it had 60, so the last point is 52.
HyphenPoints txtDefaultHyphenate(CodeView word) {
    constexpr size_t kShortestWord = 25;
    constexpr size_t kLongestWord = 60;
    constexpr size_t kParts = 8;
    HyphenPoints points;
    if (word.size() < kShortestWord) return points;
    for (size_t part = 1; part < kParts; ++part)
        points.push_back(part * std::min(word.size(), kLongestWord) / kParts);
    return points;
}
