/*
 * Checks the values, types and errors of expressions, from operators and LIKE to arrays, TYPE
 * values and strings. ExpectValues takes lists to print, and ExpectPrograms takes whole programs,
 * often with a shared prefix as its last argument. The prefix comes first in the script, so its
 * lines count in the expected error positions.
 */
#include <gtest/gtest.h>

#include "script_rig.h"

namespace {

TEST(Expressions, FollowPrecedenceAndOperandTypes) {
    // Powers group from the left, (2 ^ 3) ^ 2 = 64, and bind tighter than a leading minus. A power
    // with a whole result counts as an integer: 4 ^ 0.5 / 4 is 2 / 4 = 0. One too small for a
    // double becomes the smallest normal value, not zero, which the factors 1e308 and 1e10 make
    // visible. AND goes before OR, so 1 OR 2 AND 4 is 1 OR 0. Strings compare by unsigned bytes,
    // which puts Chr(200) after "z".
    ExpectValues({
        {"1 + 2 * 3 - 4, (1 + 2) * 3, 10 - 3 - 2, 2 ^ 3 ^ 2, -2 ^ 2, +3", "3\t9\t5\t64\t-4\t3"},
        {"7 / 2, 7 / 0.5, -7 \\ 2, 7.9 \\ 2.9, 7 MOD (-2), -7 MOD 2", "3\t14\t-3\t3\t1\t-1"},
        {"2 ^ 3 / 3, 2 ^ (-1), 4 ^ 0.5 / 4, 0 ^ 2", "2\t0.5\t0\t0"},
        {"(-10) ^ 401, 10 ^ (-400)  * 1e308 * 1e10", "inf\t2.22507e+10"},
        {"2147483647 + 1, 65536 * 65536, 2147483647 + 1.5", "-2147483648\t0\t2.14748e+09"},
        {"NOT 5, NOT 0, NOT 1 = 2, 6 AND 3, 1.9 AND 3, 5 XOR 1, 1 OR 2 AND 4", "0\t1\t1\t2\t1\t4\t1"},
        // The left operand wraps, the right one stops at the limit.
        {"4294967297 OR 0, 0 OR 4294967297", "1\t2147483647"},
        {"1 < 2; 2 <= 2; 3 > 2.5; 2 >= 3; 1 = 1.0; 1 <> 1", "111010"},
        {R"("a" + "b"; "B" < "a"; "a" < "ab"; Chr(200) > "z")", "ab111"},
        {R"("a" = 1; "a" <> 1; 1 LIKE 1)", "000"},
        {R"("1" + 1)", "[4012@1]"},
        {R"("a" - "a")", "[4012@1]"},
        {R"(-"a")", "[4012@1]"},
        {R"(2 ^ "a")", "[4012@1]"},
        {R"(1 AND "a")", "[4016@1]"},
        {R"(NOT "a")", "[4016@1]"},
        {R"("a" OR 1)", "[4004@1]"},
        {"1 < 2 < 3", "[4004@1]"},
        {"2 * -1", "[4004@1]"},
        {"1 +", "[400c@1]"},
        {"(1", "[400d@1]"},
        {"1 / 0", "[4044@1]"},
        {"1.5 / 0", "[4044@1]"},
        {"1 MOD 0.5", "[4044@1]"},
        {"0 ^ (-1)", "[4053@1]"},
        {"(-8) ^ 0.5", "[4053@1]"},
        {"Sqr(-1), 2 ^ 2", "nan\t4"},
    });
}

// An operand before a call is read before the call runs, and what follows the call still binds it.
TEST(Expressions, ReadOperandsBeforeTheCallsAfterThem) {
    // Each g() adds 4 to x and returns 1. From x = 1 the first line gives 1 + 1 = 2, 5 * 1 = 5, 9
    // < 1 = 0 and finally 13; reading x after the call would give 6 first.
    ExpectPrograms(
        {
            {"x = 1\nPRINT x + g(); x * g(); x < g(); x", "25013"},
            {"x = 1\nPRINT x - g() * 3; x - g() - 1; x + g() ^ 2; x = g() AND 1", "-23100"},
            {"DIM a(2)\na(2) = 4\nPRINT a(2) + g(); a(2) + Abs(-1)", "55"},
            {"PRINT 1 + h()", "[4044@7]"},
            {"PRINT 1 + g(", "[4004@9]"},
        },
        "DIM x\nFUNCTION g\nx = x + 4\ng = 1\nEND FUNCTION\nFUNCTION h\nh = 1 / 0\nEND FUNCTION\n");
}

TEST(Expressions, EdgesOfTheIntegersAreDefined) {
    // The smallest integer divided by -1 has no 32-bit result, and in C++ that division is
    // undefined, so it must be caught; here it wraps to itself. Converting 4294967298 keeps the
    // low 32 bits, 2, while 1e300 and nan become 0.
    ExpectPrograms({
        {"m% = -2147483648\nPRINT m / (-1), m \\ (-1), m MOD (-1), -m",
         "-2147483648\t-2147483648\t0\t-2147483648"},
        {"a% = 2.9\nb% = -2.9\nc% = 4294967298\nd% = 1e300\ne% = Sqr(-1)\nPRINT a; b; c; d; e", "2-2200"},
        {"DIM b AS BYTE\nb = 300\nPRINT b", "300"},
    });
}

TEST(Expressions, LikeMatchesPatterns) {
    // A star needs at least one character, so "ac" does not match "a*c" and "**" needs two. In
    // "abcbc" the star must move past the first c to reach the end. A range may run either way,
    // and a set without its closing bracket extends to the end of the pattern. The last case is
    // about time: trying every way to share 3000 letters among 100 stars would never finish in
    // practice.
    const struct {
        std::string text, pattern;
        bool matches;
    } cases[] = {
        {"abc", "a?c", true},
        {"a1", "a#", true},
        {"ab", "a#", false},
        {"b", "[a-c]", true},
        {"b", "[c-a]", true},
        {"x", "[!a-c]", true},
        {"b", "[!a-c]", false},
        {"!", "[!]", true},
        {"-", "[a-]", true},
        {"*", "[*]", true},
        {"a", "[a", true},
        {"*", "[a*", true},
        {"ab", "[a*", false},
        {"A", "a", false},
        {"ab", "a", false},
        {"ab", "a*", true},
        {"abc", "abc*", false},
        {"ac", "a*c", false},
        {"abcbc", "a*c", true},
        {"abcbd", "a*c", false},
        {"ab", "**", true},
        {"a", "**", false},
        {"", "", true},
        {"", "*", false},
        {std::string(3000, 'a'), Repeated(100, "*a") + "b", false},
    };
    for (const auto& [text, pattern, matches] : cases) {
        EXPECT_EQ(ScriptRig().Evaluate('"' + text + "\" LIKE \"" + pattern + '"'), matches ? "true" : "false")
            << text << " LIKE " << pattern;
    }
}

TEST(Expressions, ArraysCountFromOne) {
    // Subscripts are cut to whole numbers, so a(1.9) is a(1), and the declared size is itself a
    // valid subscript.
    ExpectPrograms(
        {
            {"a(10) = 4\na(1.9) = 3\nm(2, 3) = 5\nPRINT a(10); a(1); m(2, 3); m(1, 3)", "4350"},
            {"PRINT a(0)", "[400e@2]"},
            {"PRINT m(1, 4)", "[400e@2]"},
            {"PRINT a(\"1\")", "[4012@2]"},
            {"PRINT a(1, 1)", "[400d@2]"},
            {"PRINT m(1)", "[4021@2]"},
            {"PRINT x(1)", "[4021@2]"},
            {"PRINT a", "[4020@2]"},
            {"a = 1", "[4020@2]"},
            {"d(1) = 1", "[4050@2]"},
        },
        "DIM a(10), m(2, 3) AS INTEGER, d()\n");
}

// A statement that assigns one operation of two operands follows the operators' rules, whatever the types of
// its operands and target, and a subscript that is a sum is read as any subscript is.
TEST(Expressions, AssignmentsFollowTheOperatorsRules) {
    // Here the declared type decides, not the value: 7 / d with d = 2 gives 3.5, while -7 / 2 on
    // INTEGER variables gives -3. The sum i + 1 at 2147483647 wraps to a negative subscript and
    // must fail the bounds check.
    ExpectPrograms(
        {
            {"i = 2147483647\nj = 1\ni = i + j\nPRINT i", "-2147483648"},
            {"i = 65536\ni = i * i\nPRINT i", "0"},
            {"i = -7\nj = 2\ni = i / j\nd = i / j\nPRINT i; d", "-3-1"},
            {"i = 7\nd = 2\nd = i / d\nPRINT d", "3.5"},
            {"d = 0.75\ni = d + d\nd = i - d\nPRINT i; d", "10.25"},
            {"i = 1\nj = 0\ni = i / j", "[4044@4]"},
            {"d = 1\nd = d / j", "[4044@3]"},
            {"i = 2\na(i + 1) = 5\na(i - 1) = a(i + 1) - 1\nPRINT a(1); a(3)", "45"},
            {"d = 1.5\na(d + 1) = 7\nm(d + 0.5, 3 - i) = a(2)\nPRINT a(2); m(2, 3)", "77"},
            {"i = 3\na(i + 1) = 1", "[400e@3]"},
            {"i = 1\nd = a(i - 1) + 1", "[400e@3]"},
            {"i = 2147483647\na(i + 1) = 1", "[400e@3]"},
            {"s = \"1\"\na(s + s) = 1", "[4012@3]"},
            {"a(j + 1) = m(j + 1)", "[4021@2]"},
        },
        "DIM i AS INTEGER, j AS INTEGER, d AS DOUBLE, s AS STRING, a(3), m(2, 3)\n");
}

TEST(Expressions, TypeValuesAreCopiedDeeply) {
    // Both the nested array and the string must be copied: later changes to a leave b(2) at 5 and
    // "one". A TYPE value such as q prints as nothing.
    ExpectPrograms(
        {
            {"a.p(2).x = 5\na.s = \"one\"\nb(2) = a\na.p(2).x = 6\na.s = \"two\"\nPRINT b(2).p(2).x; b(2).s",
             "5one"},
            {"q.x = 2\na.p(q.x).x = 7\nPRINT a.p(2).x; q", "7"},
            {"a = q", "[4012@9]"},
            {"PRINT a = a", "[4032@9]"},
            {"PRINT a.p.x", "[4020@9]"},
            {"PRINT a.1", "[4004@9]"},
        },
        "TYPE pt\nx%\nEND TYPE\nTYPE shape\np(3) AS pt\ns$\nEND TYPE\nDIM a AS shape, b(2) AS shape, q AS "
        "pt\n");
}

TEST(Expressions, FixedStringsKeepTheirLength) {
    // The length is a maximum as far as reading goes: "x" in four gives "x|" when joined, without
    // filler.
    ExpectPrograms(
        {
            {"four = \"abcdef\"\ntwo = four\nPRINT four; two; Len(two)", "abcdab2"},
            {"two = \"x\"\nfour = two\nPRINT four + \"|\"; four = \"x\"\nfour = \"wxyz\"\nPRINT four",
             "x|1\nwxyz"},
            {"two = 1", "[4012@2]"},
        },
        "DIM four AS STRING * 4, two AS STRING * 2\n");
}

TEST(Expressions, AppendingToAStringChangesNothingElse) {
    // b$ = a must hold its text while a grows. In the Mid case a is first 17 + 2 = 19 long, then
    // 18 after the cut, then 18 + 2 + 3 = 23, with b still at 19. The last case assigns the result
    // of a comparison, a number, and must not be taken for an append.
    ExpectPrograms(
        {
            {"b$ = a\na = a + \"z\"\nb = b + b + b\nPRINT a, b", "xyz\txyxyxy"},
            {"FUNCTION f AS STRING\nf = a\na = \"?\"\nEND FUNCTION\na = a + \"-\" + f()\nPRINT a", "xy-xy"},
            // Pieces cut from the very string that is assigned, or that grows, and from one it shares.
            {"a = Space(17) + a\nb$ = a\na = Mid(a, 2, 30)\na = a + Mid(a, 17, 2) + Right(a, 3)\n"
             "PRINT Len(a); Trim(a); Len(b); Trim(b)",
             "23xyxy xy19xy"},
            {"a = a + 1", "[4012@2]"},
            {"a = a + \"z\" = \"xyz\"", "[4012@2]"},
        },
        "a$ = \"x\" + \"y\"\n");
}

TEST(Conditions, MayBeginWithANumber) {
    ScriptRig rig;
    // In an action script a number at the start of a line is a label; in a condition it is an
    // operand. x was never set and reads as 0.
    EXPECT_EQ(rig.Evaluate("5 > x"), "true");
    EXPECT_EQ(rig.Evaluate("0.0"), "false");
    EXPECT_EQ(rig.Evaluate("\"yes\""), "[4016@1]");
    EXPECT_EQ(rig.Evaluate(""), "[400c@1]");
}

TEST(Conditions, GiveNumbersAndStrings) {
    const auto bound = [](std::string_view text) {
        std::shared_ptr<CodeBUFFER> code;
        ScriptSCANNER().DoScan(text, nullptr, ScriptKind::Condition, nullptr, code);
        ScriptRUNNER runner;
        runner.InitRunner(code, nullptr, nullptr);
        return runner;
    };
    // Both variables are checked only after the failing GetStringResult, which shows that a type
    // mismatch leaves text as it was.
    double number = 0;
    std::string text;
    EXPECT_EQ(bound("6 * 7").GetDigitResult(number), ScriptStatus::Ok);
    EXPECT_EQ(bound(R"("a" + "b")").GetStringResult(text), ScriptStatus::Ok);
    EXPECT_EQ(bound("1").GetStringResult(text), ScriptStatus::TypeMismatch);
    EXPECT_EQ(number, 42);
    EXPECT_EQ(text, "ab");
}

}  // namespace
