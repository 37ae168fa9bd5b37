// Holds docs/formulas.md to the formula language: every command that its examples write is a keyword,
// the displayed example sets as a fraction, and the number of keywords that it gives is right.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "rich_text/rich_text.h"
#include "typeset/format/doc_info.h"
#include "typeset/formula/formula.h"
#include "typeset/formula/keywords.h"
#include "typeset/support/typeset_page.h"

namespace {

// Filled by ReadReference from one pass over the document; the text is kept whole for the search
// for the keyword count.
struct Reference {
    std::vector<std::string> formulas;  // the displayed ones and those of the table's first column
    std::string text;
};

Reference ReadReference() {
    std::ifstream file(FORMULA_REFERENCE);
    Reference reference;
    // One or more characters between two backquotes; the capture leaves the quotes out.
    const std::regex quoted("`([^`]+)`");
    for (std::string line; std::getline(file, line);) {
        reference.text += line + '\n';
        if (line.starts_with("    ")) reference.formulas.push_back(line.substr(4));
        if (!line.starts_with("| `")) continue;
        // The column is kept in a variable because the regex iterators below refer to the string
        // while they run.
        const std::string firstColumn = line.substr(0, line.find(" |", 1));
        for (std::sregex_iterator match(firstColumn.begin(), firstColumn.end(), quoted), end; match != end;
             ++match)
            reference.formulas.push_back((*match)[1]);
    }
    return reference;
}

// The whole word after each backslash.
std::vector<std::string> CommandsOf(const std::string& formula) {
    std::vector<std::string> commands;
    // Either a run of letters or a single other character, so \frac12 gives frac and \, gives the
    // comma.
    const std::regex command(R"(\\([A-Za-z]+|[^A-Za-z]))");
    for (std::sregex_iterator match(formula.begin(), formula.end(), command), end; match != end; ++match)
        commands.push_back((*match)[1]);
    return commands;
}

TEST(FormulaReference, EveryCommandOfTheExamplesIsAKeyword) {
    const Reference reference = ReadReference();
    // A file that cannot be opened yields no formulas, and the loop below would then pass without
    // checking anything.
    ASSERT_GT(reference.formulas.size(), 20);
    for (const std::string& formula : reference.formulas) {
        for (const std::string& command : CommandsOf(formula)) {
            const FmlToken* keyword = fmlFindKeyword(rich_text::Text(command).codes);
            ASSERT_NE(keyword, nullptr) << formula;
            // The lookup is content with a keyword at the start of the text: alphabeta would be
            // found as alpha. Equal lengths make sure that the whole word is the keyword.
            EXPECT_EQ(keyword->name.size(), rich_text::Text(command).codes.size()) << command;
        }
    }
}

TEST(FormulaReference, TheDisplayedExampleIsAFraction) {
    const FixedMetrics metrics;
    rich_text::Story story;
    story.Paragraph().Size(32);
    const TypesetSTATUS state{story.text.sections[0].paragraphs[0], txtDocumentFormats(), false};
    // The first formula collected has to be the displayed one, so it must come before the table in
    // the document.
    const FormulaExtent extent = fmlMeasureItem(state, rich_text::Text(ReadReference().formulas.at(0)).codes);
    // Only a construct that goes beyond the line on both sides, as a fraction does, passes both
    // checks.
    EXPECT_GT(extent.ascent, 0);
    EXPECT_GT(extent.depth, 0);
}

TEST(FormulaReference, CountsTheKeywords) {
    // The sentence is searched for literally, so adding a keyword means changing the number in the
    // document too.
    EXPECT_NE(ReadReference().text.find("All " + std::to_string(fmlKeywords().size()) + " keywords"),
              std::string::npos);
}

}  // namespace
