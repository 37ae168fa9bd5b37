/*
 * Pushes scripts to the bounds on nesting, memory and executed statements, and expects a status
 * with a line number at the point where each bound is passed. Several tests check both the deepest
 * program that fits and the next one, so they fix the exact limit. The memory limit is set outside
 * any rig and outlasts it, which is why the tests that lower it restore the default at their end.
 * The last test runs generated programs and accepts whatever outcome they have, as long as some
 * reach their final PRINT.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "script_rig.h"

namespace {

TEST(Limits, DeepNestingIsAnError) {
    std::string nestedTypes = "TYPE t0\nEND TYPE\n";
    for (int i = 1; i <= 200; ++i) {
        nestedTypes += "TYPE t" + std::to_string(i) + "\nx AS t" + std::to_string(i - 1) + "\nEND TYPE\n";
    }
    // Some of these texts never close their parentheses. The depth has to be refused while they
    // are being opened, or the outcome would be a different error.
    ExpectPrograms({
        {"PRINT " + Repeated(400, "(") + "1" + Repeated(400, ")"), "1"},
        {"PRINT " + Repeated(100000, "("), "[405a@1]"},
        {"PRINT " + Repeated(100000, "Abs("), "[405a@1]"},
        {"PRINT " + Repeated(100000, "1 + Abs(") + "1" + Repeated(100000, ")"), "[405a@1]"},
        {"DIM a(1)\nPRINT " + Repeated(100000, "a("), "[405a@2]"},
        {nestedTypes, "[405a@301]"},
    });
}

// 500 expressions may be in progress: the statement's, and within it every parenthesis and every subscript or
// argument that is no constant or variable named alone, however short.
TEST(Limits, NestingCountsShortExpressionsToo) {
    const auto nested = [](int depth, std::string_view open, std::string_view inner) {
        return "DIM a(1)\na(1) = 1\nFUNCTION f(p)\nPRINT " + Repeated(depth, open) + std::string(inner) +
               Repeated(depth, ")") + "\nEND FUNCTION\nf(1)";
    };
    // The deepest that fits: each case's inner expression counts once, and twice with a subscript inside it.
    const struct {
        std::string_view open, inner;
        int deepest;
    } cases[] = {
        {"(", "1", 499},  {"(", "a(1) * p", 499}, {"Abs(", "p", 499},
        {"a(", "p", 499}, {"a(", "f + 1", 499},   {"Abs(", "a(p)", 498},
    };
    // The last case adds up as 1 for the PRINT's expression, 498 for the Abs arguments and 1 for
    // the subscript p, which makes 500. One more level must fail.
    for (const auto& [open, inner, deepest] : cases) {
        SCOPED_TRACE(std::string(open) + std::string(inner));
        ExpectPrograms({{nested(deepest, open, inner), "1"}, {nested(deepest + 1, open, inner), "[405a@4]"}});
    }
}

// A subscript that is a sum, a parameter or the result is an expression in progress too, within the
// assignment's value or beside it.
TEST(Limits, NestingCountsSumsInSubscripts) {
    const auto called = [](int depth, std::string_view body) {
        return "DIM a(3)\nFUNCTION f(p)\n" + std::string(body) + "\nf = 1\nEND FUNCTION\nPRINT " +
               Repeated(depth, "(") + "f(1)" + Repeated(depth, ")");
    };
    // The PRINT's expression and its parentheses are in progress while f runs.
    const struct {
        std::string_view body;
        int deepest;
    } cases[] = {
        {"a(p + 1) = 1", 498},           {"a(p) = 1", 498},
        {"a(p + 1) = a(p) + 1", 497},    {"a(p) = a(p + 1) - 1", 497},
        {"f = 2\na(1) = a(f) * 2", 497},
    };
    // With a(p + 1) = a(p) + 1 the count is 1 for the PRINT, 497 parentheses, 1 for the assigned
    // value and 1 for the subscript within it, again 500.
    for (const auto& [body, deepest] : cases) {
        SCOPED_TRACE(body);
        const std::string error = "[405a@" + std::to_string(3 + std::ranges::count(body, '\n')) + "]";
        ExpectPrograms({{called(deepest, body), "1"}, {called(deepest + 1, body), error}});
    }
}

TEST(Limits, WhatIsTooLargeForMemoryIsAnError) {
    SetScriptMemoryLimit(1 << 20);
    ExpectPrograms({
        {"PRINT 1\nDIM a(99999999999, 65536, 65536, 65536)", "[4059@2]"},
        {"DIM s AS STRING * 2000000000", "[4059@1]"},
        {"TYPE t\nx(1000)\nEND TYPE\nDIM a(1000) AS t", "[4059@4]"},
        {"FUNCTION f\nDIM a(1000000)\nEND FUNCTION\nf()", "[4059@4]"},
        {"DIM a()\nREDIM a(2147483647, 2147483647, 0)\nREDIM a(2147483647, 2147483647)", "[4059@3]"},
        {"s$ = Space(2147483647)", "[4059@1]"},
        {"s$ = \"x\"\nDO\ns = s + s\nLOOP", "[4059@3]"},
        {"DIM a$(100)\nFOR i = 1 TO 100\na(i) = Space(100000)\nNEXT", "[4059@3]"},
        // Everything above has been given back.
        {"FOR i = 1 TO 5\nn = n + Len(Space(1000000))\nNEXT\nPRINT n", "5000000"},
        // So is a string argument, once its call has ended.
        {"FUNCTION f(s$)\nf = Len(s)\nEND FUNCTION\nn = f(Space(700000))\nt$ = Space(700000)\nPRINT n + "
         "Len(t)",
         "1400000"},
    });
    EXPECT_EQ(ScriptRig().RunGlobal("PUBLIC a\nPUBLIC b(1000000)"), "[4059@2]");
    SetScriptMemoryLimit(kDefaultScriptMemory);
}

// A built-in's result that is appended at once is never a string of its own, but a script runs out of memory
// at the same point as where it is one: in parentheses.
TEST(Limits, MemoryRunsOutWhereverAResultIsAppended) {
    SetScriptMemoryLimit(20000);
    for (const std::string_view term :
         {"Mid(t, 2, 3)", "Mid(t + t, 2, 3)", "LCase(t)", "Chr(65 + Len(s) MOD 26)"}) {
        SCOPED_TRACE(term);
        const auto program = [](std::string_view last) {
            return "t$ = \"abCDef\"\nDO\ns$ = s$ + \"x\" + " + std::string(last) + "\nPRINT Len(s$);\nLOOP";
        };
        // The script prints the length after every pass, so the outcome records how many passes
        // succeeded. Comparing whole outcomes shows that both forms fail on the same pass.
        const std::string appended = ScriptRig().Run(program(term));
        // Without this check, two runs that stopped for some other shared reason would also
        // compare equal.
        EXPECT_TRUE(appended.ends_with("[4059@3]")) << appended;
        EXPECT_EQ(appended, ScriptRig().Run(program("(" + std::string(term) + ")")));
    }
    SetScriptMemoryLimit(kDefaultScriptMemory);
}

TEST(Limits, StatementsCanBeBounded) {
    ScriptRig rig;
    rig.RunGlobal("PUBLIC FUNCTION Spin\n1 GOTO 1\nEND FUNCTION");
    rig.runner.SetStatementLimit(3);
    // Three PRINTs fit a limit of 3, so the blank line is not counted. In the next run PRINT, GOTO
    // and PRINT use up the limit and the second GOTO fails, which also shows that the count starts
    // afresh with each run.
    EXPECT_EQ(rig.Run("PRINT 1\n\nPRINT 2\nPRINT 3"), "1\n2\n3");
    EXPECT_EQ(rig.Run("1 PRINT 1;\nGOTO 1"), "11[405b@2]");
    EXPECT_EQ(rig.Run("Spin()"), "[405b@global 2]");
}

// What this looks for is a crash, or a report from a sanitizer.
TEST(Limits, ShuffledProgramsEndWithAStatus) {
    const std::string preamble =
        "TYPE t\nx\ns$(2)\nEND TYPE\nDIM a(), r() AS t, v AS t, k AS STRING * 3\nREDIM a(3), r(2)\nDATA 1, "
        "\"a\"\n";
    const std::vector<std::string> statements{"FOR a(1) = 1 TO 3",
                                              "FOR r(2).x = 1 TO 3",
                                              "FOR p = 1 TO 2",
                                              "REDIM a(i), r(i)",
                                              "REDIM PRESERVE r(3), a(2, 2)",
                                              "EXIT FOR",
                                              "EXIT DO",
                                              "EXIT FUNCTION",
                                              "GOTO 1",
                                              "GOTO 2",
                                              "GOSUB 1",
                                              "GOSUB 2",
                                              "RETURN",
                                              "END",
                                              "i = i + 1",
                                              "p = p + 1",
                                              "q = v",
                                              "r(1) = v",
                                              "k = r(1).s(2) + \"xy\"",
                                              "READ r(1).x, k",
                                              "RESTORE",
                                              "f(a(2), r)",
                                              "f(r(1).x, r(1))",
                                              "f(i, v)",
                                              "PRINT q(1); q",
                                              "IF i > 2 THEN EXIT DO ELSE i = 0"};
    const std::vector<std::pair<std::string, std::string>> blocks{
        {"FOR i = 1 TO 3", "NEXT"},
        {"DO", "LOOP UNTIL i"},
        {"IF i THEN", "ELSEIF p THEN\nELSE\nEND IF"},
        {"", ""}};
    // The fixed seed makes a build generate the same programs each time, so a failing round can be
    // reached again.
    std::mt19937 random(7);
    const auto any = [&](const auto& list) { return list[random() % list.size()]; };
    // The label sits inside the block, so a GOTO or GOSUB from elsewhere can enter a loop or an IF
    // that was never started. The last, empty pair of blocks gives the same statements with
    // nothing around them.
    const auto body = [&](const std::string& label) {
        const auto [open, close] = any(blocks);
        return any(statements) + '\n' + open + '\n' + any(statements) + '\n' + label + any(statements) +
               '\n' + close + '\n';
    };

    int printedEnd = 0;
    // One rig serves all rounds, so each program starts on a runner that the one before may have
    // left in the middle of a loop or call. The limit ends those that would loop for ever.
    ScriptRig rig;
    rig.runner.SetStatementLimit(200);
    for (int round = 0; round < 3000; ++round) {
        const std::string outcome = rig.Run(preamble + "FUNCTION f(BYREF p, BYREF q AS ANY)\n" + body("1 ") +
                                            "END FUNCTION\n" + body("2 ") + body("") + "PRINT \"end\"");
        printedEnd += outcome.ends_with("end");
    }
    // Guards the test itself: if every program were refused or cut short, the rounds would
    // exercise little.
    EXPECT_GT(printedEnd, 0);
}

}  // namespace
