// Hyphenation by patterns. A pattern is a few letters with digits between them, and '.' for a word's end:
// "hy3ph", ".un1". Every pattern that occurs in a word lends it its digits; a hyphen may go where the
// highest is odd.
//
// In a hyphenation driver, the second word of the interface record points to
//
//   u32 least letters before a hyphen | u32 least after | u32 n | n codes: the patterns, each ended by a
//   space
#pragma once

#include <unordered_map>

#include "platform/base/bytes.h"
#include "typeset/hyphen/hyphenation.h"

class PatternDictionary {
public:
    // Throws DamagedData.
    explicit PatternDictionary(ByteReader table);

    HyphenPoints Hyphenate(CodeView word) const;

private:
    void Add(CodeView pattern);

    size_t leastBefore_;
    size_t leastAfter_;
    size_t longest_ = 0;
    std::unordered_map<CodeString, std::string> levels_;  // By the letters: one for each gap and both ends.
};
