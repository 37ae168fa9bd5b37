// Cuts the text of a formula into words, and reads the arguments that are no formulas: numbers and names.
// Spaces and tags only separate words.
#pragma once

#include <optional>
#include <vector>

#include "typeset/formula/keywords.h"

class FmlTokenizer {
public:
    explicit FmlTokenizer(CodeView text) : rest_(text) {}

    // A word that belongs to another position is left for later, and the answer is Empty.
    FmlToken fmlNextToken(FmlPosition expected);
    // Without reading it. At the end of the text it is GroupClose.
    FmlToken Peek() const;
    // Reads the next word if it is of that kind.
    bool Accept(FmlKind kind);

    bool AtEnd() const;
    void SkipToEnd() { rest_ = {}; }

    // These read nothing when no such thing follows.
    std::optional<double> Number();
    std::optional<CodeView> BracedText();
    std::optional<double> BracedNumber();

private:
    FmlToken Read();
    void SkipSpaces();

    CodeView rest_;
};

// The decimal numbers in a text, with their signs. Anything else separates them.
std::vector<double> fmlNumbersIn(CodeView text);
