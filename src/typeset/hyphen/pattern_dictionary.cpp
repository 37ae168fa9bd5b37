/*
 * Reads the patterns into a map from their letters to their digits, and looks up each short
 * stretch of a word in it. The digits of the stretches found are merged by taking the highest for
 * each gap, and odd results become hyphen points. Letters are compared in lower case.
 */
#include "typeset/hyphen/pattern_dictionary.h"

#include <algorithm>
#include <utility>

namespace {

constexpr size_t kMaxPoints = 20;

char16_t Lowered(char16_t letter) {
    const bool capital = (letter >= u'A' && letter <= u'Z') || (letter >= u'À' && letter <= u'Þ');
    return capital ? letter + (u'a' - u'A') : letter;
}

}  // namespace

// The two minimums are read in the order in which the members are declared. They are at least 1,
// so a hyphen cannot come before the first letter or after the last.
PatternDictionary::PatternDictionary(ByteReader table)
    : leastBefore_(std::max(table.U32(), 1u)), leastAfter_(std::max(table.U32(), 1u)) {
    CodeString pattern;
    for (uint32_t count = table.U32(); count > 0; --count) {
        if (const char16_t code = table.U16(); code != u' ') {
            pattern += code;
        } else {
            Add(std::exchange(pattern, {}));
        }
    }
}

// "hy3ph" is stored as the letters "hyph" with the levels 0, 0, 3, 0, 0: one more level than
// letters, and 0 where no digit stands.
void PatternDictionary::Add(CodeView pattern) {
    CodeString letters;
    std::string levels(1, 0);
    for (const char16_t code : pattern) {
        if (code >= u'0' && code <= u'9') {
            levels.back() = static_cast<char>(code - u'0');
        } else {
            letters += code;
            levels += '\0';
        }
    }
    // Limits how long a stretch Hyphenate() has to look up.
    longest_ = std::max(longest_, letters.size());
    levels_[letters] = levels;
}

// In "hyphen", framed as ".hyphen.", the pattern "hy3ph" matches from index 1 and puts its 3 into
// levels[3]. That is the gap before letter 2, so the word may break as "hy-phen" if the minimums
// allow it.
HyphenPoints PatternDictionary::Hyphenate(CodeView word) const {
    word = word.substr(0, kMaxHyphenatedLetters);
    if (word.size() < leastBefore_ + leastAfter_) return {};
    CodeString framed = u"." + CodeString(word) + u".";
    std::ranges::transform(framed, framed.begin(), Lowered);

    std::string levels(framed.size() + 1, 0);  // Of the gap before each code.
    CodeString part;
    for (size_t from = 0; from < framed.size(); ++from) {
        for (size_t length = 1; length <= std::min(longest_, framed.size() - from); ++length) {
            const auto found = levels_.find(part.assign(framed, from, length));
            if (found == levels_.end()) continue;
            for (size_t gap = 0; gap <= length; ++gap) {
                levels[from + gap] = std::max(levels[from + gap], found->second[gap]);
            }
        }
    }

    HyphenPoints points;
    for (size_t at = leastBefore_; at + leastAfter_ <= word.size() && points.size() < kMaxPoints; ++at) {
        // The leading dot shifts the word by one, hence at + 1.
        if (levels[at + 1] % 2 != 0) points.push_back(at);
    }
    return points;
}
