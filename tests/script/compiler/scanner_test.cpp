/*
 * Checks how script text is cut into records and which mistakes in it are refused. Compiled passes
 * a text to ScriptSCANNER without a host and returns the raw bytes, while the ExpectPrograms
 * tables pair a whole program with its expected outcome. That outcome is the printed text, or an
 * error such as [4004@1], which holds the code and the script line it is reported on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "script_rig.h"

namespace {

// A failed status does not end the test here. If code is left null, the result is an empty list,
// so the caller's comparison fails too instead of reading through a null pointer.
std::vector<uint8_t> Compiled(std::string_view text) {
    std::shared_ptr<CodeBUFFER> code;
    EXPECT_EQ(ScriptSCANNER().DoScan(text, nullptr, ScriptKind::Action, nullptr, code), ScriptStatus::Ok);
    return code ? std::vector(code->Bytes().begin(), code->Bytes().end()) : std::vector<uint8_t>();
}

TEST(Scanner, WritesOneRecordForEachToken) {
    EXPECT_THAT(Compiled(""), testing::ElementsAre(6, 79, 1, 0, 0, 0, 2, 80, 2, 81));
    // clang-format off
    const std::vector<uint8_t> expected{
        6, 79, 1, 0, 0, 0,                    //  0: line 1
        11, 15, 39, 0, 0, 0, 61, 0, 0, 0, 1,  //  6: IF
        6, 0, 0, 0, 0, 0,  2, 84,             // 17: a NOT
        2, 16,  2, 29,  6, 6, 0, 0, 0, 0,     // 25: THEN PRINT 7
        2, 42,  2, 18,                        // 35: BREAKPOINT ELSE
        6, 0, 1, 0, 0, 0,  2, 69,  2, 54,  2, 82,  // 39: b >= MOD AND
        2, 24,  6, 7, 61, 0, 0, 0,  2, 80,    // 51: GOTO 10
        6, 79, 2, 0, 0, 0,  2, 27,  2, 80,    // 61: line 2, END
        2, 81};
    // clang-format on
    EXPECT_EQ(Compiled("IF a NOT THEN PRINT 7 BREAKPOINT ELSE b >= MOD AND GOTO 10\r\n10 END\r\n"), expected);
    // Letter case and the spaced forms ELSE IF and END IF must leave no trace in the bytes.
    EXPECT_EQ(Compiled("if a then\nelse if b then\nEnd If"), Compiled("IF a THEN\nELSEIF b THEN\nENDIF"));
}

TEST(Scanner, CutsTextIntoNamesNumbersAndStrings) {
    const std::string longName(64, 'n');
    // Only the first 64 characters of a name count, so longName with or without abcdef is one
    // variable. A number's value decides its type, not its spelling: 1e3 and 2.0 divide as
    // integers (142 and 3), while 2147483648 is too large for one and divides as a double. The
    // text with a NUL needs its length of 15 spelled out, or the std::string would already end
    // there.
    ExpectPrograms({
        {"x1 = 5 ' five\rREM \"\r\n\tprint X1", "5"},
        {"IF1THEN PRINT2", "2"},
        {"FOR1 = 5", "[4004@1]"},
        {longName + "abcdef = 3\nPRINT " + longName, "3"},
        {"a$ = \"text\"\nPRINT a; a%", "texttext"},
        // The second bytes are 'A', 'a' and a backslash.
        {"\x81\x41 = 1\n\x81\x61 = 2\n\x81\x5c = 3\nPRINT \x81\x41; \x81\x61; \x81\x5c", "123"},
        {"PRINT 1e3 / 7, 7 / 2.0, 7 / 2.5, 2147483648 / 3e9 > 0, 1e-400", "142\t3\t2.7999999999999998\t1\t0"},
        {"PRINT \"a\nb\"", "a\nb"},
        {std::string("PRINT 1\0PRINT 2", 15), "1"},
        {"PRINT 1 > = 2", "[4004@1]"},
        {"\nPRINT 1 ? 2", "[4003@2]"},
        {"PRINT Left$(\"a\", 1)", "[4003@1]"},
        {"PRINT \"abc", "[4005@1]"},
        {"PRINT \"a\rb\"", "[4005@1]"},
        {"PRINT 1e400", "[4057@1]"},
        {"PRINT 1)", "[404c@1]"},
        {"x = 1\nx.y = 2", "[4017@2]"},
        {"TYPE t\na\nEND TYPE\nDIM v AS t\nv.b = 1", "[401f@5]"},
    });
}

TEST(Scanner, RejectsBadVariablesAndTypes) {
    ExpectPrograms({
        {"DIM next", "[4007@1]"},
        {"x = 1\nDIM X", "[4008@2]"},
        {"DIM integer", "[4008@1]"},
        {"DIM Len", "[4010@1]"},
        {"DIM pi", "[4010@1]"},
        {"DIM x AS thing", "[4009@1]"},
        {"DIM x INTEGER", "[401c@1]"},
        {"DIM x AS", "[4027@1]"},
        {"DIM x AS STRING * 0", "[4028@1]"},
        {"DIM x AS ANY", "[4058@1]"},
        {"DIM x(0)", "[4004@1]"},
        {"DIM x(2; 3)", "[4004@1]"},
        {"DIM x AS BYTE y", "[4004@1]"},
        {"DIM x(" + Repeated(19, "1,") + "1)", ""},
        {"DIM x(" + Repeated(20, "1,") + "1)", "[404a@1]"},
        {"IF 1 THEN DIM x", "[401d@1]"},
        {"IF 1 THEN TYPE t", "[401e@1]"},
        {"PUBLIC x", "[4043@1]"},
        {"TYPE t$", "[4049@1]"},
        {"TYPE t\n\nEND TYPE", "[4004@2]"},
        {"TYPE t\na", "[4004@2]"},
        {"TYPE t\na()\nEND TYPE", "[4004@2]"},
        {"TYPE t\nstep\nEND TYPE", "[4007@2]"},
        {"TYPE t\na\na\nEND TYPE", "[4008@3]"},
        {"TYPE t\na AS t\nEND TYPE", "[4009@2]"},
        {"TYPE t\na$\nA\nEND TYPE\nDIM v AS t\nv.A = \"first\"\nPRINT v.a", "first"},
        {Repeated(30001, "TYPE t@\nEND TYPE\n"), "[4026@60002]"},
    });
}

TEST(Scanner, RejectsBadFunctions) {
    // A function may be declared again if the declarations agree; letter case and parameter names
    // may differ, but adding BYREF makes them clash. A missing END FUNCTION is reported on the
    // last line.
    ExpectPrograms({
        {"DECLARE SUB f", "[4031@1]"},
        {"DECLARE FUNCTION f (a)", "[4035@1]"},
        {"DECLARE FUNCTION f LIB user", "[4036@1]"},
        {"DECLARE FUNCTION f LIB \"user\n\"", "[4036@1]"},
        {"DECLARE FUNCTION f LIB \"a\" (s AS STRING * 4)", "[4039@1]"},
        {"DECLARE FUNCTION f LIB \"a\" (x)\nDECLARE FUNCTION F LIB \"A\" (y)", ""},
        {"DECLARE FUNCTION f LIB \"a\" (x)\nDECLARE FUNCTION f LIB \"a\" (BYREF x)", "[403d@2]"},
        {"FUNCTION loop", "[4007@1]"},
        {"FUNCTION f$", "[4004@1]"},
        {"FUNCTION f(a)\nDIM a", "[4034@2]"},
        {"FUNCTION f\nFUNCTION g", "[403c@2]"},
        {"FUNCTION f\nEND FUNCTION\nFUNCTION f\nEND FUNCTION", "[403e@3]"},
        {"END FUNCTION", "[403f@1]"},
        {"FUNCTION f\nf = 1", "[4041@2]"},
        {"TREAT a", "[404f@1]"},
        {"FUNCTION f(a)\nTREAT a AS STRING", "[404f@2]"},
    });
}

TEST(Scanner, RejectsBadLabelsDataAndBlocks) {
    // Nesting may reach 40 IF blocks, 20 FOR loops and 20 DO loops. The error falls on the line
    // that opens one too many, hence 41 and 21.
    ExpectPrograms({
        {"1.5 END", "[4004@1]"},
        {"10\n10", "[4006@2]"},
        {"PRINT 1\nGOTO 20", "[400a@2]"},
        {"10 DATA 1\nGOSUB 10", "[4046@2]"},
        {"10 END\nRESTORE 10", "[4047@2]"},
        {"DATA -1", "[4048@1]"},
        {"DATA", "[4048@1]"},
        {"DATA 1 2", "[4048@1]"},
        {"DATA \"a", "[4005@1]"},
        {"IF 1\nTHEN", "[401b@1]"},
        {"ELSEIF 1 THEN", "[4018@1]"},
        {"IF 1 THEN\nELSE\nELSE\nEND IF", "[4019@3]"},
        {"END IF", "[401a@1]"},
        {"IF 1 THEN\nPRINT 1\n", "[401a@2]"},
        {"NEXT", "[4024@1]"},
        {"LOOP", "[402c@1]"},
        {"EXIT", "[4060@1]"},
        {Repeated(41, "IF 1 THEN\n"), "[4029@41]"},
        {Repeated(21, "FOR i = 1 TO 2\n"), "[402a@21]"},
        {Repeated(21, "DO\n"), "[402b@21]"},
    });
}

}  // namespace
