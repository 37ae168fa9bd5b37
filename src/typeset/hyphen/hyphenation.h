// Where a word may be broken with a hyphen: by the dictionary of the paragraph's language, a driver file in
// the program folder, or without one by a fixed rule. One dictionary is loaded at a time.
#pragma once

#include <vector>

#include "typeset/codes/code_stream.h"

// Letters beyond this many make no difference to a word's points.
constexpr size_t kMaxHyphenatedLetters = 64;

// The letters that `codes` begins with, up to that many.
CodeView txtLeadingWord(CodeView codes);

// The indexes of the letters before which a hyphen may be set, in ascending order; at most 20.
using HyphenPoints = std::vector<size_t>;
using HyphenRoutine = HyphenPoints (*)(CodeView word);

// The routine for ParaFORMAT::HyphenLanguage, good until another language is asked for. Never null.
HyphenRoutine txtSetHyphenLanguage(uint8_t language);

// Breaks only very long words, into eighths.
HyphenPoints txtDefaultHyphenate(CodeView word);
