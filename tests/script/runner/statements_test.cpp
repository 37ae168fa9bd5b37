/*
 * Checks the script language's statements one kind at a time, by running short programs and
 * comparing what they print and how they end. An expected outcome is the printed text, followed by
 * a status and line if the run failed. Where a group shares a preamble, its lines come first and
 * shift the line numbers in the errors. Only the INPUT test keeps a rig of its own, because it has
 * to answer through onInput.
 */
#include <gtest/gtest.h>

#include "script_rig.h"

namespace {

TEST(Statements, IfRunsOneBranch) {
    // For i = 2 the first program prints b twice: a one-line IF that ends in a bare ELSE is
    // complete, so the next line runs regardless. GOTO does not close the block it leaves, so the
    // program that jumps back to 10 piles up open IFs and fails before n gets past 38. A jump into
    // a block fails at its ELSEIF, ELSE or END IF.
    ExpectPrograms({
        {R"(FOR i = 1 TO 4
              IF i = 1 THEN
                PRINT "a";
              ELSEIF i < 3 THEN
                IF 0 THEN PRINT "x" ELSE
                IF 1 THEN PRINT "b"; ELSE
                PRINT "b";
              ELSE IF i < 4 THEN
                PRINT "c";
              ELSE
                PRINT "d";
              END IF
            NEXT)",
         "abbcd"},
        {"FOR x = 0 TO 1\nIF x THEN y = 1 ELSE y = 2\nPRINT y;\nNEXT", "21"},
        {"IF 0 THEN PRINT 1", ""},
        {"IF 1 THEN GOTO 10 ELSE GOTO 10\n10", "[4004@1]"},
        {"IF \"a\" THEN END", "[4016@1]"},
        {"IF 0 THEN\nELSEIF 1 THEN END\nEND IF", "[4004@2]"},
        {"IF 0 THEN\nELSE\nELSEIF 0 THEN\nEND IF\nPRINT 1", "1"},
        {"10 n = n + 1\nIF 1 THEN\nIF n > 38 THEN PRINT n\nGOTO 10\nEND IF", "[4029@3]"},
        {"GOTO 1\nIF 1 THEN\n1 ELSEIF 1 THEN\nEND IF", "[4018@3]"},
        {"GOTO 1\nIF 1 THEN\n1 ELSE\nEND IF", "[4019@3]"},
        {"GOTO 1\nIF 1 THEN\n1 END IF", "[401a@3]"},
    });
}

// A name before a call is read before the call runs, a name after it afterwards; the target takes the
// value in its own type.
TEST(Statements, AssignmentsReadTheirOperandsInTurn) {
    ExpectPrograms(
        {
            {"x = 1\ny = x + g()\nz = g() + x\nPRINT y; z; x", "2109"},
            {"DIM a(2)\na(2) = 4\nb = a(2) * a(2)\nc = b - a(1)\nPRINT b; c", "1616"},
            {"DIM n AS INTEGER, y AS BYTE, s AS STRING * 3\nn = 7.5 * 1\ny = 200 + 100\ns = \"ab\" + \"cd\"\n"
             "PRINT n; y; s",
             "7300abc"},
            {"DIM m%\nm% = 2147483647\nm% = m% + 1\nPRINT m%", "-2147483648"},
            {"FUNCTION f(p, q AS INTEGER)\np = p * 2\nf = p + q\nf = f / 2\nEND FUNCTION\nPRINT f(3, 4)",
             "5"},
            {"REDIM d(3)\nd(3) = r()", "[400e@12]"},
            {"a = 1 + 2 3", "[4004@11]"},
            {"a = 1 / 0", "[4044@11]"},
        },
        "DIM x, d()\n\nFUNCTION g\nx = x + 4\ng = 1\nEND FUNCTION\nFUNCTION r\nREDIM d(1)\nr = 2\nEND "
        "FUNCTION\n");
}

TEST(Statements, ForCounts) {
    // After a full count the variable is one step beyond the end, as in 3210, where the last 0
    // comes from the PRINT after the loop. With i% the end and step are cut to whole numbers: 4.5
    // and 1.5 act as 4 and 1, and a step of 0.5 becomes 0, which is reported at NEXT. The count up
    // to 3e9 stops after 2147483647 instead of wrapping round.
    ExpectPrograms({
        {"FOR i = 3 TO 1 STEP -1\nPRINT i;\nNEXT j\nPRINT i", "3210"},
        {"FOR i = 1 TO 1 STEP -1\nPRINT i\nNEXT", "1"},
        {"FOR i = 5 TO 0\nPRINT \"x\"\nNEXT\nPRINT i", "5"},
        {"FOR x = 0 TO 1 STEP 0.5\nPRINT x,\nNEXT", "0\t0.5\t1\t"},
        {"FOR i% = 1 TO 4.5 STEP 1.5\nPRINT i;\nNEXT", "1234"},
        {"FOR i% = 2147483646 TO 3e9\nn = n + 1\nNEXT\nPRINT n", "2"},
        {"FOR n = 1 TO 50\nFOR i = 1 TO 9\nIF i = 3 THEN\nEXIT FOR\nEND IF\nNEXT\nNEXT\nPRINT i; n", "351"},
        {"FOR i% = 1 TO 2 STEP 0.5\nNEXT", "[4033@2]"},
        {"FOR i = 1 TO 2 STEP 0\nNEXT", "[4033@1]"},
        {"FOR s$ = 1 TO 2\nNEXT", "[4012@1]"},
        {"FOR i = 1 TO 1 / 0\nNEXT", "[4004@1]"},
        {"FOR i = 1 TO Leave()\nNEXT", "[4001@1]"},
        {"FOR i = 1 TO 2\nEND\nNEXT", "[4023@2]"},
        {"FOR i = 2 TO 1", "[4023@1]"},
        {"GOTO 1\nFOR i = 1 TO 2\n1 NEXT", "[4024@3]"},
        {"1 FOR i = 1 TO 2\nGOTO 1\nNEXT", "[402a@1]"},
        {"EXIT FOR", "[4060@1]"},
    });
}

TEST(Statements, DoTestsAtEitherEnd) {
    // A condition after DO is tested again on every pass, so the division by zero in the second
    // pass is reported on the line of the DO and not of the LOOP.
    ExpectPrograms({
        {"DO WHILE i < 3\ni = i + 1\nLOOP\nDO UNTIL i = 0\nPRINT i;\ni = i - 1\nLOOP", "321"},
        {"DO\ni = i + 1\nLOOP WHILE i < 3\nPRINT i", "3"},
        {"FOR n = 1 TO 30\nDO\ni = i + 1\nLOOP UNTIL 1\nNEXT\nPRINT i", "30"},
        {"DO\ni = i + 1\nIF i = 4 THEN EXIT DO\nLOOP\nPRINT i", "4"},
        {"DO WHILE 1 / (1 - i)\ni = 1\nLOOP", "[4044@1]"},
        {"DO WHILE 1\nLOOP UNTIL 1", "[402e@2]"},
        {"DO WHILE 0", "[402d@1]"},
        {"GOTO 1\nDO\n1 LOOP", "[402c@3]"},
        {"1 DO\nGOTO 1\nLOOP", "[402b@1]"},
        {"EXIT DO", "[4060@1]"},
        {"WHILE 1", "[4004@1]"},
        {"UNTIL 1", "[4004@1]"},
    });
}

TEST(Statements, GosubReturns) {
    // Each GOSUB here is left open: 19 of them fit, n reaches 20 and is printed, and the twentieth
    // fails. END is an error while a GOSUB has yet to return, just as it is inside a FOR.
    ExpectPrograms({
        {"GOSUB 10\nPRINT 3\nEND\n10 PRINT 1;\nGOSUB 20\nRETURN\n20 PRINT 2;\nBREAKPOINT\nRETURN", "123"},
        {"10 n = n + 1\nIF n > 19 THEN PRINT n\nGOSUB 10", "20[4013@3]"},
        {"RETURN", "[4014@1]"},
        {"GOSUB 10\n10 END", "[4025@2]"},
        {"GOTO x", "[4004@1]"},
        {"PRINT 1\nLeave()\nPRINT 2", "1[4001@2]"},
    });
}

TEST(Statements, PrintFormatsOneLine) {
    // The last line is held to 4095 characters. After 4093 letters the number 123 does not fit and
    // is left out whole, while the string after it is cut to the two characters that do.
    ExpectValues({
        {"", ""},
        {"0.1, 0.1 + 0.2, -2.5, 2147483646.5, 1e10, 1e-20", "0.1\t0.3\t-2.5\t2147483646.5\t1e+10\t0"},
        {"1;\nPRINT 2,\nPRINT\nPRINT 3", "12\t\n3"},
        {"Repeat(4093, \"a\"); 123; \"bcd\", 1", std::string(4093, 'a') + "bc"},
    });
}

TEST(Statements, ReadTakesDataInOrder) {
    // RESTORE with a label continues from the DATA on that line, and without one from the first.
    // Reading into a structure fills its fields in order, array elements included, and DATA may
    // stand below the READ that uses it.
    ExpectPrograms({
        {"DATA 5, 2.9,\nREAD x, i%\nPRINT x / 2, i", "2.5\t2"},
        {"DATA 1\n10 DATA 2\nRESTORE 10\nREAD a\nRESTORE\nREAD b\nPRINT a; b", "21"},
        {"TYPE t\nn(2) AS BYTE\ns AS STRING * 2\nEND TYPE\nDIM v AS t\nREAD v\nPRINT v.n(2); v.s\nDATA 1, 2, "
         "\"abc\"",
         "2ab"},
        {"DATA 1\nREAD a, b", "[404b@2]"},
        {"DATA 1\nREAD a$", "[4012@2]"},
        {"DIM a(1)\nREAD a", "[4020@2]"},
    });
}

TEST(Statements, RedimSizesDynamicArrays) {
    // PRESERVE keeps elements by their place in storage, where the last subscript runs fastest: in
    // a 2 by 2 array a(2, 1) is the third element, so it becomes a(3). Plain REDIM clears it. The
    // last case has 21 subscripts, one more than it takes to reach the error or beyond.
    ExpectPrograms(
        {
            {"REDIM a(2, 2), s(1)\na(2, 1) = 7\nREDIM PRESERVE a(5)\nPRINT a(3); a(5)\nREDIM a(5)\nPRINT "
             "a(3)",
             "70\n0"},
            {"REDIM s(2)\ns(2) = \"abc\"\nPRINT s(2)", "ab"},
            {"REDIM a(-1)\nPRINT a(1)", "[400e@3]"},
            {"REDIM fixed(2)", "[4051@2]"},
            {"REDIM a()", "[4051@2]"},
            {"REDIM a", "[4004@2]"},
            {"REDIM a(\"2\")", "[4012@2]"},
            {"REDIM a(" + Repeated(20, "1,") + "1)", "[404a@2]"},
        },
        "DIM a(), s() AS STRING * 2, fixed(2)\n");
}

TEST(Statements, InputOffersValuesAndTakesWhatIsTyped) {
    const std::string program =
        "DIM f AS STRING * 2\ni% = 7\nx = 0.1234567\ns$ = Repeat(500, \"s\")\n"
        "INPUT \"Age\", i, x, \"Name\", s, f\nPRINT i, x > 1, Len(s), f";
    ScriptRig rig;
    // With no onInput set the rig answers false, as if the input were cancelled, and the variables
    // keep their values.
    EXPECT_EQ(rig.Run(program), "7\t0\t500\t");

    // Each exchange checks the text offered and types a new one in its place. For i% the leading
    // number of the typed text counts and is held to the largest integer, and the long string is
    // offered only up to 400 characters.
    rig.onInput = [](std::span<ScriptInputItem> items) {
        EXPECT_EQ(items[0].prompt, "Age");
        EXPECT_EQ(items[1].prompt, std::nullopt);
        EXPECT_EQ(std::exchange(items[0].text, " 1e12 years"), "7");
        EXPECT_EQ(std::exchange(items[1].text, "1.5"), "0.1234567");
        EXPECT_EQ(std::exchange(items[2].text, "Ann"), std::string(400, 's'));
        items[3].text = "xyz";
        return true;
    };
    EXPECT_EQ(rig.Run(program), "2147483647\t1\t3\txy");

    // OK on rows as they were offered changes no variable, however long or exact.
    rig.onInput = [](std::span<ScriptInputItem>) { return true; };
    // The length must still be 500, although a string that long is offered shortened.
    EXPECT_EQ(rig.Run("x = 0.1234567891\ny = 1E+300\nz = -0.000012\ns$ = Repeat(500, \"s\")\n"
                      "INPUT x, y, z, s\nPRINT x = 0.1234567891; y = 1E+300; z = -0.000012; Len(s)"),
              "111500");

    ExpectPrograms({
        {"INPUT " + Repeated(10, "v@, ") + "w", "[4054@1]"},
        {"TYPE t\nEND TYPE\nDIM v AS t\nINPUT v", "[4056@4]"},
        {"INPUT \"Age\"; x", "[4004@1]"},
    });
}

}  // namespace
