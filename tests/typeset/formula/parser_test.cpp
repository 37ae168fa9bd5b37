/*
 * Checks how formula text is split into keywords and which parts each command takes. Outline turns
 * the tree from fmlParse into one line of text, and ExpectOutlines compares it with the expected
 * line, so a case shows the grouping at a glance. The keyword tests call fmlFindKeyword on its own
 * as well.
 */
#include "typeset/formula/parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/text/gbk.h"

namespace {

// A command is its name, <its numbers and face> and (its parts); a term with more than a base is in [].
std::string Outline(const FmlNode& node) {
    const FmlKind kind = node.token.kind;
    if (kind == FmlKind::Character) return platform::EncodeUtf8(node.token.code);
    // A part that the text does not supply stays in the tree as an empty node and is seen as a
    // question mark.
    if (kind == FmlKind::Empty) return "?";

    std::string parts;
    for (const FmlNode& part : node.parts) parts += (parts.empty() ? "" : " ") + Outline(part);
    if (kind == FmlKind::Term) return node.parts.size() == 1 ? parts : "[" + parts + "]";
    if (kind == FmlKind::GroupOpen) return "{" + parts + "}";

    std::ostringstream text;
    text << std::string(node.token.name.begin(), node.token.name.end());
    for (const double number : node.numbers) text << '<' << number << '>';
    if (!node.faceName.empty()) text << '<' << std::string(node.faceName.begin(), node.faceName.end()) << '>';
    if (!parts.empty()) text << '(' << parts << ')';
    return text.str();
}

void ExpectOutlines(std::initializer_list<std::pair<CodeView, std::string>> cases) {
    // The root is itself a group, so the braces around every outline are added here and left out
    // of the cases.
    for (const auto& [text, outline] : cases) EXPECT_EQ(Outline(fmlParse(text)), "{" + outline + "}");
}

TEST(FormulaWords, EveryKeywordIsReadAsItself) {
    EXPECT_EQ(fmlKeywords().size(), 346u);
    EXPECT_EQ(std::ranges::count(fmlKeywords(), FmlKind::Character, &FmlToken::kind), 234);
    // The digit after the name shows that a keyword is found at the start of longer text.
    // Comparing addresses also proves that no other entry of the table is found for that name.
    for (const FmlToken& keyword : fmlKeywords())
        EXPECT_EQ(fmlFindKeyword(CodeString(keyword.name) + u"1"), &keyword);
}

TEST(FormulaWords, TheLongestKeywordWinsAndAnUnknownOneIsLetters) {
    // \not joins the sign after it into one character. A plain - becomes a minus and \- a hyphen,
    // while a backslash at the very end is dropped.
    ExpectOutlines({
        {uR"(\alphabeta)", "α b e t a"},
        {uR"(\sinh x\sinx\simeq)", "sinh x sin x ≃"},
        {uR"(\liminx)", "lim i n x"},
        {uR"(\not\subseteq\not\subset\not=)", "⊈ ⊄ ≠"},
        {uR"(\qq\)", "q q"},
        {uR"(-\-(\(\f{\\)", "− - \u23F2 ( { \\"},
    });
}

TEST(FormulaGrammar, WordsBindToOneBaseInTheOrderOfTheirPositions) {
    // The last part of \frac is a bare base, so in \frac a^2 b^3 the 3 goes to the whole fraction;
    // \division lets both parts keep their scripts. After \over c the ^3 has no base left and gets
    // an empty one.
    ExpectOutlines({
        {u"a^2_3 b", "[a ^(2) _(3)] b"},
        {uR"(a+b^2\over c^3)", "a + [b ^(2) over(c)] [? ^(3)]"},
        {uR"(\frac a^2 b^3)", "[frac([a ^(2)] b) ^(3)]"},
        {uR"(\left<{ab}\right>\right!^2)", "[left(< {a b}) right(>) right(!) ^(2)]"},
        {uR"(a\note^b\note)", "[a note ^(b)] [? note]"},
        {uR"(\root n_1\of x)", "root([n _(1)] x)"},
        {uR"(\division a^2 b^2)", "division([a ^(2)] [b ^(2)])"},
        {uR"(\upper ab\overline cd\stackrel ef)", "upper(a b) overline(c) d stackrel(e f)"},
    });
}

TEST(FormulaGrammar, ReadsNumbersAndFaceNames) {
    // Words between numbers are skipped, and \scale without a number becomes an empty node. The
    // number of \scr belongs to the row that it ends, and a last \cr starts no further row.
    ExpectOutlines({
        {uR"(\scale{ 1.5 by -.25 }x\scale y)", "scale<1.5><-0.25>(x) ? y"},
        {uR"(\efont 12x\cfont{ht}y\efont{3}z)", "efont<12>(x) cfont<ht>(y) efont<3>(z)"},
        {uR"(\align{7}x\align{y})", "align<7>(x) align({y})"},
        {uR"(\matrix{a&b\cr{1}d\scr{2}x+1&y\cr})", "matrix((a b) <2>({1} d) (x + 1 y))"},
    });
}

TEST(FormulaGrammar, UnbalancedTextLosesNothing) {
    // Groups still open at the end are closed there, a stray } or \cr is dropped, and a missing
    // part becomes empty.
    ExpectOutlines({
        {uR"(\sqrt{\frac{a)", "sqrt({frac({a} ?)})"},
        {uR"({a^}b)", "{[a ^(?)]} b"},
        {uR"(a}b\cr c)", "a b c"},
        {uR"(\matrix x)", "matrix x"},
    });
}

}  // namespace
